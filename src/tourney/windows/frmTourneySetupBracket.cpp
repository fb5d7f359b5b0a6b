// What the tournament window's bracket shows: the labels of the bracket of its team count and
// kind, the teams and results of a stored tournament, and on the results screen the standing of
// every series that has begun.
#include "tourney/windows/frmTourneySetup.h"

#include "program/Program.h"
#include "tourney/TourneyBracket.h"
#include "tourney/TourneyMode.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

namespace {

template <std::size_t N> void showTexts(const std::array<ElidingLabel*, N>& labels, const std::array<QString, N>& texts)
{
    for (std::size_t i = 0; i < N; ++i)
        if (!texts[i].isEmpty()) {
            labels[i]->setWholeText(texts[i]);
            labels[i]->show();
        }
}

} // namespace

void frmTourneySetup::ShowBracket()
{
    setDoubleElimination(setupType_ == TourneyKind::DoubleElimination);
    for (auto* label : lblTeam)
        label->hide();
    for (auto* label : lblRound1Series)
        label->hide();
    for (auto* label : lblRound2)
        label->hide();
    for (auto* label : lblRound2Series)
        label->hide();
    for (auto* label : lblRound3)
        label->hide();
    for (auto* label : lblRound3Series)
        label->hide();
    for (auto* label : lblRound4)
        label->hide();
    for (auto* label : lblRound4Series)
        label->hide();
    for (std::size_t round = 0; round < 4; ++round) {
        lblNbrGames[round]->hide();
        cmbNbrGames[round]->hide();
    }

    const bool stored = program_.rules.TourneyMode != 0 && !modifying_;
    BracketModel model = tourneyBracket(list_, BracketTeams, chkDoubleElimination->isChecked(), stored);
    if (ResultsView && model.teamCount != 0 && showSeriesStatus(seasonDatabase(program_), model) > 0) {
        // A series whose visitors the tournament's teams do not hold once keeps its caption.
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(QStringLiteral("Team data error - contact Tarquel"), MsgButtons::OKOnly,
            MsgIcon::Exclamation, QStringLiteral("Tournament Setup"));
    }
    showBracketModel(model);
    showLines();

    if (!ResultsView) {
        for (int round = 0; round < BracketRounds && round < 4; ++round) {
            lblNbrGames[std::size_t(round)]->show();
            cmbNbrGames[std::size_t(round)]->show();
        }
        // A stored tournament shows the day its first round starts, which Modify would otherwise
        // move to the day offered to a new one.
        const QSignalBlocker quiet(Calendar);
        if (storedFirstRound_)
            Calendar->setSelectedDate(*storedFirstRound_);
        else
            Calendar->setSelectedDate(program_.flags.PostSeasonSetup && links_.postSeasonStart.isValid()
                    ? links_.postSeasonStart
                    : QDate::currentDate());
        // The month button takes the width of the new month's name now, not at the next turn of
        // the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    update();
}

void frmTourneySetup::showBracketModel(const BracketModel& model)
{
    shown_ = model;
    // The window names the final's feeds in the order of their series: the winners' bracket's
    // winner above the losers' bracket's.
    if (model.teamCount == 8 && model.doubleElimination)
        std::swap(shown_.round4[0], shown_.round4[1]);
    if (model.teamCount == 0)
        return;
    showTexts(lblTeam, shown_.teams);
    for (int i = 0; i < model.teamCount && i < 16; ++i)
        lblTeam[std::size_t(i)]->show();
    showTexts(lblRound1Series, shown_.round1Series);
    showTexts(lblRound2, shown_.round2);
    showTexts(lblRound2Series, shown_.round2Series);
    showTexts(lblRound3, shown_.round3);
    showTexts(lblRound3Series, shown_.round3Series);
    showTexts(lblRound4, shown_.round4);
    showTexts(lblRound4Series, shown_.round4Series);
}

// The connectors of the bracket in view.
void frmTourneySetup::showLines()
{
    for (BracketLine& line : lines_)
        line.shown = false;
    const bool doubleElimination = chkDoubleElimination->isChecked();
    const int teams = BracketTeams;
    const bool fourDouble = teams == 4 && doubleElimination;
    const bool eightDouble = teams == 8 && doubleElimination;
    const auto show = [this](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            lines_[i].shown = true;
    };
    if (teams == 4 || teams == 8 || teams == 16) {
        show(0, 2);
        show(8, 9);
    }
    if (fourDouble || teams == 8 || teams == 16) {
        show(2, 4);
        show(9, 10);
        show(12, 14);
        show(16, 17);
    }
    if (eightDouble || teams == 16) {
        show(4, 8);
        show(10, 12);
        show(14, 16);
        show(17, 18);
        show(18, 21);
    }
}
