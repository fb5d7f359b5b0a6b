// What every window the tests open must pass: its button captions fit their buttons, and the
// window fits the smallest screen the program accepts; and what the windows that a test asks
// about must pass besides: every text reads whole.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

class QAbstractButton;
class QApplication;
class QCalendarWidget;
class QComboBox;
class QModelIndex;
class QTableView;
class QToolButton;
class QWidget;

// The smallest screen the program runs on, less a title bar: what a window in its normal state
// may take.
inline constexpr QSize SmallScreenRoom{1024, 768 - 30};

// Desktop languages the windows whose texts come from the locale (day and month names, digits) are
// looked at under: a Latin script, one with dotted and dotless i, two right-to-left scripts with
// whole words for short day names, and one with ideographs.
inline constexpr const char* DesktopLanguages[] = {"en_US", "de_DE", "tr_TR", "ar_SA", "fa_IR", "ja_JP"};

// Runs `look` under each language in turn as the default locale, traced by its name, and puts the
// C locale back after the last, whatever `look` did.
void inEachLanguage(const std::function<void()>& look, std::span<const char* const> languages = DesktopLanguages);

// "name: text" when the button's caption is wider (or, wrapped on a command button, taller) than
// the room its style gives the text; empty when it fits.
QString clippedCaption(const QAbstractButton& button);

// The visible buttons of the window whose captions do not fit.
QStringList clippedCaptions(const QWidget& window);

// The items of the combo box wider than the room its box gives the chosen item's text (drawn
// elided when chosen), each as "name: text (width in room)".
QStringList clippedComboItems(const QComboBox& combo);

// Why the window does not fit: a window in its normal state larger than SmallScreenRoom, a
// maximised one larger than its screen, or a visible control that reaches outside the window.
// Empty when it fits.
QString screenFitProblem(const QWidget& window);

// How far the middle of the window's frame (its own, or the one it will be given) lies from the middle
// of its screen's work area, as "N across and M down"; empty when within a pixel both ways.
QString offCentre(const QWidget& window);

// The texts of the window that cannot be read whole where they stand: a grid cell whose text is
// wider than its column (drawn elided), a row or column cut off at a grid's edge where the person
// cannot scroll to it, the last row in a grid's view cut at its foot (see rowsCutAtGridFoot), a
// label's text larger than the label, tabs squeezed into their bar or cut at its foot, a tool
// button's caption under its menu arrow (see captionUnderMenuArrow), and a caption that runs under
// another control or touches another caption on its line.
// Each as "name: text (why)"; empty when every text reads.
QStringList unreadableTexts(const QWidget& window);

// "name: text runs under its menu arrow" when the caption of a tool button that pops its menu up
// from its face touches or runs under the arrow drawn there (told by the pixels of the caption and
// of the arrow, each drawn without the other); empty when they stand apart.
QString captionUnderMenuArrow(QToolButton& button);

// The calendar's month button, turned to each month of the shown year: every month whose name
// runs under the button's menu arrow. The calendar is turned back to its page.
QStringList monthsUnderMenuArrow(QCalendarWidget& calendar);

// The visible grids of the window whose last row in view is cut at the grid's foot, though the
// grid may scroll to it: each as "name: row N shows k of h pixels".
QStringList rowsCutAtGridFoot(const QWidget& window);

// How wide the text drawn in a cell of the view is, in pixels: its ink against the cell's back
// colour. A text drawn whole is about as wide as its advance; one elided ("(...") is narrower.
int drawnTextWidth(QTableView& view, const QModelIndex& cell);

// The visible buttons of the window that are disabled but drawn as they are when enabled (a
// coloured button without a disabled look). Each is enabled for a moment to compare.
QStringList disabledButtonsDrawnLive(QWidget& window);

// From now on every window shown (and every button shown in a visible window) is checked when it
// appears and when it is hidden, and the running test fails on a clipped caption, a window that
// does not fit, a letter two of its controls answer to (support/MnemonicChecks.h) or (as it
// appears) a disabled button drawn live. TARQUEL_WINDOW_PICTURES names a folder to save a picture
// of each window into.
void watchWindows(QApplication& app);
