// The era window on both roads: from the league organiser (the leagues keep their eras until
// Save) and after a switch of era kind in the league rules (every era cleared first, back to the
// main menu).
#include "settings/rules/windows/frmSetYear.h"
#include "RulesRig.h"

#include "data/schema/CommonSchema.h"
#include "platform/forms/CommandButton.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

// Drives the era window against a season with three leagues and checks which era each one ends up
// with. The loaded rules decide whether year effects or defensive eras are listed, and
// SetYearFromLeagueRules decides the road: when set, opening clears the eras and leaving returns
// to the main menu, otherwise leaving calls the function given to the window. The two counters,
// leaguesReturns and the menu's returns, tell these roads apart. Rows count from 0 and leagues
// from 1, so row 2 belongs to league 3.
struct SetYearTest : ::testing::Test, RulesRig {
    QPointer<frmSetYear> window;
    int leaguesReturns = 0;
    qint32 era1985AL = 0, era9000 = 0;

    SetYearTest()
    {
        SeasonBuilder season(db());
        season.addLeague(1, "American League", "AL");
        season.addLeague(3, "Federal League", "FL");
        era1985AL = qint32(program->CommonDb->scalar("SELECT EraId FROM ZOLTYears WHERE EraName = '1985 AL'").toLong());
        const QString addYear = "INSERT INTO ZOLTYears (EraName, yearID) VALUES (?, ?)";
        // 9000 is the last year offered and 9001 is left out, so the two rows stand on either side
        // of the limit.
        era9000 = insertRow(*program->CommonDb, addYear, {"Year 9000", 9000});
        insertRow(*program->CommonDb, addYear, {"Year 9001", 9001});
        // League 1 gets a listed era, league 3 one that no list offers, and league 4 a number for
        // which the window has no row.
        db().execute("UPDATE Leagues SET EraID = ? WHERE lgIdx = 1", {era1985AL});
        db().execute("UPDATE Leagues SET EraID = 77 WHERE lgIdx = 3");
        db().execute("INSERT INTO Leagues (lgIdx, lgName, EraID) VALUES (4, 'Fourth League', 9)");
    }
    // Runs before the rig's program and menu are destroyed, so the window never outlives what it
    // was built on. If the window is already gone, the pointer is null and the delete does
    // nothing.
    ~SetYearTest() override { delete window.data(); }

    void open()
    {
        window = new frmSetYear(*program, [this] { ++leaguesReturns; });
        window->show();
    }
    QStringList items(int row)
    {
        QStringList texts;
        for (int i = 0; i < window->cmbEra[size_t(row)]->count(); ++i)
            texts << window->cmbEra[size_t(row)]->itemText(i);
        return texts;
    }
    qint32 storedEra(int lgIdx)
    {
        return qint32(db().scalar("SELECT EraID FROM Leagues WHERE lgIdx = ?", {lgIdx}).toLong());
    }
    void choose(int row, int item)
    {
        QComboBox* list = window->cmbEra[size_t(row)];
        // Setting the index does not emit activated, which Qt keeps for a user's choice, so the
        // signal is sent by hand.
        list->setCurrentIndex(item);
        emit list->activated(item);
    }
};

} // namespace

TEST_F(SetYearTest, FromTheOrganiserEachLeagueChoosesAYearEffect)
{
    open();
    EXPECT_TRUE(window->windowTitle().startsWith("Tarquel PC Baseball - Choose Year Effects:  Rules 1985 Season"));
    EXPECT_TRUE(closeMenuRemoved(window));
    EXPECT_TRUE(window->cmbEra[0]->isVisible());
    EXPECT_FALSE(window->cmbEra[1]->isVisible()) << "no league 2: its row stays hidden";
    EXPECT_FALSE(window->lblEra[1]->isVisible());
    EXPECT_TRUE(window->cmbEra[2]->isVisible());
    EXPECT_GT(window->cmbEra[2]->y(), window->cmbEra[1]->y()) << "league 3 keeps its own row";
    EXPECT_EQ(window->lblEra[0]->text(), "Select Year Effects for:  American League");
    EXPECT_EQ(window->lblEra[2]->text(), "Select Year Effects for:  Federal League");
    // The leading space sorts " 1985 Combined" ahead of "1985 AL" within the same year.
    EXPECT_EQ(items(0), QStringList({"All Seasons Average", " 1985 Combined", "1985 AL", "1985 NL", "Year 9000"}))
        << "by year, then name; years above 9000 are not offered";
    EXPECT_EQ(window->cmbEra[0]->currentText(), "1985 AL");
    EXPECT_EQ(window->cmbEra[2]->currentIndex(), -1) << "a stored era that is not listed shows no selection";

    QTest::mouseClick(window->cmdSave, Qt::LeftButton);
    EXPECT_EQ(storedEra(1), era1985AL) << "an untouched league keeps its listed era";
    EXPECT_EQ(storedEra(3), 0) << "a league without a selection is stored with 0";
    EXPECT_EQ(storedEra(4), 9) << "a league numbered outside 1 to 3 is neither shown nor written";
    EXPECT_EQ(leaguesReturns, 1);
    EXPECT_EQ(menu.returns, 0);
    // A closed window may be deleted at once or only hidden until its deletion runs; both count as
    // closed.
    EXPECT_TRUE(window.isNull() || !window->isVisible());

    // This takes the listed era away from league 1 too, which the last check of this test needs.
    db().execute("UPDATE Leagues SET EraID = 77");
    open();
    // Item 4 is "Year 9000". chosenEra takes the league number, not the row.
    choose(2, 4);
    EXPECT_EQ(window->chosenEra(3), era9000);
    QTest::mouseClick(window->cmdCancel, Qt::LeftButton);
    EXPECT_EQ(storedEra(3), 77) << "Cancel writes nothing";
    open();
    choose(2, 4);
    QTest::mouseClick(window->cmdSave, Qt::LeftButton);
    EXPECT_EQ(storedEra(3), era9000);
    EXPECT_EQ(storedEra(1), 0) << "an era not listed and not chosen is stored with 0, also on a second showing";
}

TEST_F(SetYearTest, AfterASwitchToDefensiveErasEveryLeagueChoosesAgain)
{
    program->CommonDb->createTable(defensiveErasTable());
    // The ids are neither sorted nor unique, so the list can only match if it keeps the stored
    // order and both entries with id 4. The first element is written as a pair to fix the type for
    // the braces after it.
    for (const auto& [id, name] : {std::pair{4, "Dead Ball"}, {2, "Live Ball"}, {4, "Dead Ball again"}})
        insertRow(*program->CommonDb, "INSERT INTO DefensiveEras (EraID, EraName) VALUES (?, ?)", {id, name});
    program->rules.DefChartEraID = 1;
    program->flags.SetYearFromLeagueRules = true;
    // Era 4 is on the list, so without the clearing on opening the leagues would show a selection.
    db().execute("UPDATE Leagues SET EraID = 4");

    open();
    EXPECT_EQ(window->windowTitle(), "Set Defensive Era: Rules 1985 Season");
    EXPECT_EQ(window->Label2->text(), "Select a Defensive Era for leagues(s), then Click Save.");
    EXPECT_EQ(window->lblEra[0]->text(), "Select Defensive Era for:  American League");
    EXPECT_EQ(items(0), QStringList({"Dead Ball", "Live Ball", "Dead Ball again"})) << "in stored order";
    EXPECT_EQ(storedEra(1), 0) << "cleared as the window opened";
    EXPECT_EQ(storedEra(3), 0);
    EXPECT_EQ(window->cmbEra[0]->currentIndex(), -1);

    QTest::mouseClick(window->cmdCancel, Qt::LeftButton);
    EXPECT_EQ(storedEra(1), 0) << "Cancel leaves every league without an era";
    EXPECT_FALSE(program->flags.SetYearFromLeagueRules);
    EXPECT_EQ(menu.returns, 1) << "back to the main menu";
    EXPECT_EQ(leaguesReturns, 0);

    // The same stored era as before, now without the flag: this time it is kept and shown.
    db().execute("UPDATE Leagues SET EraID = 4");
    program->flags.SetYearFromLeagueRules = false;
    open();
    EXPECT_EQ(window->cmbEra[0]->currentText(), "Dead Ball again") << "of two matching eras the later is chosen";
    // Item 1 is "Live Ball" with id 2, and the id is what gets stored below.
    choose(2, 1);
    QTest::mouseClick(window->cmdSave, Qt::LeftButton);
    EXPECT_EQ(storedEra(1), 4);
    EXPECT_EQ(storedEra(3), 2);
    EXPECT_EQ(leaguesReturns, 1);
}
