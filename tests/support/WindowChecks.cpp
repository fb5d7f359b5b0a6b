// Checks over every window the tests open: captions that fit their buttons, windows that fit the
// smallest screen.
#include "support/WindowChecks.h"
#include "support/MnemonicChecks.h"

#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Placement.h"
#include "platform/forms/WrappingCheckBox.h"
#include "platform/ui/GridModel.h"

#include <QAbstractItemDelegate>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Falls back to the class name, so a failure message names something even for a widget without an
// object name.
QString nameOf(const QWidget& widget)
{
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className()) : widget.objectName();
}

// The room the button's style gives its caption.
QRect captionRoom(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (qobject_cast<const QCheckBox*>(&button))
        return button.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &button);
    if (qobject_cast<const QRadioButton*>(&button))
        return button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

// The walk starts at the parent, so a scroll area or grid is not itself inside scrolled content,
// while its viewport and what lies in it are. Such content may properly lie beyond the view, and
// the callers leave it out of their geometry checks.
bool insideScrolledContent(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* up = widget.parentWidget(); up && up != &window; up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(up))
            return true;
    return false;
}

// Describes the first control that reaches past the window's edge, or returns an empty string.
// Controls are measured in the window's coordinates: one at x 950 and 60 wide ends at pixel 1009
// and is reported in a window 1000 wide. Child windows have a place of their own on the screen and
// are skipped.
QString controlOutside(const QWidget& window)
{
    const QRect area = window.rect();
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->isWindow() || insideScrolledContent(*control, window))
            continue;
        const QRect placed(control->mapTo(&window, QPoint(0, 0)), control->size());
        if (!area.contains(placed))
            return QStringLiteral("%1 at %2,%3 %4x%5 reaches outside the window (%6x%7)")
                .arg(nameOf(*control))
                .arg(placed.x())
                .arg(placed.y())
                .arg(placed.width())
                .arg(placed.height())
                .arg(area.width())
                .arg(area.height());
    }
    return {};
}

// Menus, combo lists, tool tips and tool windows have other window types and go unchecked.
bool checkedKind(const QWidget& widget)
{
    const Qt::WindowType type = widget.windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::SplashScreen;
}

// googletest has a current test only while one runs; a window shown or hidden outside a test has
// no test to fail.
bool inTest()
{
    return ::testing::UnitTest::GetInstance()->current_test_info() != nullptr;
}

// Sits as an event filter on the application object, where the events of all its widgets pass. A
// window goes through the whole check when it is shown and again when it is hidden, so changes
// made while it was open are seen too. The filter returns false on every path, so it holds no
// event back.
class WindowWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !inTest())
            return false;
        if (widget->isWindow() && checkedKind(*widget))
            checkWindow(*widget, event->type() == QEvent::Show);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && event->type() == QEvent::Show)
            checkLateButton(*button);
        return false;
    }

private:
    void checkWindow(QWidget& window, bool shown)
    {
        const QString kind = QString::fromLatin1(window.metaObject()->className());
        if (shown) {
            // Remembers the class at showing, for the comparison made at hiding. While a widget is
            // being destroyed its metaObject() is that of the base class whose destructor is
            // running, so a name that has changed tells a dying window from one merely hidden. A
            // window not seen at its showing has an empty entry, which differs too.
            classes_[&window] = kind;
        } else if (classes_.value(&window) != kind) {
            return; // hidden while it is being destroyed: its own parts are gone
        }
        for (const QString& clipped : clippedCaptions(window))
            ADD_FAILURE() << qPrintable(nameOf(window)) << ": the caption of " << qPrintable(clipped)
                          << " does not fit its button";
        if (!window.isMaximized())
            if (const QString problem = screenFitProblem(window); !problem.isEmpty())
                ADD_FAILURE() << qPrintable(nameOf(window)) << ": " << qPrintable(problem);
        // This check enables buttons for a moment and draws them, so it is left out when a
        // delete-on-close window hides, since that window may be at the end of its life.
        if (shown || !window.testAttribute(Qt::WA_DeleteOnClose))
            for (const QString& live : disabledButtonsDrawnLive(window))
                ADD_FAILURE() << qPrintable(nameOf(window)) << ": " << qPrintable(live)
                              << " is disabled but drawn as when it is enabled";
        for (const QString& shared : duplicateMnemonics(window))
            if (!sharedByDesign(window, shared))
                ADD_FAILURE() << qPrintable(nameOf(window)) << ": " << qPrintable(shared)
                              << " (Alt+letter reaches only one of them)";
        savePicture(window);
    }

    // Letters that two of a window's own captions share: the Tourney Setup command beside Play
    // Thru, and in tournament mode beside Choose Year Effects.
    static bool sharedByDesign(const QWidget& window, const QString& shared)
    {
        // Both the window's name and the letter at the head of the report must match: Alt+T shared
        // in frmLeagues still fails, as does Alt+Y in frmPreSchedGame.
        return (window.objectName() == QLatin1String("frmPreSchedGame") && shared.startsWith(QLatin1String("Alt+T:")))
            || (window.objectName() == QLatin1String("frmLeagues") && shared.startsWith(QLatin1String("Alt+Y:")));
    }

    // A button that appears and goes again while its window stays open would be missed by the
    // checks at the window's showing and hiding, so its caption is measured at its own Show event.
    void checkLateButton(QAbstractButton& button)
    {
        const QWidget* window = button.window();
        if (!window || !window->isVisible() || !checkedKind(*window))
            return;
        if (const QString clipped = clippedCaption(button); !clipped.isEmpty())
            ADD_FAILURE() << qPrintable(nameOf(*window)) << ": the caption of " << qPrintable(clipped)
                          << " does not fit its button";
    }

    // Does nothing unless TARQUEL_WINDOW_PICTURES names a folder. The running number keeps apart
    // several pictures of one window in one test and gives their order within the process.
    void savePicture(QWidget& window)
    {
        const QString folder = qEnvironmentVariable("TARQUEL_WINDOW_PICTURES");
        if (folder.isEmpty())
            return;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        if (!test)
            return;
        const QString name
            = QStringLiteral("%1.%2-%3-%4.png")
                  .arg(QString::fromLatin1(test->test_suite_name()), QString::fromLatin1(test->name()), nameOf(window))
                  .arg(++pictures_);
        QDir().mkpath(folder);
        // Parameterised tests have slashes in their names, which would be read as folders:
        // "Sizes/Grid.Fits/0" becomes "Sizes_Grid.Fits_0" at the head of the file name.
        window.grab().save(QDir(folder).filePath(QString(name).replace(QLatin1Char('/'), QLatin1Char('_'))));
    }

    // The pointer serves as a key and is not followed, so an entry may outlive its window. A new
    // window at the same address writes its own class over it when it is shown.
    QHash<const QWidget*, QString> classes_;
    int pictures_ = 0;

    // Lets the listener call savePicture, so that its pictures share the one running number.
    friend class WindowsAtTestEnd;
};

// With pictures asked for, the windows still open when a test ends are pictured too.
class WindowsAtTestEnd : public ::testing::EmptyTestEventListener {
public:
    // Keeps a reference: the watcher must live until the last test has ended.
    explicit WindowsAtTestEnd(WindowWatcher& watcher)
        : watcher_(watcher)
    {
    }
    // googletest still holds the ending test as the current one during this call, and savePicture
    // needs it for the file name.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && checkedKind(*window))
                watcher_.savePicture(*window);
    }

private:
    WindowWatcher& watcher_;
};

} // namespace

// Returns an empty string when the caption fits, else the caption with the sizes needed and given.
// Width counts for every button, height just for the two kinds that wrap. With a font 16 pixels
// high, a wrapped caption needing 32 passes in a room 28 high (4 over, a quarter of 16) and is
// reported in one of 27.
QString clippedCaption(const QAbstractButton& button)
{
    QString text = button.text();
    if (text.isEmpty())
        return {};
    const auto* wrapping = qobject_cast<const WrappingCheckBox*>(&button);
    const auto* command = qobject_cast<const CommandButton*>(&button);
    // The two wrapping kinds tell their own caption room; for other buttons the style is asked.
    const QRect room = wrapping ? wrapping->captionRect() : command ? command->captionRect() : captionRoom(button);
    const QFontMetrics metrics(button.font());
    const bool wraps = wrapping || command;
    // TextShowMnemonic leaves the ampersand of a mnemonic out of the measure, as it is not drawn.
    // A wrapped text comes out wider than the room when a single word does not fit across it.
    const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), room.size()),
        Qt::AlignCenter | Qt::TextShowMnemonic | (wraps ? Qt::TextWordWrap : 0), text);
    // A line's box is taller than its letters: a quarter of it may stand out of a low button.
    if (needed.width() <= room.width() && (!wraps || needed.height() - room.height() <= metrics.height() / 4))
        return {};
    return QStringLiteral("%1 \"%2\" (%3x%4 in %5x%6)")
        .arg(nameOf(button), text.replace(QLatin1Char('\n'), QLatin1Char(' ')))
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// isVisibleTo asks whether a button would show with its window, so the answer does not depend on
// the window itself being on screen. findChildren also goes down into child dialogs, whose buttons
// the window() comparison leaves to those dialogs' own checks.
QStringList clippedCaptions(const QWidget& window)
{
    QStringList clipped;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window) && button->window() == &window)
            if (const QString problem = clippedCaption(*button); !problem.isEmpty())
                clipped << problem;
    return clipped;
}

// Lists the items whose text is wider than the combo's edit field, the arrow's part left out. With
// an edit field of 82 pixels the room is 80: an item 80 wide passes, one of 81 is listed.
QStringList clippedComboItems(const QComboBox& combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    // initFrom fills in what any widget has; whether the combo is editable and has a frame must be
    // added, as the style may place the edit field by them.
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    // The label is drawn a pixel inside the edit field on either side.
    const int room
        = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width() - 2;
    QStringList clipped;
    for (int item = 0; item < combo.count(); ++item)
        if (const int wide = combo.fontMetrics().horizontalAdvance(combo.itemText(item)); wide > room)
            clipped << QStringLiteral("%1: \"%2\" (%3 in %4)")
                           .arg(combo.objectName(), combo.itemText(item))
                           .arg(wide)
                           .arg(room);
    return clipped;
}

QString offCentre(const QWidget& window)
{
    // pos() is the corner of the frame while size() leaves the frame out, so the margins are added
    // to the size alone.
    const QRect frame(window.pos(), window.size().grownBy(frameMargins(window)));
    const QPoint off = frame.center() - workArea(window).center();
    // Centres are whole pixels, so an odd size in an even area cannot meet exactly. In an area
    // 1280 wide (centre 639), a frame 401 wide at x 439 is 0 off and at x 440 it is 1 off; both
    // pass.
    if (std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1)
        return {};
    return QStringLiteral("%1 across and %2 down").arg(off.x()).arg(off.y());
}

// Looks at the window's size first and at its controls only when the size is in order, so a single
// problem is returned at a time. A maximised window is held to its own screen, another to
// SmallScreenRoom, whatever screen the test runs on.
QString screenFitProblem(const QWidget& window)
{
    const QSize size = window.size();
    if (window.isMaximized()) {
        const QScreen* screen = window.screen();
        // Both rectangles start at 0,0, so contains compares sizes alone: 1280x1024 fits a screen
        // of that size, 1281x1024 does not.
        if (screen && !QRect(QPoint(0, 0), screen->availableSize()).contains(QRect(QPoint(0, 0), size)))
            return QStringLiteral("maximised at %1x%2, larger than its screen").arg(size.width()).arg(size.height());
    } else if (size.width() > SmallScreenRoom.width() || size.height() > SmallScreenRoom.height()) {
        return QStringLiteral("%1x%2 is larger than a 1024x768 screen leaves a window (%3x%4)")
            .arg(size.width())
            .arg(size.height())
            .arg(SmallScreenRoom.width())
            .arg(SmallScreenRoom.height());
    }
    return controlOutside(window);
}

namespace {

// The sum of the differences in red, green and blue, from 0 to 765; alpha does not count. Greys of
// 100 and 116 are 3 x 16 = 48 apart.
int colourDistance(QRgb one, QRgb other)
{
    return std::abs(qRed(one) - qRed(other)) + std::abs(qGreen(one) - qGreen(other))
        + std::abs(qBlue(one) - qBlue(other));
}

// The colours a button's caption is drawn in, within the room its style gives the caption: the
// face (the commonest colour there) and the ink (of the colours drawn in more than a few pixels,
// the one farthest from the face).
struct DrawnColours {
    QRgb face = 0;
    QRgb ink = 0;
};

DrawnColours drawnColours(const QImage& picture, const QRect& caption)
{
    QHash<QRgb, int> counts;
    // A caption room reaching past the picture is cut to it, since pixel() needs coordinates
    // inside the image. If nothing is left, no colour is counted and both results stay 0.
    const QRect area = caption.intersected(picture.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    DrawnColours drawn;
    int most = 0;
    for (auto each = counts.cbegin(); each != counts.cend(); ++each)
        if (each.value() > most) {
            drawn.face = each.key();
            most = each.value();
        }
    // Starting below 0 lets the face itself, at distance 0, be taken as the ink: where no other
    // colour fills three pixels, ink and face are the same.
    int farthest = -1;
    for (auto each = counts.cbegin(); each != counts.cend(); ++each)
        if (each.value() >= 3 && colourDistance(each.key(), drawn.face) > farthest) {
            drawn.ink = each.key();
            farthest = colourDistance(each.key(), drawn.face);
        }
    return drawn;
}

QString shortText(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.size() > 40 ? text.left(40) + QStringLiteral("...") : text;
}

// Another scroll bar of the window that the person can use in place of a disabled one: over it,
// and reaching as far.
bool usableStandIn(const QScrollBar& bar)
{
    const QWidget* window = bar.window();
    // Compared in the window's coordinates, because the two bars may have different parents and
    // their own positions would not be comparable.
    const QRect at(bar.mapTo(window, QPoint(0, 0)), bar.size());
    for (const QScrollBar* other : window->findChildren<QScrollBar*>())
        if (other != &bar && other->isVisible() && other->isEnabled() && other->orientation() == bar.orientation()
            && QRect(other->mapTo(window, QPoint(0, 0)), other->size()) == at && other->maximum() == bar.maximum())
            return true;
    return false;
}

// A rule of a scroll bar: whether the grid shows what lies beyond its edge only by scrolling, with
// a scroll bar the person can move.
bool scrollsTo(const QScrollBar& bar, Qt::ScrollBarPolicy policy)
{
    return policy != Qt::ScrollBarAlwaysOff && bar.maximum() > 0 && (bar.isEnabled() || usableStandIn(bar));
}

// The last shown row (or column) of a grid that does not scroll to it, when it reaches past the
// grid's `extent` (its lines included).
void lastSectionCut(const QTableView& grid, const QHeaderView& sections, const QScrollBar& bar,
    Qt::ScrollBarPolicy policy, int extent, const QString& why, QStringList& problems)
{
    // Goes back from the last section to the first one that is shown and judges that one alone.
    // With an extent of 101, a row starting at 90 and 20 high ends at 110 and is reported as 11 of
    // 20 pixels shown; one starting beyond the extent shows 0.
    if (scrollsTo(bar, policy))
        return;
    for (int at = sections.count() - 1; at >= 0; --at) {
        if (sections.isSectionHidden(at) || sections.sectionSize(at) == 0)
            continue;
        const int start = sections.sectionViewportPosition(at);
        if (start + sections.sectionSize(at) > extent)
            problems << QStringLiteral("%1: %2 (%3 of %4 pixels shown)")
                            .arg(nameOf(grid), why.arg(at))
                            .arg(std::max(0, extent - start))
                            .arg(sections.sectionSize(at));
        return;
    }
}

// Measures every shown cell that has text against its column and, in a wrapping grid, against its
// row too, then looks at the last row and the last column. Hidden sections and those of size 0 are
// passed over, as nothing is drawn there.
void gridProblems(const QTableView& grid, QStringList& problems)
{
    const QAbstractItemModel* model = grid.model();
    if (!model)
        return;
    // The grid line takes one pixel of each cell's width and height, which the text cannot use.
    const int line = grid.showGrid() ? 1 : 0;
    QStyleOptionViewItem option;
    option.initFrom(&grid);
    option.font = grid.font();
    option.fontMetrics = QFontMetrics(option.font);
    // Measured in the style the grid draws its cells in.
    option.widget = &grid;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (grid.isRowHidden(row) || grid.rowHeight(row) == 0)
            continue;
        for (int col = 0; col < model->columnCount(); ++col) {
            if (grid.isColumnHidden(col) || grid.columnWidth(col) == 0)
                continue;
            const QModelIndex index = model->index(row, col);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty())
                continue;
            // The delegate's own measure: the cell's font and the style's margins about the text.
            const QAbstractItemDelegate& delegate = *grid.itemDelegateForIndex(index);
            // The option does not ask for wrapping yet, so this is the width of the text on one
            // line with its margins.
            int needed = delegate.sizeHint(option, index).width();
            const int room = grid.columnWidth(col) - line;
            if (grid.wordWrap()) {
                // Wrapped, a text needs its longest word across and its lines down.
                QFont font = grid.font();
                // The font must be the one the delegate measured with, or the subtraction below
                // would not leave just the margins.
                font.setBold(index.data(GridModel::BoldRole).toBool());
                const QFontMetrics metrics(font);
                int longest = 0;
                for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    longest = std::max(longest, metrics.horizontalAdvance(word));
                // Swaps the whole text's width for that of its longest word and keeps the margins:
                // a hint of 110 for a text 100 wide whose longest word is 40 becomes 50.
                needed += longest - metrics.horizontalAdvance(text);
                QStyleOptionViewItem wrapped = option;
                wrapped.features |= QStyleOptionViewItem::WrapText;
                // The rectangle's width tells the delegate where to break the lines; without it
                // the height would not be that of the text wrapped in this column.
                wrapped.rect = QRect(0, 0, room, grid.rowHeight(row));
                const int high = delegate.sizeHint(wrapped, index).height();
                if (high > grid.rowHeight(row) - line)
                    problems << QStringLiteral("%1: cell %2,%3 \"%4\" is cut at its foot (%5 in %6)")
                                    .arg(nameOf(grid))
                                    .arg(row)
                                    .arg(col)
                                    .arg(shortText(text))
                                    .arg(high)
                                    .arg(grid.rowHeight(row) - line);
            }
            if (needed > room)
                problems << QStringLiteral("%1: cell %2,%3 \"%4\" is elided (%5 in %6)")
                                .arg(nameOf(grid))
                                .arg(row)
                                .arg(col)
                                .arg(shortText(text))
                                .arg(needed)
                                .arg(room);
        }
    }
    // The added line lets the last section's own grid line fall outside: with a viewport 100 high
    // and lines shown, a row ending at 101 passes and one ending at 102 is reported. The columns
    // are treated alike.
    lastSectionCut(grid, *grid.verticalHeader(), *grid.verticalScrollBar(), grid.verticalScrollBarPolicy(),
        grid.viewport()->height() + line, QStringLiteral("row %1 is cut at the grid's foot"), problems);
    lastSectionCut(grid, *grid.horizontalHeader(), *grid.horizontalScrollBar(), grid.horizontalScrollBarPolicy(),
        grid.viewport()->width() + line, QStringLiteral("column %1 is cut at the grid's edge"), problems);
}

// The room a label's text takes, in the label's coordinates.
QRect labelTextRect(const QLabel& label)
{
    const QRect contents = label.contentsRect();
    // What the label's width and height have beyond its contents, frame and margins, is taken off
    // the hint, leaving about the text's own size.
    QSize text = label.sizeHint() - QSize(label.width() - contents.width(), label.height() - contents.height());
    // A wrapped text is taken to fill the whole width of the contents, however short its lines
    // are.
    if (label.wordWrap())
        text = QSize(contents.width(), label.heightForWidth(label.width()));
    // Cut to the contents and then placed by the label's alignment, so a short text at the right
    // of a wide label is not thought to lie at its left.
    return QStyle::alignedRect(label.layoutDirection(), label.alignment(), text.boundedTo(contents.size()), contents);
}

// Only the height has slack, a quarter of the font's: at 16 pixels, a label may be 4 lower than
// its text needs. A wrapping label is asked for the height at its present width, so it can be too
// low here but not too narrow.
void labelProblems(const QLabel& label, QStringList& problems)
{
    const int slack = label.fontMetrics().height() / 4;
    const QSize needed
        = label.wordWrap() ? QSize(label.width(), label.heightForWidth(label.width())) : label.sizeHint();
    if (needed.width() > label.width() || needed.height() - label.height() > slack)
        problems << QStringLiteral("%1: \"%2\" is cut (%3x%4 in %5x%6)")
                        .arg(nameOf(label), shortText(label.text()))
                        .arg(needed.width())
                        .arg(needed.height())
                        .arg(label.width())
                        .arg(label.height());
}

// Tabs squeezed into their bar, or cut at its foot (a tab bar lower than its captions).
void tabBarProblems(const QTabBar& tabs, QStringList& problems)
{
    // The size hint is what the tabs would take unsqueezed.
    const QSize needed = tabs.sizeHint();
    if (needed.width() > tabs.width())
        problems << QStringLiteral("%1: its tabs are squeezed (%2 in %3)")
                        .arg(nameOf(tabs))
                        .arg(needed.width())
                        .arg(tabs.width());
    if (needed.height() > tabs.height())
        problems << QStringLiteral("%1: its tabs are cut at the foot (%2 high in %3)")
                        .arg(nameOf(tabs))
                        .arg(needed.height())
                        .arg(tabs.height());
}

// A text on the window: where it is drawn, in the window's coordinates.
struct PlacedText {
    const QWidget* control;
    QString text;
    QRect at;
    int blank; // the width of a blank in its font
};

// A label showing a picture, or nothing but blanks, has no text to be cut or crowded.
bool isTextLabel(const QWidget& control)
{
    const auto* label = qobject_cast<const QLabel*>(&control);
    return label && !label->text().trimmed().isEmpty() && label->pixmap().isNull();
}

// The kinds of control a text must not run into. Plain widgets and frames are not among them,
// since texts commonly stand on those.
bool isSolidControl(const QWidget& control)
{
    return qobject_cast<const QAbstractButton*>(&control) || qobject_cast<const QAbstractItemView*>(&control)
        || qobject_cast<const QComboBox*>(&control) || qobject_cast<const QLineEdit*>(&control)
        || qobject_cast<const QTabBar*>(&control) || isTextLabel(control);
}

// Gives the place of a text that stands free on the window: a label's, or the caption of a check
// box or radio button. Other controls give nothing and take part in crowdingProblems by their
// whole rectangle.
std::optional<PlacedText> placedText(const QWidget& control, const QWidget& window)
{
    const QPoint corner = control.mapTo(&window, QPoint(0, 0));
    const int blank = control.fontMetrics().horizontalAdvance(QLatin1Char(' '));
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && isTextLabel(*label))
        return PlacedText{&control, label->text(), labelTextRect(*label).translated(corner), blank};
    const auto* box = qobject_cast<const QAbstractButton*>(&control);
    if (box && (qobject_cast<const QCheckBox*>(box) || qobject_cast<const QRadioButton*>(box))
        && !box->text().isEmpty()) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QStyle::SubElement element
            = qobject_cast<const QCheckBox*>(box) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
        QRect caption = box->style()->subElementRect(element, &option, box);
        // The style's room may be far wider than the caption, so it is cut to the text without its
        // ampersands. Moving the left edge afterwards keeps the right one: contents from x 20 with
        // a text 60 wide end at 79, and the result runs from 0 to 79, the box included.
        caption.setWidth(std::min(
            caption.width(), box->fontMetrics().horizontalAdvance(QString(box->text()).remove(QLatin1Char('&')))));
        caption.setLeft(0); // the box and its caption
        return PlacedText{&control, box->text(), caption.translated(corner), blank};
    }
    return std::nullopt;
}

// A container holds the texts of its descendants, so an overlap between the two is no crowding.
bool related(const QWidget& one, const QWidget& other)
{
    return one.isAncestorOf(&other) || other.isAncestorOf(&one);
}

// Compares each free-standing text with the solid controls of the window. Against another text,
// the places of the two texts count, so wide labels may overlap where they are blank; against
// another control, its whole rectangle counts.
void crowdingProblems(const std::vector<const QWidget*>& controls, const QWidget& window, QStringList& problems)
{
    std::vector<PlacedText> texts;
    for (const QWidget* control : controls)
        if (auto text = placedText(*control, window))
            texts.push_back(*text);
    for (std::size_t at = 0; at < texts.size(); ++at) {
        const PlacedText& text = texts[at];
        for (const QWidget* other : controls) {
            if (other == text.control || related(*other, *text.control) || !isSolidControl(*other))
                continue;
            const QRect otherAt(other->mapTo(&window, QPoint(0, 0)), other->size());
            const auto otherText = std::find_if(
                texts.begin(), texts.end(), [other](const PlacedText& each) { return each.control == other; });
            if (otherText != texts.end()) {
                // A text at or before this one in the list has already been compared with it when
                // its own turn came.
                if (otherText <= texts.begin() + std::ptrdiff_t(at))
                    continue; // each pair of texts once
                // Two texts share a line when their heights overlap, even if their tops differ.
                const bool sameLine = text.at.top() < otherText->at.bottom() && otherText->at.top() < text.at.bottom();
                // The free pixels between the two: texts ending at 49 and starting at 53 have 53 -
                // 49 - 1 = 3 between them. With blanks 4 wide that reads as one run of words and
                // is reported; a gap of 4 passes. Overlapping columns give a negative gap.
                const int gap = std::max(text.at.left(), otherText->at.left())
                    - std::min(text.at.right(), otherText->at.right()) - 1;
                if (text.at.intersects(otherText->at) || (sameLine && gap < std::min(text.blank, otherText->blank)))
                    problems << QStringLiteral("%1 \"%2\" and %3 \"%4\" touch")
                                    .arg(nameOf(*text.control), shortText(text.text), nameOf(*other),
                                        shortText(otherText->text));
            } else if (text.at.intersects(otherAt)) {
                problems << QStringLiteral("%1: \"%2\" runs under %3")
                                .arg(nameOf(*text.control), shortText(text.text), nameOf(*other));
            }
        }
    }
}

} // namespace

// Draws each such button twice, disabled and then enabled, and lists those whose two pictures look
// alike. The window is changed for that moment, which is why it is not const; each button is
// disabled again before the next one is looked at.
QStringList disabledButtonsDrawnLive(QWidget& window)
{
    QStringList live;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        // Only a button disabled itself, in a part of the window that is not: enabled for a moment,
        // its face or its caption must take another colour.
        if (!button->isVisibleTo(&window) || !button->testAttribute(Qt::WA_ForceDisabled)
            || !button->parentWidget()->isEnabled() || button->text().isEmpty())
            continue;
        const QRect caption = captionRoom(*button);
        const DrawnColours disabled = drawnColours(button->grab().toImage(), caption);
        // This takes effect because the parent is enabled: under a disabled parent the button
        // would stay disabled and both pictures would be the same.
        button->setEnabled(true);
        const DrawnColours enabled = drawnColours(button->grab().toImage(), caption);
        button->setEnabled(false);
        // A difference the eye sees, not the few levels of a frame.
        constexpr int Seen = 48;
        // One clear change is enough: a face 10 apart with an ink 60 apart passes, while 10 and 30
        // are both under 48 and the button is listed.
        if (colourDistance(disabled.face, enabled.face) < Seen && colourDistance(disabled.ink, enabled.ink) < Seen)
            live << QStringLiteral("%1 \"%2\"").arg(nameOf(*button), button->text());
    }
    return live;
}

// Looks at the row under the last pixel of each shown grid, as it is scrolled now. Unlike
// lastSectionCut it also reports a grid that can scroll further. With a viewport 100 high, a row
// 20 high at 90 shows 10 and is listed; at 80 it shows all 20.
QStringList rowsCutAtGridFoot(const QWidget& window)
{
    QStringList cut;
    for (const QTableView* grid : window.findChildren<QTableView*>()) {
        if (!grid->isVisibleTo(&window))
            continue;
        const int foot = grid->viewport()->height();
        const int row = grid->rowAt(foot - 1);
        // No row lies at the foot: the rows end above it.
        if (row < 0)
            continue;
        const int shown = foot - grid->rowViewportPosition(row);
        if (shown < grid->rowHeight(row))
            cut << QStringLiteral("%1: row %2 shows %3 of %4 pixels")
                       .arg(grid->objectName())
                       .arg(row)
                       .arg(shown)
                       .arg(grid->rowHeight(row));
    }
    return cut;
}

namespace {

// The box of the pixels that differ between two pictures of one size.
QRect differingPixels(const QImage& one, const QImage& other)
{
    // A null rectangle united with another gives the other, so the first differing pixel starts
    // the box. It stays empty when the pictures are equal.
    QRect box;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            if (one.pixel(x, y) != other.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

// Finds caption and arrow by taking them away one after the other: the first and second picture
// differ in the caption, the second and third in the arrow. A button with MenuButtonPopup has a
// separate part for its arrow and is not looked at. Text and menu are put back before the pictures
// are compared.
QString captionUnderMenuArrow(QToolButton& button)
{
    QMenu* menu = button.menu();
    const QString text = button.text();
    if (!menu || button.popupMode() == QToolButton::MenuButtonPopup || text.isEmpty())
        return {};
    // Drawn at the button's present size: the layout the changes ask for comes later.
    const QImage whole = button.grab().toImage();
    button.setText(QString());
    const QImage arrowOnly = button.grab().toImage();
    // A tool button does not own its menu, so taking the menu off does not delete it and it can be
    // set again.
    button.setMenu(nullptr);
    const QImage bare = button.grab().toImage();
    button.setMenu(menu);
    button.setText(text);
    const QRect caption = differingPixels(whole, arrowOnly);
    const QRect arrow = differingPixels(arrowOnly, bare);
    // The caption is grown by a pixel on each side, so merely touching counts: a caption ending at
    // x 40 is reported with an arrow from 41 and passes with one from 42. An empty box means that
    // the caption or the arrow was not drawn.
    if (caption.isEmpty() || arrow.isEmpty() || !caption.adjusted(-1, -1, 1, 1).intersects(arrow))
        return {};
    return QStringLiteral("%1: \"%2\" runs under its menu arrow (caption to x %3, arrow from x %4)")
        .arg(nameOf(button), text)
        .arg(caption.right())
        .arg(arrow.left());
}

QStringList monthsUnderMenuArrow(QCalendarWidget& calendar)
{
    auto* button = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    // The name is one Qt gives inside its calendar. Not finding it is reported as a problem, so
    // the check cannot pass without having looked at a button.
    if (!button)
        return {QStringLiteral("%1: no month button").arg(nameOf(calendar))};
    const int year = calendar.yearShown();
    const int page = calendar.monthShown();
    QStringList problems;
    for (int month = 1; month <= 12; ++month) {
        calendar.setCurrentPage(year, month);
        // The button takes the size of its new name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (const QString problem = captionUnderMenuArrow(*button); !problem.isEmpty())
            problems << QStringLiteral("%1: %2").arg(nameOf(calendar), problem);
    }
    // Back to the page shown before, with the layout run again so the button has that month's size
    // when the caller goes on.
    calendar.setCurrentPage(year, page);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return problems;
}

// Gathers the problems of all shown controls: first each by its kind, then the texts against their
// neighbours, then the rows at the grids' feet. A grid is checked whole, while the widgets inside
// it count as scrolled content and are skipped. Tool buttons lose their text and menu for a moment
// while they are looked at.
QStringList unreadableTexts(const QWidget& window)
{
    QStringList problems;
    std::vector<const QWidget*> shown;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->window() != &window || insideScrolledContent(*control, window))
            continue;
        shown.push_back(control);
        if (const auto* grid = qobject_cast<const QTableView*>(control))
            gridProblems(*grid, problems);
        else if (const auto* label = qobject_cast<const QLabel*>(control); label && isTextLabel(*label))
            labelProblems(*label, problems);
        else if (const auto* tabs = qobject_cast<const QTabBar*>(control); tabs && tabs->count() > 1)
            tabBarProblems(*tabs, problems);
        else if (auto* tool = qobject_cast<QToolButton*>(control))
            if (const QString problem = captionUnderMenuArrow(*tool); !problem.isEmpty())
                problems << problem;
    }
    crowdingProblems(shown, window, problems);
    for (const QString& cut : rowsCutAtGridFoot(window))
        problems << cut;
    return problems;
}

// Must be called before the first window is shown, or its showing is missed. The application
// object owns the watcher and googletest owns the appended listener, which refers to the watcher,
// so the application must outlive the test run.
void watchWindows(QApplication& app)
{
    auto* watcher = new WindowWatcher(&app);
    app.installEventFilter(watcher);
    if (!qEnvironmentVariableIsEmpty("TARQUEL_WINDOW_PICTURES"))
        ::testing::UnitTest::GetInstance()->listeners().Append(new WindowsAtTestEnd(*watcher));
}

int drawnTextWidth(QTableView& view, const QModelIndex& cell)
{
    // The last column and row of pixels are left out, where the grid line is drawn; it would
    // otherwise count as text.
    const QImage drawn = view.viewport()->grab(view.visualRect(cell).adjusted(0, 0, -1, -1)).toImage();
    const QColor back = winColor(cell.data(GridModel::BackColorRole).toUInt());
    // Start values that give way to the first pixel found. If none is found, right - left + 1 is
    // minus the width and the result is 0; ink in columns 3 to 42 gives 40.
    int left = drawn.width();
    int right = -1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            if (std::abs(pixel.red() - back.red()) + std::abs(pixel.green() - back.green())
                    + std::abs(pixel.blue() - back.blue())
                > 120) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    return std::max(0, right - left + 1);
}

// Runs look once for each language with that language as the default locale. A new default does
// not reach QLocale objects that already exist, so look must itself create what it wants to see in
// the language.
void inEachLanguage(const std::function<void()>& look, std::span<const char* const> languages)
{
    // The destructor sets the C locale again however the function is left, an exception from look
    // included, so later tests do not run in the last language.
    struct CLocaleAgain {
        ~CLocaleAgain() { QLocale::setDefault(QLocale::c()); }
    } cLocaleAgain;
    for (const char* language : languages) {
        // Adds the language to the message of a failure inside look, which would otherwise not
        // tell which round it came from.
        SCOPED_TRACE(language);
        QLocale::setDefault(QLocale(QString::fromLatin1(language)));
        look();
    }
}
