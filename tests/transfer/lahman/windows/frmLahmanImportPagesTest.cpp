// The Lahman import's pages one by one: moving clubs, clubs that would share an ID, the options
// page's checks and its override question, and the finish page's checks.
#include "WizardRig.h"

#include "transfer/lahman/import/FinishOptions.h"
#include "transfer/lahman/import/ImportOptions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollArea>
#include <QScrollBar>

// Takes the wizard's pages one at a time, each test walking from the menu only as far as the page
// it looks at and checking what that page shows, refuses and hands on. The message fake keeps the
// boxes shown, so the tests clear it or count from a known size before the click they check. Where
// a refusal has several forms, a table of entries and expected answers is run through one loop
// that also checks the focus and that the page stays open. An answer to a question must be queued
// before the click that asks it.
TEST_F(WizardTest, ClubsMoveBetweenTheListsWithTheirSoundsAndCount)
{
    // Sounds are switched on and given two different names, so the names recorded later tell a
    // drop from a removal. The files themselves are not made, as the fake only records what it is
    // asked to play.
    program->settings.MiscSounds = -1;
    program->settings.LeagueOrgDropSound = folder.path() + "/drop.wav";
    program->settings.LineupRemoveSound = folder.path() + "/remove.wav";
    chooseLahmanFile(lahman1985Folder() + "/Teams.csv");
    auto* page = shown<frmLahmanImport2>("frmLahmanImport2");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->lblTeamCount->text(), "");

    chooseClubs(page, {"Boston Red Sox"});
    EXPECT_EQ(page->lblTeamCount->text(), "1 team for import");
    chooseClubs(page, {"Atlanta Braves"});
    EXPECT_EQ(page->lblTeamCount->text(), "2 teams for import");
    // Atlanta was dropped second but stands first: the list keeps its own order, not the order of
    // the drops.
    EXPECT_EQ(lines(page->lstDroppedItems),
        QStringList({"1985 Atlanta Braves (ATL - NL)     Wins: 66   Losses: 96",
            "1985 Boston Red Sox (BOS - AL)     Wins: 81   Losses: 81"}));
    EXPECT_EQ(page->lstTeams->count(), 24);

    // A drop on the list a line came from changes nothing.
    drag(page->lstDroppedItems, 0, page->lstDroppedItems);
    EXPECT_EQ(page->lstDroppedItems->count(), 2);
    // Row 0 is Atlanta; once it has left, Boston moves up, so the same row serves for the second
    // removal.
    drag(page->lstDroppedItems, 0, page->lstTeams);
    EXPECT_EQ(page->lblTeamCount->text(), "1 team for import");
    EXPECT_TRUE(lines(page->lstTeams).contains("1985 Atlanta Braves (ATL - NL)     Wins: 66   Losses: 96"));
    drag(page->lstDroppedItems, 0, page->lstTeams);
    EXPECT_EQ(page->lblTeamCount->text(), "");

    // Five drags were made but four sounds are expected: the drop on the list the line came from
    // is silent.
    QStringList sounds;
    for (const auto& played : fakes.sound->played)
        sounds << QFileInfo(played.path).fileName();
    EXPECT_EQ(sounds, QStringList({"drop.wav", "drop.wav", "remove.wav", "remove.wav"}));

    // Both clubs have gone back, so Next meets an empty list and must refuse.
    page->cmdNext->click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "There are no teams selected for Import");
    EXPECT_EQ(messages()[0].title, "Import Stats from Lahman Database");
    EXPECT_EQ(messages()[0].colors, schemeColors(DialogScheme::Warning));
    EXPECT_TRUE(page->isVisible());
}

// The counts follow one set of 26 clubs through three drags: 4 over, 1 back, then the 23 left
// over, which makes 26 again.
TEST_F(WizardTest, SeveralClubsOrAllOfThemMoveInOneDrag)
{
    chooseLahmanFile(lahman1985Folder() + "/Teams.csv");
    auto* page = shown<frmLahmanImport2>("frmLahmanImport2");
    ASSERT_TRUE(page);
    TeamDragList* teams = page->lstTeams;
    // Presses and lets go on the same line, so it only changes the selection, unlike drag, which
    // lets go over the other list.
    const auto click = [](TeamDragList* list, int row, Qt::KeyboardModifiers keys) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, list->visualItemRect(list->item(row)).center());
    };

    // A range with Shift, one more with Ctrl: the drag from any of them carries the four.
    click(teams, 0, {});
    click(teams, 2, Qt::ShiftModifier);
    click(teams, 5, Qt::ControlModifier);
    // The texts are read before the drag, because afterwards the same rows hold other clubs.
    const QStringList chosen
        = {teams->item(0)->text(), teams->item(1)->text(), teams->item(2)->text(), teams->item(5)->text()};
    // The press lands on row 1, inside the selection, and must not reduce it to that line: rows 0,
    // 1, 2 and 5 all move, and 26 - 4 = 22 stay.
    drag(teams, 1, page->lstDroppedItems);
    EXPECT_EQ(lines(page->lstDroppedItems), chosen);
    EXPECT_EQ(teams->count(), 22);
    EXPECT_EQ(page->lblTeamCount->text(), "4 teams for import");

    // A click on one line of a selection leaves it alone selected.
    page->lstDroppedItems->selectAll();
    // A click that ends on the same line does reduce the selection, so the drag after it carries
    // one club and 3 stay. Together with the drag above, this means a press on a selected line
    // must wait for the release before it deselects the others.
    click(page->lstDroppedItems, 3, {});
    EXPECT_EQ(page->lstDroppedItems->selectedItems().size(), 1);
    drag(page->lstDroppedItems, 3, teams);
    EXPECT_EQ(page->lblTeamCount->text(), "3 teams for import");

    // Ctrl+A takes every club at once.
    teams->setFocus();
    QTest::keyClick(teams, Qt::Key_A, Qt::ControlModifier);
    // Row 10 is just one of the selected lines; any of them would carry all 23.
    drag(teams, 10, page->lstDroppedItems);
    EXPECT_EQ(teams->count(), 0);
    EXPECT_EQ(page->lblTeamCount->text(), "26 teams for import");
    // The size alone would not notice one club twice and another lost. Sorting puts equal entries
    // side by side, which is where adjacent_find looks for them.
    std::vector<int> entries = page->droppedEntries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries.size(), 26u);
    EXPECT_EQ(std::adjacent_find(entries.begin(), entries.end()), entries.end()) << "each club once";
}

// Checks the layout by measuring: each line against the width of its list, and each page's text of
// clubs against the height it needs when wrapped.
TEST_F(WizardTest, EveryClubReadsWholeOnEveryPage)
{
    chooseLahmanFile(lahman1985Folder() + "/Teams.csv");
    auto* page = shown<frmLahmanImport2>("frmLahmanImport2");
    ASSERT_TRUE(page);
    for (TeamDragList* list : {page->lstTeams, page->lstDroppedItems})
        EXPECT_EQ(list->width(), page->lstTeams->width());
    // The text is measured in the list's own font and must leave 8 pixels of the visible width
    // free, so a longer club name or a wider font shows up here.
    for (int row = 0; row < page->lstTeams->count(); ++row)
        EXPECT_LE(page->lstTeams->fontMetrics().horizontalAdvance(page->lstTeams->item(row)->text()),
            page->lstTeams->viewport()->width() - 8)
            << page->lstTeams->item(row)->text().toStdString();
    page->lstTeams->selectAll();
    drag(page->lstTeams, 0, page->lstDroppedItems);
    page->cmdNext->click();
    auto* options = shown<frmLahmanImport3>("frmLahmanImport3");
    ASSERT_TRUE(options);
    options->txtLeagueName->setText("1985");
    // The 26 clubs are more than the place holds: the list scrolls there, all of it laid out.
    const QLabel* clubs = options->lblTeams;
    // heightForWidth gives the height the wrapped text needs at the label's present width; a lower
    // label would cut off its last lines.
    EXPECT_GE(clubs->height(), clubs->heightForWidth(clubs->width()));
    EXPECT_TRUE(clubs->text().contains("1985 Toronto Blue Jays"));
    // A scroll area keeps its widget inside a viewport, so the label's parent is the viewport and
    // the area is one step further up.
    const auto* scroller = qobject_cast<const QScrollArea*>(clubs->parentWidget()->parentWidget());
    ASSERT_TRUE(scroller);
    // A maximum above 0 means there is something to scroll to; at 0 the content would fit, and the
    // test would not reach the case it is for.
    EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
    options->cmdNext->click();
    auto* confirm = shown<frmLahmanImport4>("frmLahmanImport4");
    ASSERT_TRUE(confirm);
    EXPECT_GE(confirm->lblTeams->height(), confirm->lblTeams->heightForWidth(confirm->lblTeams->width()));
}

// In a data folder deep in the disk's folders the options page refuses a name that would put the
// season's database past the length the database engine opens, before the import is asked for.
TEST_F(WizardTest, TheOptionsPageRefusesANameTooLongForADeepDataFolder)
{
    chooseLahmanFile(lahman1985Folder() + "/Teams.csv");
    auto* page = shown<frmLahmanImport2>("frmLahmanImport2");
    ASSERT_TRUE(page);
    page->lstTeams->selectAll();
    drag(page->lstTeams, 0, page->lstDroppedItems);
    page->cmdNext->click();
    auto* options = shown<frmLahmanImport3>("frmLahmanImport3");
    ASSERT_TRUE(options);
    program->app.DataPath = "/" + QString(420, QLatin1Char('d')); // the check reads the path alone
    // Twenty characters are as many as the box takes, but this one needs 3 bytes in UTF-8, so the
    // name is 60 bytes long. A check that counted characters would see only 20.
    const QString name(20, QChar(0x5B57));
    options->txtLeagueName->setText(name);
    // The count is taken just before Next, so the check asks for exactly one more message,
    // whatever came earlier.
    const size_t before = messages().size();
    options->cmdNext->click();
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_TRUE(messages().back().text.startsWith(QString("\"%1\" is too long a Season Name").arg(name)))
        << messages().back().text.toStdString();
    EXPECT_EQ(messages().back().title, " Import Stats from Lahman Database");
    EXPECT_TRUE(options->isVisible());
    EXPECT_FALSE(shown<frmLahmanImport4>("frmLahmanImport4"));
    // Only the check was to see the made-up path; what runs afterwards, the end of the fixture
    // included, gets the real folder back.
    program->app.DataPath = folder.path();
}

// Builds a folder in which two clubs share the ID NYA, then goes through the dialog that must
// separate them before the options page may open.
TEST_F(WizardTest, TwoClubsWithOneIdGetNewIdsBeforeTheOptionsPage)
{
    // The 1985 files with a 1984 Yankees row besides the 1985 one.
    const QString lahman = folder.path() + "/lahman";
    QDir().mkpath(lahman);
    // The files are copied because Teams.csv is changed below, and the originals serve the other
    // tests.
    for (const QString& file : QDir(lahman1985Folder()).entryList({"*.csv"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(lahman1985Folder() + "/" + file, lahman + "/" + file));
    QFile teamsFile(lahman + "/Teams.csv");
    ASSERT_TRUE(teamsFile.open(QIODevice::ReadWrite));
    const QByteArray content = teamsFile.readAll();
    // The line break in front of the pattern ties the match to the start of a row, and the + 1
    // steps over it to the row's first character.
    const int start = content.indexOf("\n1985,AL,NYA,") + 1;
    // The + 1 takes the row's line break along. With the row starting at 100 and its break at 250,
    // 250 - 100 + 1 = 151 characters are copied.
    QByteArray yankees = content.mid(start, content.indexOf('\n', start) - start + 1);
    // Only the year changes, so the 1984 club keeps the wins and losses of 1985, which the line
    // checked near the end shows.
    yankees.replace(0, 4, "1984");
    // Reading the whole file has left the position at its end, so this appends the row and
    // overwrites nothing.
    teamsFile.write(yankees);
    // Closing writes out what is still buffered; the import opens the file by its path right
    // after.
    teamsFile.close();

    chooseLahmanFile(lahman + "/Teams.csv");
    auto* page = shown<frmLahmanImport2>("frmLahmanImport2");
    ASSERT_TRUE(page);
    // The Yankees are named with their year because chooseClubs wants exactly one line for each
    // text, and the name alone would find two.
    chooseClubs(page, {"1985 New York Yankees", "1984 New York Yankees", "Boston Red Sox"});
    page->cmdNext->click();
    auto* dialog = shown<frmLahmanImportDupeID>("frmLahmanImportDupeID");
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(page->isEnabled());
    // The lines in list order: the 1984 club comes first.
    EXPECT_EQ(dialog->lblDupeID1->text(), "1984 New York Yankees");
    EXPECT_EQ(dialog->lblDupeID2->text(), "1985 New York Yankees");
    EXPECT_EQ(dialog->txtTeamID1->text(), "NYA");
    EXPECT_EQ(dialog->txtTeamID2->text(), "NYA");

    // Each box is checked in turn; the messages keep the system's colours.
    const struct {
        const char* id1;
        const char* id2;
        const char* message;
        const char* title;
        const char* focus;
    } refused[] = {
        {"", "", "Please specify Team ID.", "Create Season from Lahman Database", "txtTeamID1"},
        {"999", "NY4", "Invalid Team ID.", "Add Team to Season", "txtTeamID1"},
        {"NYA", "", "Please specify Team ID.", "Create Season from Lahman Database", "txtTeamID2"},
        {"NYA", "f/a", "Invalid Team ID.", "Add Team to Season", "txtTeamID2"},
    };
    // The first box is judged before the second: with both empty the complaint is about the first,
    // and the second is reached only once the first holds NYA. The two complaints come under
    // different titles.
    for (const auto& r : refused) {
        fakes.messages->shown.clear();
        dialog->txtTeamID1->setText(r.id1);
        dialog->txtTeamID2->setText(r.id2);
        dialog->cmdOkay->click();
        ASSERT_EQ(messages().size(), 1u) << r.message;
        EXPECT_EQ(messages()[0].text, r.message);
        EXPECT_EQ(messages()[0].title, r.title);
        EXPECT_EQ(messages()[0].colors, DialogColors{});
        // The focus must land in the box that was refused, which for the last two rows is the
        // second one.
        EXPECT_EQ(focusedIn(dialog), r.focus);
        EXPECT_TRUE(dialog->isVisible());
    }

    // An unchanged pair passes the dialog, and the next Next asks again.
    dialog->txtTeamID1->setText("NYA");
    dialog->txtTeamID2->setText("NYA");
    dialog->cmdOkay->click();
    EXPECT_TRUE(page->isEnabled());
    // The dialog judges each ID by itself and does not compare them. The team page looks for equal
    // IDs on each Next, so the unchanged pair brings the dialog up again.
    page->cmdNext->click();
    dialog = shown<frmLahmanImportDupeID>("frmLahmanImportDupeID");
    ASSERT_TRUE(dialog);
    // An ID copied from a spreadsheet's cell comes with the cell's line end.
    QGuiApplication::clipboard()->setText("N4\n");
    dialog->txtTeamID1->selectAll();
    dialog->txtTeamID1->paste();
    // The line end becomes a space instead of being lost or splitting the entry, so "N4" and its
    // line end still fill 3 characters.
    EXPECT_EQ(dialog->txtTeamID1->text(), "N4 ");
    dialog->txtTeamID1->setText("NY4");
    dialog->cmdOkay->click();
    // NY4 and NYA are both valid and now differ, so the dialog closes, and the next Next goes
    // straight to the options page.
    EXPECT_FALSE(shown<frmLahmanImportDupeID>("frmLahmanImportDupeID"));
    EXPECT_TRUE(lines(page->lstDroppedItems).contains("1984 New York Yankees (NY4 - AL)     Wins: 97   Losses: 64"));
    EXPECT_EQ(page->lblTeamCount->text(), "3 teams for import");

    page->cmdNext->click();
    auto* options = shown<frmLahmanImport3>("frmLahmanImport3");
    ASSERT_TRUE(options);
    EXPECT_EQ(options->lblSelected->text(), "Selected Teams: ");
}

// Goes through the refused entries, then the question asked when the season's name is taken, and
// last the way back, where the pages must keep what was entered.
TEST_F(WizardTest, TheOptionsPageChecksItsEntriesAndAsksBeforeOverridingASeason)
{
    chooseLahmanFile(lahman1985Folder() + "/Teams.csv");
    auto* teams = shown<frmLahmanImport2>("frmLahmanImport2");
    ASSERT_TRUE(teams);
    chooseClubs(teams, {"Boston Red Sox", "Atlanta Braves"});
    teams->cmdNext->click();
    auto* page = shown<frmLahmanImport3>("frmLahmanImport3");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->txtLeagueName->text(), "League1");
    EXPECT_EQ(page->txtLeagueName->maxLength(), 20);
    // Each club is followed by a comma and a space, the last one too, so the text ends with them.
    EXPECT_EQ(page->lblTeams->text(), "1985 Atlanta Braves, 1985 Boston Red Sox, ");

    const struct {
        const char* name;
        const char* minIP;
        const char* message;
        const char* focus;
    } refused[] = {
        {"", "30", "Please specify a Season Name", "txtLeagueName"},
        {"   ", "30", "Please specify a Season Name", "txtLeagueName"},
        {"a/b", "30",
            "\"a/b\" cannot be a Season Name: the season's folder takes its name, so it cannot hold / or \\ or a "
            "control character, nor be \".\", \"..\" or \"Import\".",
            "txtLeagueName"},
        {"1985", "3x", "Invalid Min IP Filter", "txtMinIP"},
    };
    // Both boxes are set on each pass, so a row does not inherit an entry from the one before. In
    // the last row the name is valid, and only then is the filter the entry refused.
    for (const auto& r : refused) {
        fakes.messages->shown.clear();
        page->txtLeagueName->setText(r.name);
        page->txtMinIP->setText(r.minIP);
        page->cmdNext->click();
        ASSERT_EQ(messages().size(), 1u) << r.message;
        EXPECT_EQ(messages()[0].text, r.message);
        // The refusals carry a title that begins with a space, while the override question further
        // down has the same words without it.
        EXPECT_EQ(messages()[0].title, " Import Stats from Lahman Database");
        EXPECT_EQ(focusedIn(page), r.focus);
        EXPECT_TRUE(page->isVisible());
    }

    // The active season's name in another case, or with a dot at its end (on a disk formatted FAT
    // the same folder): the override question; No stays.
    fakes.messages->shown.clear();
    page->txtLeagueName->setText("Old Season.");
    // The table's last row left "3x" in this box. It has to be made valid, or the page would
    // refuse the filter before it asks about the name.
    page->txtMinIP->setText("0");
    // The box opens and is answered inside the click, so the answer must be waiting before it.
    fakes.messages->answerNext(MsgAnswer::No);
    page->cmdNext->click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].text.startsWith("Data already exists for Season Name specified.\n"));
    EXPECT_TRUE(page->isVisible());
    fakes.messages->shown.clear();
    page->txtLeagueName->setText("old season");
    page->txtMinIP->setText("0");
    // Ticked here so that the confirmation page and, after going back, this page can show that it
    // was kept.
    page->chkFreeAgents->setChecked(true);
    fakes.messages->answerNext(MsgAnswer::No);
    page->cmdNext->click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].text.startsWith("Data already exists for Season Name specified.\n"));
    EXPECT_EQ(messages()[0].title, "Import Stats from Lahman Database");
    EXPECT_EQ(messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages()[0].colors, schemeColors(DialogScheme::ChartQuestion));
    EXPECT_TRUE(page->isVisible());
    // After No the focus goes to the name, the entry that has to change.
    EXPECT_EQ(focusedIn(page), "txtLeagueName");

    // Nothing has been retyped since the No, so the same question comes again, and this time Yes
    // lets the page go on.
    fakes.messages->answerNext(MsgAnswer::Yes);
    page->cmdNext->click();
    auto* confirm = shown<frmLahmanImport4>("frmLahmanImport4");
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->lblLeagueName->text(), "Season Name: old season");
    // A filter of 0 reads as "None"; the at-bat filter was not touched and shows the page's own
    // 50.
    EXPECT_EQ(confirm->lblIPFilter->text(), "Min IP Filter: None");
    EXPECT_EQ(confirm->lblABFilter->text(), "Min AB Filter: 50");
    EXPECT_EQ(confirm->lblFreeAgents->text(), "Make Players Free Agents: Yes");

    // Back to the first page: a club taken out is no longer among those chosen.
    confirm->cmdPrev->click();
    // The same window must come back, not a new one with equal text: compared by pointer, and the
    // pointers are used again below.
    ASSERT_EQ(shown<frmLahmanImport3>("frmLahmanImport3"), page);
    EXPECT_EQ(page->txtLeagueName->text(), "old season");
    page->cmdPrev->click();
    ASSERT_EQ(shown<frmLahmanImport2>("frmLahmanImport2"), teams);
    // Row 0 is Atlanta, since the list is in order, so Boston is the club that remains.
    drag(teams->lstDroppedItems, 0, teams->lstTeams);
    teams->cmdNext->click();
    // The options page was made earlier with two clubs, so its text must be set anew on each Next,
    // while the ticked box keeps its state.
    EXPECT_EQ(page->lblTeams->text(), "1985 Boston Red Sox, ");
    EXPECT_TRUE(page->chkFreeAgents->isChecked());
}

// Presses Finish again and again with one more entry made right each time, so the checks are met
// in their order: year effect, lineup type, then the batter factor. Only the last press may run
// the generators.
TEST_F(WizardTest, TheFinishPageChecksItsOptionsBeforeItRuns)
{
    recordGenerators();
    frmLahmanImport4* confirm = toConfirmationPage({"Boston Red Sox", "Atlanta Braves"}, "Two Clubs");
    ASSERT_TRUE(confirm);
    confirm->cmdImport->click();
    auto* page = shown<frmLahmanImport5>("frmLahmanImport5");
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->txtPAFactor->text().isEmpty());
    EXPECT_EQ(page->txtLHBvsLHP->text(), "-0.125");
    EXPECT_EQ(page->txtRHBvsLHP->text(), "0.065");
    EXPECT_EQ(page->txtPitcherOut->text(), "1");
    EXPECT_TRUE(page->chkRetro->isHidden());
    EXPECT_EQ(page->cmbEra[0]->currentText(), "Select Year Effect");

    // Nothing is chosen yet, and the first of the open points, the year effect, is the one
    // reported.
    page->cmdFinish->click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Please select Year Effect to Generate Player Ratings");
    EXPECT_EQ(messages()[0].title, "Finalize Season Settings");
    EXPECT_EQ(messages()[0].colors, schemeColors(DialogScheme::Warning));
    EXPECT_EQ(focusedIn(page), "cmbEra1");

    // Slot 2 alone suggests the default factor; with both chosen, their average.
    chooseEra(page->cmbEra[1], "1985 NL");
    EXPECT_EQ(page->txtPAFactor->text(), "0.95");
    chooseEra(page->cmbEra[0], "1985 AL");
    auto common = Database::open(folder.commonDbPath());
    // The factors are read from the common database, so the expected average follows the data and
    // is not a number fixed here.
    const auto factor = [&](const char* era) {
        return common->scalar("SELECT PAFactor FROM ZOLTYears WHERE EraName = ?", {era}).toDouble();
    };
    // The average is shown with three decimals: factors of 0.95 and 0.96, for example, would read
    // 0.955.
    EXPECT_EQ(page->txtPAFactor->text(), QString::number((factor("1985 AL") + factor("1985 NL")) / 2, 'f', 3));

    fakes.messages->shown.clear();
    // With both year effects chosen, the same click gets past the first check and stops at the
    // lineup type.
    page->cmdFinish->click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Please specify a Lineup Type box to Generate Computer Managers");
    EXPECT_EQ(focusedIn(page), "chkGenComputerMgr");

    // The lineup types exclude one another.
    page->chkNoDH->click();
    page->chkIncludeDH->click();
    EXPECT_FALSE(page->chkNoDH->isChecked());
    EXPECT_TRUE(page->chkIncludeDH->isChecked());

    fakes.messages->shown.clear();
    // Typed over the suggested average, which would have passed. A factor of 1 is refused, while
    // the 0.9 used below is accepted.
    page->txtPAFactor->setText("1");
    page->cmdFinish->click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Invalid PA Percentage to Generate Batter Cells.");
    // The refused text is left selected, so the next key typed replaces it.
    EXPECT_EQ(page->txtPAFactor->selectedText(), "1");
    // The refused presses of Finish have not run a single generator step.
    EXPECT_TRUE(generatorCalls.isEmpty());

    // Where the season was created, and what the steps could not do, is told once the menu is back.
    generatorProblems = {"Pitcher Roger Clemens was skipped: he has no outs."};
    fakes.messages->shown.clear();
    page->txtPAFactor->setText("0.9");
    page->cmdFinish->click();
    expectBackAtTheMenu();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text,
        QStringLiteral(
            "The season \"Two Clubs\" was created in %1.\nPitcher Roger Clemens was skipped: he has no outs.")
            .arg(QDir::toNativeSeparators(folder.data08() + "/Two Clubs")));
    // A skipped pitcher does not make the finish a failure: the report keeps the colours of
    // success and adds the problem on its own line.
    EXPECT_EQ(messages()[0].colors, schemeColors(DialogScheme::Success));
    EXPECT_TRUE(generatorCalls.contains("manager BOS 1 DH"));
    // Only the box for lineups with the DH is ticked, so the call for the other kind must be
    // missing.
    EXPECT_FALSE(generatorCalls.contains("manager BOS 3 No DH"));
    EXPECT_TRUE(QFile::exists(folder.seasonDbPath("Two Clubs")));
}
