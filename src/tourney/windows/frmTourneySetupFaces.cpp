// The tournament window's two faces: the results, with the bracket as played, and the set-up of
// a new tournament; the bracket's columns placed for each.
#include "tourney/windows/frmTourneySetup.h"

#include "data/SeasonCaption.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/WindowPicture.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"
#include "reports/windows/ReportLinkLabel.h"
#include "tourney/TourneyMode.h"
#include "tourney/windows/TourneySetupLook.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

using namespace tourneysetup;

namespace {

using Palette::DarkGreen, Palette::White, Palette::Green, Palette::Yellow;
// Switches one tournament window between its results face and its set-up face. ShowResultsScreen
// and ShowSetupScreen show or hide the controls, set the title and captions, move the bracket
// through placeBracket, choose lineColour_ and the label colours, then ask for a repaint. Both
// work on the same labels and lines, so what one of them sets holds until the other sets it again.
// BracketTeams, setupType_ and the program flags are read at the time of the call and must be
// current by then.
constexpr std::uint32_t ButtonText = Palette::Black;
// The bracket's own shades.
constexpr std::uint32_t LightGreen = 0x80FF80;
// Red sits in the lowest byte and blue in the highest: 0x000080 is a dark red, and 0xFF9933 a
// light blue.
constexpr std::uint32_t Maroon = 0x000080;
constexpr std::uint32_t Orange = 0x0099EA;
constexpr std::uint32_t LightBlue = 0xFF9933;

// The design tops of a column's labels.
constexpr std::array<int, 8> Round2Tops{1920, 2400, 3840, 4320, 5760, 6240, 7800, 8280};
// A series label stands midway between the tops of its two teams: 2160 is 240 below the upper team
// at 1920 and 240 above the lower one at 2400.
constexpr std::array<int, 4> Round2SeriesTops{2160, 4080, 6000, 8040};
constexpr std::array<int, 4> Round3Tops{2760, 3240, 6600, 7080};
constexpr std::array<int, 2> Round3SeriesTops{3000, 6840};
// The fourth column holds two pairs: labels 0 and 1 at 4440 and 4920, and labels 2 and 3 at 5760
// and 6240, which the results face fills only for a double elimination of eight teams.
constexpr std::array<int, 4> Round4Tops{4440, 4920, 5760, 6240};
constexpr std::array<int, 2> Round4SeriesTops{4680, 6015};

} // namespace

// Nothing here follows later changes: when the reports at hand, the flags or the bracket's size
// change, the links and shades stay as they are until the next call.
void frmTourneySetup::ShowResultsScreen()
{
    setWindowPicture(*this, QStringLiteral("reports-background1.jpg"));
    for (std::size_t round = 0; round < 4; ++round) {
        cmbNbrGames[round]->hide();
        lblNbrGames[round]->hide();
    }
    setBackColor(*this, White);
    // The list's type is spelled out because the controls are of different classes, from which a
    // bare braced list could not deduce a common pointer type.
    for (QWidget* control : std::initializer_list<QWidget*>{chkFinish, chkModify, chkRestart, chkRemoveAll,
             chkDoubleElimination, lblDoubleElimination, lblTeamsSorted})
        control->hide();
    // The button names the face it leads to, not the one on show; ShowSetupScreen sets the
    // opposite caption.
    chkResults->setText(QStringLiteral("&Tourney Setup"));
    for (ReportLinkLabel* link : {lblLeadersBatting, lblLeadersPitching, lblTeamStats, lblLeagueStats, lblGameResults,
             lblInjuryReport, lblGameLogs, lblExportReports})
        link->show();
    // All eight links were shown just above, so these four come back by themselves once the flag
    // is off; the hiding has to follow that loop.
    if (program_.flags.ReportFromGame)
        for (ReportLinkLabel* link : {lblGameResults, lblInjuryReport, lblGameLogs, lblExportReports})
            link->hide();
    // Without a reports object every link is marked unavailable; the null test must stay ahead of
    // the call to has.
    const auto available = [this](ReportKind kind) { return links_.reports && links_.reports->has(kind); };
    lblLeadersBatting->setAvailable(available(ReportKind::BattingLeaders));
    lblLeadersPitching->setAvailable(available(ReportKind::PitchingLeaders));
    lblTeamStats->setAvailable(available(ReportKind::TeamStats));
    lblLeagueStats->setAvailable(available(ReportKind::LeagueStats));
    lblGameResults->setAvailable(available(ReportKind::GameResults));
    lblInjuryReport->setAvailable(available(ReportKind::InjuryReport));
    lblGameLogs->setAvailable(available(ReportKind::GameLogs));
    lblExportReports->setAvailable(available(ReportKind::ExportReports));
    for (QWidget* control : std::initializer_list<QWidget*>{
             lblFirstRoundDate, lblDragDropMsg, Label3, Calendar, lstTeams, Label4, cmbNbrTeams})
        control->hide();
    const bool postSeason = program_.flags.PostSeasonSetup;
    setWindowTitle((postSeason ? QStringLiteral("Tarquel PC Baseball Post Season Results - ")
                               : QStringLiteral("Tarquel PC Baseball Tournament Results - "))
        + withSeasonWord(program_.season.ActiveSeasonName));
    Label1->setText(QStringLiteral("Tournament Results,  Click on the links below to see Tourney Stats"));
    paintLabel(Label1, White, ButtonText);
    placeBracket(true);
    lineColour_ = ButtonText;

    // A shade left at 0 means "no fill": the colour helper below then sets the text colour alone.
    // A bracket size outside the cases keeps all four at 0.
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    std::uint32_t third = 0;
    std::uint32_t fourthExtra = 0;
    const bool doubleElimination = setupType_ == TourneyKind::DoubleElimination;
    // In single elimination a shade tells how many teams are left: yellow 16, light blue 8, green
    // 4, orange 2. Eight teams thus run light blue, green, orange. Double elimination starts one
    // shade earlier, so eight teams run yellow, light blue, green, with orange for the top pair of
    // the fourth column.
    switch (BracketTeams) {
    case 2:
        first = Orange;
        break;
    case 4:
        first = doubleElimination ? LightBlue : Green;
        second = doubleElimination ? Green : Orange;
        third = Orange;
        break;
    case 8:
        first = doubleElimination ? Yellow : LightBlue;
        second = doubleElimination ? LightBlue : Green;
        third = doubleElimination ? Green : Orange;
        fourthExtra = doubleElimination ? Green : 0;
        break;
    // Sixteen teams have no double elimination variant here, in keeping with ShowSetupScreen,
    // which offers that choice for 4 or 8 teams only.
    case 16:
        first = Yellow;
        second = LightBlue;
        third = Green;
        break;
    }
    const auto colour = [](auto& labels, std::size_t from, std::size_t to, std::uint32_t back) {
        for (std::size_t i = from; i < to; ++i) {
            if (back != 0)
                paintLabel(labels[i], back, ButtonText);
            else
                setForeColor(*labels[i], ButtonText);
        }
    };
    // The whole column is coloured whatever the bracket's size, so labels that a smaller bracket
    // does not need get the same shade.
    colour(lblTeam, 0, 16, first);
    colour(lblRound2, 0, 8, second);
    colour(lblRound3, 0, 4, third);
    colour(lblRound4, 0, 2, Orange);
    // Labels 2 and 3 are coloured apart from the top pair, because fourthExtra is 0 in all but the
    // double elimination of eight teams.
    colour(lblRound4, 2, 4, fourthExtra);
    for (auto* series : lblRound1Series)
        paintLabel(series, White, Maroon);
    for (auto* series : lblRound2Series)
        paintLabel(series, White, Maroon);
    for (auto* series : lblRound3Series)
        paintLabel(series, White, Maroon);
    for (auto* series : lblRound4Series)
        paintLabel(series, White, Maroon);
    // Changing lines_ and lineColour_ draws nothing by itself, so the window is asked to paint
    // itself again.
    update();
}

// Brings back the set-up controls and undoes the results colours. The game counts per round,
// lblTeamsSorted, lblFirstRoundDate, Label3, Label4 and cmbNbrTeams, which ShowResultsScreen
// hides, are left as they stand.
void frmTourneySetup::ShowSetupScreen()
{
    setWindowPicture(*this, QStringLiteral("chalkboard_background_full_page.jpg"));
    for (CommandButton* button : {chkFinish, chkModify, chkRestart, chkRemoveAll})
        button->show();
    // Double elimination is offered for 4 or 8 teams, and never in a post season, which either the
    // set-up type or the program flag can signal.
    const bool offerDouble = setupType_ != TourneyKind::PostSeason && (BracketTeams == 4 || BracketTeams == 8)
        && !program_.flags.PostSeasonSetup;
    chkDoubleElimination->setVisible(offerDouble);
    lblDoubleElimination->setVisible(offerDouble);
    Calendar->show();
    lstTeams->show();
    lblDragDropMsg->show();
    chkResults->setText(QStringLiteral("&Tourney Results"));
    for (ReportLinkLabel* link : {lblLeadersBatting, lblLeadersPitching, lblTeamStats, lblLeagueStats, lblGameResults,
             lblInjuryReport, lblGameLogs, lblExportReports})
        link->hide();
    const bool postSeason = program_.flags.PostSeasonSetup;
    setWindowTitle((postSeason ? QStringLiteral("Tarquel PC Baseball Post Season Setup - ")
                               : QStringLiteral("Tarquel PC Baseball Tournament Setup - "))
        + withSeasonWord(program_.season.ActiveSeasonName));
    Label1->setText(SetupInstructions);
    paintLabel(Label1, DarkGreen, White);
    setBackColor(*this, DarkGreen);
    placeBracket(false);
    lineColour_ = White;
    // All rounds get one shade here, whatever the bracket's size, which also replaces the fills
    // that the results face gave them.
    for (auto* team : lblTeam)
        paintLabel(team, LightGreen, ButtonText);
    for (auto* team : lblRound2)
        paintLabel(team, LightGreen, ButtonText);
    for (auto* team : lblRound3)
        paintLabel(team, LightGreen, ButtonText);
    for (auto* team : lblRound4)
        paintLabel(team, LightGreen, ButtonText);
    for (auto* series : lblRound1Series)
        paintLabel(series, DarkGreen, White);
    for (auto* series : lblRound2Series)
        paintLabel(series, DarkGreen, White);
    for (auto* series : lblRound3Series)
        paintLabel(series, DarkGreen, White);
    for (auto* series : lblRound4Series)
        paintLabel(series, DarkGreen, White);
    update();
}

// The columns' places: the results screen's wide columns from the left edge, the set-up screen's
// narrow ones right of the team list. The final column always stands pulled in, as on a 1024 x 768
// screen, so that the window fits one.
void frmTourneySetup::placeBracket(bool results)
{
    // The set-up columns start at 6600 to leave room for the team list; the results columns can
    // start at 480 and be wider.
    const int firstLeft = results ? 480 : 6600;
    const int firstWidth = results ? 3300 : 2100;
    const int width = results ? 3300 : 1860;
    const int connector = 540;
    // Each column begins 15 past the joint where the connectors of the column before it end. On
    // the results face the second starts at 480 + 3300 + 540 + 15 = 4335 and the third at 4335 +
    // 3300 + 555 = 8190.
    const int secondLeft = firstLeft + firstWidth + connector + 15;
    const int thirdLeft = secondLeft + width + connector + 15;
    // The 210 pulls the last column in and is taken off round4Joint too; the two must change
    // together, or the connectors no longer end 15 before the column.
    const int fourthLeft = thirdLeft + width + connector + 15 - 210;
    const auto centred = [](QLabel* label) { label->setAlignment(Qt::AlignCenter); };
    for (std::size_t i = 0; i < 16; ++i)
        lblTeam[i]->setGeometry(designRect(firstLeft, 1440 + 480 * int(i), firstWidth, 255));
    for (std::size_t i = 0; i < 8; ++i) {
        // One series serves two teams, hence steps of 960 against the teams' 480: series 0 at 1680
        // lies between teams 0 and 1 at 1440 and 1920, series 7 at 8400 between teams 14 and 15 at
        // 8160 and 8640.
        lblRound1Series[i]->setGeometry(designRect(firstLeft, 1680 + 960 * int(i), firstWidth, 180));
        centred(lblRound1Series[i]);
        lblRound2[i]->setGeometry(designRect(secondLeft, Round2Tops[i], width, 255));
    }
    for (std::size_t i = 0; i < 4; ++i) {
        lblRound2Series[i]->setGeometry(designRect(secondLeft, Round2SeriesTops[i], width, 180));
        centred(lblRound2Series[i]);
        lblRound3[i]->setGeometry(designRect(thirdLeft, Round3Tops[i], width, 255));
        lblRound4[i]->setGeometry(designRect(fourthLeft, Round4Tops[i], width, 255));
    }
    for (std::size_t i = 0; i < 2; ++i) {
        lblRound3Series[i]->setGeometry(designRect(thirdLeft, Round3SeriesTops[i], width, 180));
        centred(lblRound3Series[i]);
        lblRound4Series[i]->setGeometry(designRect(fourthLeft, Round4SeriesTops[i], width, 180));
        centred(lblRound4Series[i]);
    }
    // Moves a run of lines sideways only: the heights already held in lines_ are kept, so they
    // must have been set before this method runs.
    const auto span = [this](std::size_t from, std::size_t to, int x1, int x2) {
        for (std::size_t i = from; i < to; ++i) {
            QLine& line = lines_[i].twips;
            line.setLine(x1, line.y1(), x2, line.y2());
        }
    };
    const int round2Joint = firstLeft + firstWidth + connector;
    const int round3Joint = secondLeft + width + connector;
    const int round4Joint = thirdLeft + width + connector - 210;
    // The index ranges fix the order of lines_: 8 lines out of the first column, 4 uprights, 4 out
    // of the second, 2 uprights, 2 out of the third and 1 upright, 21 in all. An upright has the
    // same x at both ends.
    span(0, 8, firstLeft + firstWidth, round2Joint);
    span(8, 12, round2Joint, round2Joint);
    span(12, 16, secondLeft + width, round3Joint);
    span(16, 18, round3Joint, round3Joint);
    span(18, 20, thirdLeft + width, round4Joint);
    span(20, 21, round4Joint, round4Joint);
}

// Covers the hidden and unavailable links as well, so it can be called on either face.
void frmTourneySetup::ResetReportLinkColors()
{
    for (ReportLinkLabel* link : {lblTeamStats, lblLeadersBatting, lblLeadersPitching, lblLeagueStats, lblGameResults,
             lblInjuryReport, lblGameLogs, lblExportReports})
        link->resetColour();
}
