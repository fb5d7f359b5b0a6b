// The report window frame.
#include "reports/windows/ReportWindow.h"

#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"
#include "reports/windows/ReportLinkLabel.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QTabBar>

#include <algorithm>
#include <utility>

namespace {

// What a window in its normal state may take of the smallest screen the program runs on.
constexpr QSize NormalRoom{1024, 738};
// Twips between a caption and the command it stands beside.
constexpr int CaptionGap = 120;

// The states are 0 for normal, 1 for minimised and 2 for maximised. Qt keeps them as flags that
// can be set together, so a maximised window that is then minimised counts as 1.
std::uint8_t stateNumber(Qt::WindowStates state)
{
    return state.testFlag(Qt::WindowMinimized) ? 1 : state.testFlag(Qt::WindowMaximized) ? 2 : 0;
}

// Any number but 1 and 2 gives a normal window, so an unexpected saved value does no harm here.
Qt::WindowStates windowStates(std::uint8_t number)
{
    return number == 1 ? Qt::WindowMinimized : number == 2 ? Qt::WindowMaximized : Qt::WindowNoState;
}

// With no screen to ask, the narrow width is the answer.
int screenWidth(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->size().width() : NarrowReportScreenWidth;
}

} // namespace

QString reportCaptionEnding(const Program& program)
{
    return seasonKindEnding(reportWindowSource(program.flags, program.rules.TourneyMode), program.rules.TourneyType);
}

// While a command runs: the progress text, the commands disabled and the busy cursor.
class ReportWindow::Busy {
public:
    // Remembers each command's enabled state in the order of commands_. The destructor restores by
    // index, so commands_ must not be changed while a Busy lives.
    Busy(ReportWindow& window, const QString& progressText)
        : window_(window)
    {
        for (QAbstractButton* command : window.commands_) {
            enabled_.push_back(command->isEnabled());
            command->setEnabled(false);
        }
        if (!progressText.isEmpty()) {
            window.lblProgress->setText(progressText);
            window.lblProgress->show();
            // Painted at once, because the work that follows holds up the event loop and a normal
            // update would come only after it.
            window.lblProgress->repaint();
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // Runs on every way out of the block, an exception included. A command that was disabled
    // before the work stays disabled after it.
    ~Busy()
    {
        QApplication::restoreOverrideCursor();
        window_.lblProgress->hide();
        for (std::size_t i = 0; i < enabled_.size(); ++i)
            window_.commands_[i]->setEnabled(enabled_[i]);
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    ReportWindow& window_;
    std::vector<bool> enabled_;
};

// The frame is moved into frame_ before source_ is worked out, so everything from there on reads
// frame_ and not the emptied parameter. This relies on frame_ being declared before source_ in the
// class.
ReportWindow::ReportWindow(Program& program, ReportWindows& reports, ReportFrame frame)
    : QWidget(nullptr)
    , cmdCancel(new CommandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this))
    , lblProgress(new QLabel(this))
    , program_(program)
    , reports_(reports)
    , frame_(std::move(frame))
    , source_(frame_.tourneyFromItsWindowOnly ? tourneyWindowSource(program.flags)
                                              : reportWindowSource(program.flags, program.rules.TourneyMode))
{
    setObjectName(reportWindowName(frame_.kind));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(frame_.caption);
    setBackColor(*this, Palette::White);
    setWindowPicture(*this, QStringLiteral("reports-background1.jpg"));

    const QSize design = twipsSize(frame_.design.width(), frame_.design.height());
    // The design is cut to the room on each axis and then scaled into that box in its own
    // proportions. A design of 1200 x 700 pixels is bounded to 1024 x 700 and becomes 1024 x 597;
    // one that fits keeps its size.
    normalSize_ = design.scaled(design.boundedTo(NormalRoom), Qt::KeepAspectRatio);
    if (frame_.savedState)
        resize(normalSize_);
    else
        setFixedSize(normalSize_);

    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    lblProgress->setFont(windowsFont(QStringLiteral("Verdana"), 9.75, true));
    QFont italic = lblProgress->font();
    italic.setItalic(true);
    lblProgress->setFont(italic);
    setForeColor(*lblProgress, Palette::Red);
    lblProgress->hide();

    cmdCancel->setCancelRole();
    addCommand(cmdCancel);
    connect(cmdCancel, &QPushButton::clicked, this, &ReportWindow::closeReport);

    RemoveCloseMenu(this);
    centreOnScreen(*this);
    // The saved number first goes through the same rule as later state changes, so a window does
    // not open in a state that settleState would at once replace.
    if (frame_.savedState)
        setWindowState(windowStates(
            settledReportState(program_.screens.*frame_.savedState, screenWidth(*this), frame_.narrowScreen)));
}

ReportColours ReportWindow::gridColours() const
{
    return reportGridColours(std::uint32_t(program_.settings.ReportGridsBackColor),
        std::uint32_t(program_.settings.ReportGridsForeColor), frame_.loneZero);
}

void ReportWindow::place(QWidget* control, int left, int top, int width, int height)
{
    place(control, QRect(left, top, width, height));
}

const ReportWindow::Placed* ReportWindow::placedOf(const QWidget* control) const
{
    const auto known = std::find_if(
        placed_.begin(), placed_.end(), [control](const Placed& each) { return each.control == control; });
    return known == placed_.end() ? nullptr : &*known;
}

// Casting const away is sound here because this overload runs only on a window that is not const.
ReportWindow::Placed* ReportWindow::placedOf(const QWidget* control)
{
    return const_cast<Placed*>(std::as_const(*this).placedOf(control));
}

// A control placed again keeps its single entry with the new rectangle. The whole window is laid
// out after each call, so sizes read right after placing are already in pixels for the current
// window.
void ReportWindow::place(QWidget* control, const QRect& twips)
{
    if (Placed* known = placedOf(control))
        known->twips = twips;
    else
        placed_.push_back({control, twips});
    layOutControls();
}

// Widens the stored design width and not just the current geometry, so the next layout does not
// undo it. A control that was never placed is left alone.
void ReportWindow::widenToContents(QWidget* control)
{
    Placed* known = placedOf(control);
    if (!known)
        return;
    const int wanted = pixelsToTwips(control->sizeHint().width());
    if (wanted <= known->twips.width())
        return;
    known->twips.setWidth(wanted);
    layOutControls();
}

ReportLinkLabel* ReportWindow::addReportLink(
    const QString& name, const QString& caption, ReportKind target, int left, int top)
{
    return addLink(
        name, caption, [this, target] { reports_.show(program_, target); }, reports_.has(target), left, top);
}

// The caption's size in pixels is turned into twips so that the link can be placed like any other
// control. The link also joins links_, which layOutLinks and linkHovered go through.
ReportLinkLabel* ReportWindow::addLink(
    const QString& name, const QString& caption, std::function<void()> action, bool available, int left, int top)
{
    auto* link = new ReportLinkLabel(name, caption, this);
    link->setAvailable(available);
    const QSize size = link->sizeHint();
    place(link, left, top, pixelsToTwips(size.width()), pixelsToTwips(size.height()));
    links_.push_back(link);
    connect(link, &ReportLinkLabel::hovered, this, [this, link] { linkHovered(link); });
    connect(link, &ReportLinkLabel::clicked, this, std::move(action));
    return link;
}

// The link has the same object name in both modes; only its caption, its target and the test for
// being available differ.
ReportLinkLabel* ReportWindow::addStandingsLink(int left, int top)
{
    if (program_.rules.TourneyMode == 0)
        return addReportLink(
            QStringLiteral("lblStandings"), QStringLiteral("Standings"), ReportKind::Standings, left, top);
    return addLink(
        QStringLiteral("lblStandings"), QStringLiteral("Tournament Results"),
        [this] { reports_.openTourneyWindow(program_); }, reports_.hasTourneyWindow(), left, top);
}

void ReportWindow::addCommand(QAbstractButton* command)
{
    commands_.push_back(command);
}

void ReportWindow::setUpListGrid(GridView& grid, const QString& name) const
{
    grid.setObjectName(name);
    grid.setColumnFit(GridView::ColumnFit::AtLeastText);
    applyGridColours(grid);
    QFont gridFont = grid.font();
    // Qt rejects a point size of zero or less, so such a setting is raised to 1.
    gridFont.setPointSize(std::max<int>(1, program_.settings.ReportsFontSize));
    grid.setFont(gridFont);
}

void ReportWindow::applyGridColours(GridView& grid) const
{
    const ReportColours colours = gridColours();
    GridModel& model = grid.grid();
    model.setBackColor(colours.back);
    model.setBackColorFixed(colours.back);
    model.setForeColor(colours.fore);
    model.setForeColorFixed(colours.fore);
    grid.setBackColorBkg(colours.back);
    grid.setGridColor(colours.back);
    grid.setSelectionColors(colours.back, colours.fore);
}

bool ReportWindow::runExport(
    const ExportSpec& spec, const QString& progressText, const std::function<ExportBytes()>& make)
{
    // Capturing by reference is enough, since the other overload calls the function before it
    // returns.
    return runExport(spec, progressText, [&make](const QString&) { return make(); });
}

bool ReportWindow::runExport(
    const ExportSpec& spec, const QString& progressText, const std::function<ExportBytes(const QString& path)>& make)
{
    // No path means that no file was chosen: nothing is made, and no result is reported.
    const auto path = chooseExportFile(program_, spec, [] { QApplication::beep(); });
    if (!path)
        return false;
    ExportWrite write;
    {
        // The inner block ends the busy state before reportExportWrite runs, so a message appears
        // with the normal cursor and with the commands usable again.
        Busy busy(*this, progressText);
        write = writeExportFile(*path, [&] { return make(*path); });
    }
    reportExportWrite(program_, spec, write);
    return write.written;
}

QString ReportWindow::exportExtension(ExportKind kind)
{
    return kind == ExportKind::Excel ? QStringLiteral("xls")
        : kind == ExportKind::Html   ? QStringLiteral("htm")
                                     : QStringLiteral("txt");
}

void ReportWindow::connectExportAndPrint(CommandButton* excel, CommandButton* html, CommandButton* text,
    CommandButton* print, std::function<void(ExportKind)> exportAs, std::function<void()> printCommand)
{
    // Each button gets its own copy of exportAs and its fixed kind. The kind is copied by name
    // because C++17 does not let a lambda capture a structured binding directly.
    for (auto [button, kind] :
        {std::pair{excel, ExportKind::Excel}, {html, ExportKind::Html}, {text, ExportKind::Text}})
        connect(button, &QPushButton::clicked, this, [exportAs, kind = kind] { exportAs(kind); });
    connect(print, &QPushButton::clicked, this, std::move(printCommand));
}

PrintOutcome ReportWindow::runPrint(const QString& command, const PrintSpec& spec)
{
    PrintResult result;
    {
        Busy busy(*this, {});
        // While this flag is set, changeEvent does not settle the window's state, so changes made
        // during printing are neither corrected nor saved. The settleState call at the end catches
        // up once.
        printing_ = true;
        result = printWindowImage(*this, spec, program_.printing());
        printing_ = false;
    }
    if (result.outcome == PrintOutcome::Failed) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(
            QStringLiteral("Print failed: ") + result.error, MsgButtons::OKOnly, MsgIcon::Exclamation, command);
    }
    settleState();
    return result.outcome;
}

// The window's own members are read again after closeAll, so the window must still exist then.
// WA_DeleteOnClose allows this, as Qt deletes a closed widget later, from the event loop.
void ReportWindow::closeReport()
{
    reports_.closeAll();
    reports_.returnToOpener(program_);
}

void ReportWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !printing_)
        settleState();
}

// The frame places the controls first, so that laidOut finds them at their new sizes.
void ReportWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOutControls();
    laidOut();
}

// Brings the window into a state its screen rule accepts and saves that state. Setting it comes
// back here through changeEvent, so the rule must accept a state it has chosen itself, or the
// calls would not end.
void ReportWindow::settleState()
{
    if (!frame_.savedState)
        return;
    const std::uint8_t now = stateNumber(windowState());
    const std::uint8_t settled = settledReportState(now, screenWidth(*this), frame_.narrowScreen);
    if (settled != now)
        setWindowState(windowStates(settled));
    program_.screens.*frame_.savedState = settled;
}

// Scales each axis on its own from the design in twips, not from the present geometry, so rounding
// does not build up over many resizes. In a window half as wide as its design, a control at 100
// with a width of 50 goes to 50 with a width of 25. Width and height stay at least 1. A control
// without a place, or a frame without a design size, gives the present geometry, which also avoids
// dividing by zero.
QRect ReportWindow::laidOutRect(const QWidget* control) const
{
    const QSize design = twipsSize(frame_.design.width(), frame_.design.height());
    const Placed* known = placedOf(control);
    if (design.isEmpty() || !known)
        return control->geometry();
    const double across = double(width()) / design.width();
    const double down = double(height()) / design.height();
    const QRect at = twipsRect(known->twips.left(), known->twips.top(), known->twips.width(), known->twips.height());
    return {int(at.left() * across), int(at.top() * down), std::max(1, int(at.width() * across)),
        std::max(1, int(at.height() * down))};
}

// Works in two passes: the first finds the largest overlap with a command, the second moves all
// the controls by it, so that they stay in line. With a gap of 8, a command at 300 and a control
// whose right edge is 310, the shift is 310 - 292 + 1 = 19 and the control ends at 291.
void ReportWindow::keepClearOfCommands(const std::vector<QWidget*>& controls)
{
    const int gap = twipsToPixels(CaptionGap);
    std::vector<QRect> places;
    int shift = 0;
    for (const QWidget* control : controls) {
        QRect at = laidOutRect(control);
        at.setWidth(std::max(at.width(), control->sizeHint().width()));
        for (const QAbstractButton* command : commands_) {
            const QRect commandAt = command->geometry().adjusted(-gap, 0, 0, 0);
            // isVisibleTo also counts a command as visible before the window itself is shown, and
            // leaves out one that was hidden on purpose.
            if (command->isVisibleTo(this) && at.intersects(commandAt))
                shift = std::max(shift, at.right() - commandAt.left() + 1);
        }
        places.push_back(at);
    }
    for (std::size_t at = 0; at < controls.size(); ++at) {
        const QRect& place = places[at];
        // The shift is limited so that a control stops one gap from the window's left edge, even
        // if it then still reaches a command.
        controls[at]->setGeometry(place.translated(-std::min(shift, place.left() - gap), 0));
    }
}

// Starts from the list's present geometry, so an earlier move is kept. With a command at 300 and a
// gap of 8 the list ends at 291, leaving pixels 292 to 299 free. Commands that start at or left of
// the list's own left edge are ignored.
void ReportWindow::endListBeforeCommands(QComboBox& list)
{
    const int gap = twipsToPixels(CaptionGap);
    QRect at = list.geometry();
    for (const QAbstractButton* command : commands_) {
        const QRect commandAt = command->geometry();
        if (command->isVisibleTo(this) && commandAt.left() > at.left()
            && at.intersects(commandAt.adjusted(-gap, 0, 0, 0)))
            at.setRight(std::min(at.right(), commandAt.left() - gap - 1));
    }
    list.setGeometry(at);
}

void ReportWindow::layOutControls()
{
    for (const Placed& each : placed_) {
        QRect at = laidOutRect(each.control);
        // A tab bar is as high as its captions: the design's height cuts off their descenders.
        if (qobject_cast<const QTabBar*>(each.control))
            at.setHeight(std::max(at.height(), each.control->sizeHint().height()));
        auto* grid = qobject_cast<GridView*>(each.control);
        // A grid that cannot scroll keeps the room its rows need in a window shorter than its design.
        if (grid && grid->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
            && grid->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            at.setHeight(std::max(at.height(), grid->wholeSize().height()));
        each.control->setGeometry(at);
        // The grid gets the height just laid out as its limit, so this must come after setGeometry
        // and be repeated with each layout.
        if (grid)
            grid->endOnWholeRows(at.height());
    }
    // Both steps correct geometries that the loop has just set from the design, so they must
    // follow it each time.
    fitCentredLabels();
    layOutLinks();
}

// A centred caption (a header with the season's name in it) wider than its place spreads from
// the place's centre, within the window, so that a long name reads whole.
void ReportWindow::fitCentredLabels()
{
    for (const Placed& each : placed_) {
        auto* label = qobject_cast<QLabel*>(each.control);
        if (!label || label->wordWrap() || !(label->alignment() & Qt::AlignHCenter))
            continue;
        const QRect at = label->geometry();
        const int wanted = std::min(label->sizeHint().width(), width());
        if (wanted <= at.width())
            continue;
        const int left = std::clamp(at.center().x() - wanted / 2, 0, width() - wanted);
        label->setGeometry(left, at.top(), wanted, at.height());
    }
}

bool ReportWindow::event(QEvent* event)
{
    // A caption's new text asks its parent for room this way.
    if (event->type() == QEvent::LayoutRequest)
        fitCentredLabels();
    return QWidget::event(event);
}

// The links as wide and high as their captions, and one under another where they stand in a
// column: a window smaller than its design must not make them touch.
void ReportWindow::layOutLinks()
{
    // Sorted by left edge and then by top, so the links of one column follow each other from top
    // to bottom. Only links with exactly the same left edge count as a column.
    std::vector<ReportLinkLabel*> column(links_.begin(), links_.end());
    std::sort(column.begin(), column.end(), [](const ReportLinkLabel* one, const ReportLinkLabel* other) {
        return std::pair(one->x(), one->y()) < std::pair(other->x(), other->y());
    });
    const ReportLinkLabel* above = nullptr;
    for (ReportLinkLabel* link : column) {
        link->resize(link->size().expandedTo(link->sizeHint()));
        // Qt's bottom() is the last row inside the rectangle, hence the + 1. After a link from 100
        // to 119, one at 115 moves to 120. The moved link is then the one above the next, so a
        // push carries on down the column.
        if (above && above->x() == link->x() && link->y() < above->geometry().bottom() + 1)
            link->move(link->x(), above->geometry().bottom() + 1);
        above = link;
    }
}

// All links are reset first, so at most one shows as hovered; unavailable ones keep their grey.
void ReportWindow::linkHovered(ReportLinkLabel* link)
{
    for (ReportLinkLabel* each : links_)
        each->resetColour();
    link->showHovered();
}
