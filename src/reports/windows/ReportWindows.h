// The report windows of one running program: which windows there are, the one loaded window of
// each kind, and the way back to whatever opened them.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>

class ReportWindow;
class ReportWindows;
struct Program;

enum class ReportKind {
    Standings,
    TeamVsTeam,
    TeamStats,
    BattingLeaders,
    PitchingLeaders,
    LeagueStats,
    GameResults,
    InjuryReport,
    GameLogs,
    ExportReports,
};

// The window's name, as the main menu's command table gives it ("frmStandings").
QString reportWindowName(ReportKind kind);

using ReportWindowFactory = std::function<ReportWindow*(Program& program, ReportWindows& reports)>;

class ReportWindows : public QObject {
    Q_OBJECT
public:
    explicit ReportWindows(QObject* parent = nullptr);

    // A kind without a factory has no window: its menu row and links stay unavailable.
    void registerWindow(ReportKind kind, ReportWindowFactory factory);
    bool has(ReportKind kind) const;

    // The window of the kind, loaded when it is not (not shown); nullptr without a factory. The
    // return flags are left alone.
    ReportWindow* load(Program& program, ReportKind kind);
    // Loads the window when needed and shows it, or brings the open one to the front.
    ReportWindow* show(Program& program, ReportKind kind);
    // The loaded window of the kind, if any.
    ReportWindow* loaded(ReportKind kind) const;

    // The way back to the game screen that opened a report window; returnToOpener calls it once.
    void setGameReturn(std::function<void()> back) { gameReturn_ = std::move(back); }
    // Loads the tournament window anew and shows it; none until that window is plugged in.
    void setTourneyWindow(std::function<void(Program&)> open) { tourneyWindow_ = std::move(open); }
    bool hasTourneyWindow() const { return bool(tourneyWindow_); }
    void openTourneyWindow(Program& program);

    // Closes every loaded report window.
    void closeAll();
    // Goes back by the return flags: to the tournament window (ReportFromTourney and
    // ShowPostSeasonStats cleared), to the game screen (ShowPostSeasonStats cleared; the screen
    // clears ReportFromGame and takes its former state back), or to the main menu
    // (OpenedFromMainMenu cleared).
    void returnToOpener(Program& program);

private:
    std::map<ReportKind, ReportWindowFactory> factories_;
    std::map<ReportKind, QPointer<ReportWindow>> loaded_;
    std::function<void()> gameReturn_;
    std::function<void(Program&)> tourneyWindow_;
};
