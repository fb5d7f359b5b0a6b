// What the ballpark and year-effect editors build, place and ask alike.
#include "settings/parks/windows/EffectEditorParts.h"

#include "charts/effects/EffectCounts.h"
#include "platform/forms/ChartPaletteView.h"
#include "platform/forms/ChartStripView.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/KeypadPoint.h"
#include "platform/forms/OneLineBox.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"
#include "ui/services/SaveChangesQuestion.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace effecteditor {
namespace {

// Builds the labels, boxes, buttons and common layout of the two editor windows, and runs the
// refusal and save questions they share. The functions keep no state of their own: they work on
// the widgets handed to them, with places given in twips. A window connects its boxes once through
// watchEntries, and its own event filter must then pass events on to selectOnFocus. A refused
// entry is traced back to its box by object name, so the names given when the boxes are made
// matter later. askToSave folds the answer and the result of the save into one SavePrompt, which
// staysOnShown reads.
constexpr std::uint32_t WindowBack = 0x008000; // green
// The bytes run blue, green, red from the top, so 0x800000 is a dark blue and not a dark red.
constexpr std::uint32_t ButtonBack = 0x800000; // navy
constexpr int ChartCellWidth = 390;

} // namespace

// The parent owns the label, so a caller may drop the pointer, as placeEntryPair does with its
// captions.
QLabel* whiteLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* shown = new QLabel(text, parent);
    shown->setObjectName(QLatin1String(name));
    setForeColor(*shown, Palette::White);
    return shown;
}

QLineEdit* textBox(const char* name, int maxLength, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(maxLength);
    return box;
}

QLineEdit* factorBox(const char* name, int maxLength, QWidget* parent)
{
    QLineEdit* box = textBox(name, maxLength, parent);
    typeKeypadDecimalAsPoint(*box);
    return box;
}

QLineEdit* nameBox(const char* name, int maxLength, QWidget* parent)
{
    QLineEdit* box = textBox(name, maxLength, parent);
    keepOneLine(*box);
    return box;
}

CommandButton* button(const char* name, const char* caption, QWidget* parent)
{
    auto* pushed = new CommandButton(QLatin1String(name), QLatin1String(caption), parent);
    pushed->setColors(ButtonBack, Palette::White);
    return pushed;
}

void layOutWindow(QWidget& window, int height, QLabel& title)
{
    window.setFixedSize(twipsSize(WindowWidth, height));
    // The plain green is laid only when setWindowPicture answers false.
    if (!setWindowPicture(window, QStringLiteral("chalkboard_background_full_page.jpg")))
        setBackColor(window, WindowBack);
    // Children without a font of their own inherit this one, so the title and the headings must
    // set theirs themselves.
    window.setFont(windowsFont(QStringLiteral("Calibri"), 9));
    // The margin comes off both sides: 15150 - 2 * 120 leaves a title 14910 twips wide.
    title.setGeometry(twipsRect(PanelLeft, 60, WindowWidth - 2 * PanelLeft, 300));
    title.setFont(windowsFont(QStringLiteral("Calibri"), 12, true));
}

QFont headingFont()
{
    return windowsFont(QStringLiteral("Calibri"), 10, true);
}

// Two pairs fill the panel exactly: the second box starts 2120 twips in and is 780 wide, which
// ends at PanelWidth, 2900.
void placeEntryPair(
    QWidget& window, int top, const char* leftCaption, QLineEdit* left, const char* rightCaption, QLineEdit* right)
{
    whiteLabel("", QLatin1String(leftCaption), &window)->setGeometry(twipsRect(PanelLeft, top + 30, 620, 255));
    left->setGeometry(twipsRect(PanelLeft + 620, top, 780, 300));
    // A row with one box ends here, and rightCaption, null by default, is then not read.
    if (right) {
        // Wider than the rules' 640 twips, which cut the last pixel of "Capacity".
        whiteLabel("", QLatin1String(rightCaption), &window)
            ->setGeometry(twipsRect(PanelLeft + 1440, top + 30, 680, 255));
        right->setGeometry(twipsRect(PanelLeft + 2120, top, 780, 300));
    }
}

void placeVarianceLines(std::initializer_list<QLabel*> lines, int top)
{
    for (QLabel* line : lines) {
        line->setGeometry(twipsRect(PanelLeft + 120, top, PanelWidth - 120, 240));
        top += 240;
    }
}

void placePaletteAndChart(QLabel& caption, ChartPaletteView& palette, int paletteWidth, ChartStripView& chart)
{
    caption.setGeometry(twipsRect(RightLeft, 420, 6000, 255));
    palette.setCellWidth(400);
    palette.setGeometry(twipsRect(RightLeft, 700, paletteWidth, 330));
    chart.setCellWidth(ChartCellWidth);
    // The width follows from the cell width set just above, so both calls must use the same
    // constant.
    chart.setGeometry(twipsRect(RightLeft, 1100, ChartCellWidth * ChartStripView::Cells + 60, 690));
    // EffectPaletteDrops shows the palette and the chart again when it fills them, but the caption
    // has to be shown by the editor.
    caption.hide();
    palette.hide();
    chart.hide();
}

// The leading :: in the call picks the global function; without it this one would call itself
// without end.
void centreOnScreen(QWidget& window)
{
    ::centreOnScreen(window);
}

void watchEntries(QWidget& window, std::span<QLineEdit* const> boxes, const std::function<void()>& changed)
{
    for (QLineEdit* box : boxes) {
        // textChanged also comes when code sets a different text, so filling the boxes runs
        // `changed` too. With the window as context, the connection ends when the window is
        // destroyed.
        QObject::connect(box, &QLineEdit::textChanged, &window, changed);
        box->installEventFilter(&window);
    }
}

void selectOnFocus(QObject* watched, QEvent* event)
{
    // The selection waits for the next turn of the event loop, because the mouse press that gave
    // the focus would otherwise place the cursor afterwards and clear it. If the box is destroyed
    // first, the call is dropped.
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
}

void showVarianceLines(const EffectSummary& summary, const VarianceLabels& labels)
{
    const VarianceLines lines = varianceLines(summary);
    labels.singles->setText(lines.singles);
    labels.doubles->setText(lines.doubles);
    labels.triples->setText(lines.triples);
    labels.homeRuns->setText(lines.homeRuns);
    labels.hits->setText(lines.hits);
    // Only this label may be null; the other six are used unchecked and must be set.
    if (labels.strikeouts)
        labels.strikeouts->setText(lines.strikeouts);
    labels.autoOuts->setText(lines.autoOuts);
}

bool showRefusal(Program& program, QWidget& window, const std::optional<EntryRefusal>& refusal, const QString& title)
{
    if (!refusal)
        return false;
    program.messages().setDialogColors(DialogScheme::Warning);
    program.messages().msgBox(refusal->message, MsgButtons::OKOnly, MsgIcon::Exclamation, title);
    // A field name that no line edit in the window has leaves the focus where it was, and the
    // entry still counts as refused.
    if (auto* box = window.findChild<QLineEdit*>(refusal->field)) {
        box->setFocus();
        box->selectAll();
    }
    return true;
}

SavePrompt askToSave(Program& program, const QString& what, const QString& title, const std::function<bool()>& save)
{
    const MsgAnswer answer = askToSaveChanges(program, QStringLiteral("%1 have changed").arg(what), title);
    switch (answer) {
    case MsgAnswer::Yes:
        // `save` runs for Yes alone, and its false is kept apart from Cancelled so that the caller
        // can tell the two.
        return save() ? SavePrompt::Saved : SavePrompt::Refused;
    case MsgAnswer::No:
        return SavePrompt::Discard;
    // Any answer other than Yes or No keeps the changes on screen, neither saved nor discarded.
    default:
        return SavePrompt::Cancelled;
    }
}

} // namespace effecteditor
