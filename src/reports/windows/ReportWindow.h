// The frame every report window is built on: its place and saved state, its links to the other
// report windows, Cancel and the way back to its opener, the report colours of its grids, and
// its export and print commands.
#pragma once

#include "platform/forms/PrintWindow.h"
#include "program/ScreenSettings.h"
#include "reports/kit/ExportTarget.h"
#include "reports/kit/ReportColors.h"
#include "reports/kit/ReportSource.h"
#include "reports/windows/ReportWindowState.h"
#include "reports/windows/ReportWindows.h"

#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>
#include <vector>

class CommandButton;
class GridView;
class QAbstractButton;
class QComboBox;
class QLabel;
class ReportLinkLabel;
struct Program;

// What tells one report window's frame from another's.
struct ReportFrame {
    ReportKind kind = ReportKind::Standings;
    QString caption;
    QSize design; // the inner area as designed, in twips
    // The saved state of the screen settings (StandingsS ...); none: a window of fixed size that
    // keeps no state.
    quint8 ScreenSettings::*savedState = nullptr;
    NarrowScreenRule narrowScreen = NarrowScreenRule::MaximiseUnlessMinimised;
    // The window's rule for a lone zero among the report colour settings.
    LoneZero loneZero = LoneZero::StaysBlack;
    // The tournament only when the tournament window opened it (not from the game screen).
    bool tourneyFromItsWindowOnly = false;
};

// The ending of a report window's caption that names the tournament it reports, its source
// decided as the frame's default decides it (reportWindowSource): " (Post Season)",
// " (Tournament)" or nothing.
QString reportCaptionEnding(const Program& program);

class ReportWindow : public QWidget {
    Q_OBJECT
public:
    // Loads the window: white, captioned, at its design size (made smaller, in proportion, where it
    // would not fit a 1024 x 768 screen), centred, in its saved state, with the picture
    // "reports-background1.jpg" when the program's folder has it, and Close taken off. It decides
    // its source once, from the return flags.
    ReportWindow(Program& program, ReportWindows& reports, ReportFrame frame);

    ReportKind kind() const { return frame_.kind; }
    Source source() const { return source_; }
    // The grid colours of the game settings by the window's rule.
    ReportColours gridColours() const;

    // Cancel (and Esc): closes the report windows and goes back to the opener.
    CommandButton* cmdCancel;
    // The progress text of an export, hidden but while one runs.
    QLabel* lblProgress;

protected:
    // Puts a control at its design place in twips, or moves it there; the frame keeps it in
    // proportion to the window's size.
    void place(QWidget* control, int left, int top, int width, int height);
    void place(QWidget* control, const QRect& twips);
    // A placed control as wide as its contents ask (its size hint), never narrower than placed.
    void widenToContents(QWidget* control);
    // A link to another report window, shown (loaded when needed) on a click; grey and deaf when
    // that window does not exist. Its height and width follow its caption.
    ReportLinkLabel* addReportLink(const QString& name, const QString& caption, ReportKind target, int left, int top);
    // A link with its own action.
    ReportLinkLabel* addLink(
        const QString& name, const QString& caption, std::function<void()> action, bool available, int left, int top);
    // lblStandings: in tournament mode "Tournament Results", which opens the tournament window,
    // else the link to the standings.
    ReportLinkLabel* addStandingsLink(int left, int top);
    // A command of the window: disabled, with every other, while one runs.
    void addCommand(QAbstractButton* command);
    // Where the frame lays the control out now: its design place in proportion to the window.
    QRect laidOutRect(const QWidget* control) const;
    // Controls with captions beside the command buttons (check boxes under one another) as wide
    // as their captions, moved left together where one would run under a command; after the frame
    // has laid them out.
    void keepClearOfCommands(const std::vector<QWidget*>& controls);
    // A list beside the commands that, as wide as its longest choice, would run under one ends
    // before it (its drop-down still shows each choice whole). After the frame, and any move clear
    // of the commands, has laid it out.
    void endListBeforeCommands(QComboBox& list);

    // The report colours on a grid: back, fixed, selection, empty area and lines in the back
    // colour, text in the fore colour.
    void applyGridColours(GridView& grid) const;
    // A list grid (games, injuries): named, its columns at least as wide as their texts, in the
    // report colours and the game settings' reports font size.
    void setUpListGrid(GridView& grid, const QString& name) const;

    // An export command: the save dialog and the question about an existing file; then, with the
    // progress text shown, the commands disabled and the busy cursor, the file made and written
    // whole; a failure is shown once after. Returns whether the file was written.
    bool runExport(const ExportSpec& spec, const QString& progressText, const std::function<ExportBytes()>& make);
    // The same for a file whose bytes depend on where it goes (a logo copied beside it).
    bool runExport(const ExportSpec& spec, const QString& progressText,
        const std::function<ExportBytes(const QString& path)>& make);
    enum class ExportKind { Excel, Html, Text };
    // The file ending of an export of the kind: "xls", "htm" or "txt".
    static QString exportExtension(ExportKind kind);
    // The three export buttons call `exportAs` with their kind, the print button `print`.
    void connectExportAndPrint(CommandButton* excel, CommandButton* html, CommandButton* text, CommandButton* print,
        std::function<void(ExportKind)> exportAs, std::function<void()> printCommand);
    // The print command: the window's image through the print dialog in the print settings' orientation
    // and scale; a failure is shown, titled `command`.
    PrintOutcome runPrint(const QString& command, const PrintSpec& spec);

    // After the controls are laid out: when the window is first shown and after each change of
    // its size or state. The windows build their grids here.
    virtual void laidOut() { }

    // Closes the report windows and goes back to the opener.
    void closeReport();

    Program& program_;
    ReportWindows& reports_;

    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Placed {
        QWidget* control;
        QRect twips;
    };
    class Busy;

    // The control's design place, null when it was never placed.
    const Placed* placedOf(const QWidget* control) const;
    Placed* placedOf(const QWidget* control);
    void layOutControls();
    void fitCentredLabels();
    void layOutLinks();
    void settleState();
    void linkHovered(ReportLinkLabel* link);

    ReportFrame frame_;
    Source source_;
    QSize normalSize_;
    std::vector<Placed> placed_;
    std::vector<ReportLinkLabel*> links_;
    std::vector<QAbstractButton*> commands_;
    bool printing_ = false;
};
