// What the ballpark and year-effect editors build, place and ask alike.
#pragma once

#include "settings/parks/EntryRefusal.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

class ChartPaletteView;
class ChartStripView;
class CommandButton;
class QEvent;
class QFont;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;
struct EffectSummary;
struct Program;

namespace effecteditor {

// Narrower than the original's 16305 twips, so that the windows fit a 1024 x 768 screen.
inline constexpr int WindowWidth = 15150;
// The left panel of choices and entries, and the right side with the palette and chart.
inline constexpr int PanelLeft = 120;
inline constexpr int PanelWidth = 2900;
inline constexpr int RightLeft = 3300;

QLabel* whiteLabel(const char* name, const QString& text, QWidget* parent);
// A box that takes typing up to `maxLength` characters.
QLineEdit* textBox(const char* name, int maxLength, QWidget* parent);
// A box for a factor, whose keypad's decimal key types the point it reads.
QLineEdit* factorBox(const char* name, int maxLength, QWidget* parent);
// A text box for a name or a place, kept on one line.
QLineEdit* nameBox(const char* name, int maxLength, QWidget* parent);
CommandButton* button(const char* name, const char* caption, QWidget* parent);

// The window's fixed size (`height` in twips), background and font, and its title across the top.
void layOutWindow(QWidget& window, int height, QLabel& title);
QFont headingFont();
// A row of the entries: a caption and its box, and a second pair beside them when given.
void placeEntryPair(QWidget& window, int top, const char* leftCaption, QLineEdit* left,
    const char* rightCaption = nullptr, QLineEdit* right = nullptr);
// The variance lines down the left panel from `top`, one under the other.
void placeVarianceLines(std::initializer_list<QLabel*> lines, int top);
// The palette's caption, the palette and the chart under them, hidden until an effect is shown.
void placePaletteAndChart(QLabel& caption, ChartPaletteView& palette, int paletteWidth, ChartStripView& chart);
void centreOnScreen(QWidget& window);

// Every box marks the entries changed as it is edited, and selects its text when it gets the focus
// (the window's event filter passes its events to selectOnFocus).
void watchEntries(QWidget& window, std::span<QLineEdit* const> boxes, const std::function<void()>& changed);
void selectOnFocus(QObject* watched, QEvent* event);

// The variance labels of an editor; the strikeout line only where the editor has one.
struct VarianceLabels {
    QLabel* singles;
    QLabel* doubles;
    QLabel* triples;
    QLabel* homeRuns;
    QLabel* hits;
    QLabel* strikeouts;
    QLabel* autoOuts;
};
void showVarianceLines(const EffectSummary& summary, const VarianceLabels& labels);

// Shows a refused entry's message and puts the focus on its box; false when nothing was refused.
bool showRefusal(Program& program, QWidget& window, const std::optional<EntryRefusal>& refusal, const QString& title);

enum class SavePrompt { Saved, Discard, Cancelled, Refused };
// Asks whether the changed `what` ("Ballpark settings", "Year Effects") are to be saved; Yes runs
// `save`, which is false when an entry was refused (and the window stays as it is).
SavePrompt askToSave(Program& program, const QString& what, const QString& title, const std::function<bool()>& save);
// Whether the answer keeps the person on the entry shown with its changes: Cancel, or a save refused.
inline bool staysOnShown(SavePrompt answer)
{
    return answer == SavePrompt::Cancelled || answer == SavePrompt::Refused;
}

} // namespace effecteditor
