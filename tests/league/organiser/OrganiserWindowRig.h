// An active season with a few teams, a Program over it with a recording main menu, and the
// league organiser opened on it, for the organiser's window tests.
#pragma once

#include "league/organiser/windows/DivisionList.h"
#include "league/organiser/windows/frmLeagues.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/ShownWindow.h"
#include "support/TestDataFolder.h"

#include "data/SeasonActivation.h"
#include "platform/forms/CommandButton.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

// Opens the real organiser window on a small season and drives it with simulated mouse and
// keyboard events, while message boxes, sounds and file dialogs go to recording fakes in the data
// folder. The constructor fills the database but does not activate the season, so a test can still
// change rows before it calls open. The helpers then read the window's lists, and placeOf reads
// the database, which lets a test tell an unsaved move from a saved one. Windows left open are
// deleted before the members they use.
class OrganiserWindowTest : public ::testing::Test {
protected:
    OrganiserWindowTest()
        : db(Database::open(folder.addSeason(QStringLiteral("Test 1985"), true)))
        , season(*db)
    {
        program->mainMenu = &menu;
        season.addLeague(1, "American League", "AL");
        season.addLeague(2, "National League", "NL");
        // Divisions 1 and 2 belong to league 1, 5 and 7 to league 2. The numbers between are left
        // without a name, which the test of unnamed divisions uses by dropping a team on 6.
        season.addDivision(1, "East", 1);
        season.addDivision(2, "West", 1);
        season.addDivision(5, "East", 2);
        season.addDivision(7, "Central", 2);
        bos = season.addTeam("BOS", "Boston Red Sox", {{"divIdx", 1}, {"lgIdx", 1}});
        cal = season.addTeam("CAL", "California Angels", {{"divIdx", 2}, {"lgIdx", 1}});
        atl = season.addTeam("ATL", "Atlanta Braves", {{"divIdx", 5}, {"lgIdx", 2}});
        // Both players start in league 1, so that a move of CAL to league 2 has player rows to
        // take along.
        season.addBatter("CAL", "Rod Carew", {{"lgIdx", 1}});
        season.addPitcher("CAL", "Mike Witt", {{"lgIdx", 1}});
    }
    ~OrganiserWindowTest() override
    {
        // Deleting one window can take others in the list with it. A QPointer turns null then, and
        // deleting null does nothing, where a plain pointer would be deleted twice.
        QList<QPointer<QWidget>> windows;
        for (QWidget* shown : QApplication::topLevelWidgets())
            windows << shown;
        for (const auto& shown : windows)
            delete shown.data();
    }

    frmLeagues& open(OrganiserLinks links = {})
    {
        // Skipped when the test has activated the season itself, so settings it changed after that
        // stay in force.
        if (!program->season.SeasonDbOpen)
            CheckActiveSeason(*program);
        window = new frmLeagues(*program, std::move(links));
        window->show();
        return *window;
    }
    template <typename T> T* control(const QString& name)
    {
        // The expectation names the missing control but does not end the test, so the caller still
        // receives null.
        T* found = window->findChild<T*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    // Divisions count from 1 and lstDiv from 0.
    DivisionList* list(int divIdx) { return window->lstDiv[divIdx - 1]; }
    QStringList items(int divIdx)
    {
        QStringList texts;
        for (int row = 0; row < list(divIdx)->count(); ++row)
            texts << list(divIdx)->item(row)->text();
        return texts;
    }
    QPoint itemPoint(int divIdx, int row) { return list(divIdx)->visualItemRect(list(divIdx)->item(row)).center(); }
    // Presses on a team and releases the button over another list. The release goes to the list
    // that was pressed, which holds the mouse, at the point over the other list.
    void drag(int fromDiv, int row, int toDiv)
    {
        QWidget* source = list(fromDiv)->viewport();
        QWidget* target = list(toDiv)->viewport();
        QTest::mousePress(source, Qt::LeftButton, {}, itemPoint(fromDiv, row));
        QTest::mouseRelease(
            source, Qt::LeftButton, {}, source->mapFromGlobal(target->mapToGlobal(target->rect().center())));
    }
    void click(int divIdx, int row)
    {
        QTest::mouseClick(list(divIdx)->viewport(), Qt::LeftButton, {}, itemPoint(divIdx, row));
    }
    // A plain window that records its opening.
    OrganiserWindowFactory recordingWindow(const QString& name)
    {
        // The factory writes to this fixture's opened and openedFrom, so it must not be called
        // after the fixture is gone. openedFrom lets a test send the person back with
        // returnToOrganiser.
        return [this, name](Program&, LeagueOrganiser& organiser) {
            opened << name;
            openedFrom = &organiser;
            auto* shown = new QWidget;
            shown->setObjectName(name);
            shown->setAttribute(Qt::WA_DeleteOnClose);
            return shown;
        };
    }
    // Grows over the whole test and is not cleared between clicks, so back() is the latest box and
    // size() counts from the start.
    const std::vector<MessageBoxRequest>& messages() const { return folder.fakes.messages->shown; }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto& message : messages())
            texts << message.text;
        return texts;
    }
    // Division and league as saved, such as "2/1" for CAL at the start; an empty text means the
    // team has no row.
    QString placeOf(const QString& teamId)
    {
        auto rs = db->openRecordset("SELECT divIdx, lgIdx FROM ZOLTTeams WHERE teamID = ?", {teamId});
        return rs.eof() ? QString() : rs["divIdx"].toText() + "/" + rs["lgIdx"].toText();
    }

    // Comes first because program and db are made from it, and season in turn works on db. The
    // reverse order of destruction keeps the folder until the last.
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    RecordingMainMenu menu;
    std::unique_ptr<Database> db;
    SeasonBuilder season;
    QPointer<frmLeagues> window;
    QStringList opened;
    LeagueOrganiser* openedFrom = nullptr;
    qint32 bos = 0, cal = 0, atl = 0;
};
