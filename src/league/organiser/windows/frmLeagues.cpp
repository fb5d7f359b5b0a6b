// The league organiser: its controls, the load, the names and the save of the alignment.
#include "league/organiser/windows/frmLeagues.h"

#include "data/SeasonCaption.h"
#include "data/TourneyMenus.h"
#include "league/organiser/AlignmentLoading.h"
#include "league/organiser/AlignmentSave.h"
#include "league/organiser/windows/DivisionList.h"
#include "league/organiser/windows/OrganiserMessages.h"
#include "league/seasons/PlayedGames.h"
#include "platform/db/DbError.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/OneLineBox.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Palette.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "ui/services/RemoveCloseMenu.h"
#include "ui/services/SaveChangesQuestion.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace {

constexpr std::uint32_t DarkGreen = 0x006400;

constexpr int DesignWidth = 14385;
constexpr int DesignHeight = 10680;
// A screen narrower than this keeps the window maximised.
constexpr int NarrowScreenWidth = 1152;

// The window's blocks and rows, in twips.
constexpr int Margin = 120;
// Three league blocks fill the design width exactly: 120 + 3 * 4755 = 14385. A wider block, or
// another league, needs a larger DesignWidth too, since the window is sized from it.
constexpr int LeagueBlockWidth = 4755;
constexpr int DivisionColumnWidth = 2340;
constexpr int DivisionListWidth = 2250;
constexpr int DivisionRowTops[] = {1320, 4800};
constexpr int NameBoxHeight = 315;
constexpr int ListTopBelowName = 360;
// A list starts 360 below its name box and is 3000 high, so the upper row ends at 1320 + 360 +
// 3000 = 4680, just above the lower row at 4800. The lower row ends at 8160, above the progress
// line at 8280. Changing one height means checking this chain.
constexpr int ListHeight = 3000;
constexpr int ButtonTops[] = {8700, 9600};
constexpr int ButtonWidth = 1680;
// Eight buttons of 1680 with gaps of 90 end at 120 + 7 * 1770 + 1680 = 14190, inside the design
// width.
constexpr int ButtonStep = 1770;
constexpr int ButtonHeight = 795;
// What the Leagues and Divisions tables hold of a name: a box takes no more, so the save never
// meets a name it cannot store.
constexpr int StoredNameLength = 50;

// The label belongs to its parent, which deletes it. Callers that drop the returned pointer can
// still find the label by its object name.
QLabel* whiteLabel(const QString& name, const QString& text, QRect place, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(windowsFont(QStringLiteral("Arial"), 9, true));
    setForeColor(*label, Palette::White);
    return label;
}

QLineEdit* nameBox(const QString& name, QRect place, int maxLength, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFont(windowsFont(QStringLiteral("Arial"), 9));
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    keepOneLine(*box);
    return box;
}

// Breaks a caption too wide for its button into two lines at the blank that keeps the longer
// line shortest.
void wrapCaption(QPushButton& button)
{
    // The button must have its final width and font before this runs, because both decide whether
    // the caption fits. The caption must also be the full unwrapped text, so callers set it anew
    // before each call.
    const QString caption = button.text();
    const QFontMetrics metrics(button.font());
    // The ampersand that marks the shortcut key is not drawn as a character, so it is left out of
    // the measured width.
    const auto width = [&metrics](const QString& text) { return metrics.horizontalAdvance(QString(text).remove('&')); };
    constexpr int Padding = 12;
    if (width(caption) <= button.width() - Padding)
        return;
    int breakAt = -1;
    int widest = std::numeric_limits<int>::max();
    // Each blank is tried as the break, and the one whose longer half is narrowest wins; on a tie
    // the first stays. "Make all players &Free Agents", for instance, is measured at its four
    // blanks. A caption without a blank leaves breakAt at -1 and stays on one line, even when it
    // is too wide.
    for (int blank = caption.indexOf(' '); blank >= 0; blank = caption.indexOf(' ', blank + 1)) {
        const int longer = std::max(width(caption.left(blank)), width(caption.mid(blank + 1)));
        if (longer < widest) {
            widest = longer;
            breakAt = blank;
        }
    }
    // The blank at the break is dropped, and trimming removes a second one beside it, as in
    // "Rest/Injuries  (1 Day)", so that neither line starts or ends with a blank.
    if (breakAt >= 0)
        button.setText(caption.left(breakAt).trimmed() + QLatin1Char('\n') + caption.mid(breakAt + 1).trimmed());
}

} // namespace

frmLeagues::frmLeagues(Program& program, OrganiserLinks links, QWidget* parent)
    : QWidget(parent)
    , Label2(whiteLabel(QStringLiteral("Label2"),
          QStringLiteral("Use Drag and Drop to change division alignments. Double Click on a team to work with that "
                         "team."),
          twipsRect(Margin, 60, DesignWidth - 2 * Margin, 285), this))
    , txtItem(new QLineEdit(this))
    , lblProgress(whiteLabel(QStringLiteral("lblProgress"), QStringLiteral("progress "),
          twipsRect(Margin, 8280, DesignWidth - 2 * Margin, 285), this))
    , chkTeam(new CommandButton(QStringLiteral("chkTeam"), QStringLiteral("Team &Management"), this))
    , chkEra(new CommandButton(QStringLiteral("chkEra"), QStringLiteral("Choose &Year Effects"), this))
    , chkRestart(new CommandButton(QStringLiteral("chkRestart"), QStringLiteral("&Restart League"), this))
    , chkReduce(new CommandButton(QStringLiteral("chkReduce"), QStringLiteral("R&educe Rest/Injuries  (1 Day)"), this))
    , chkImport(new CommandButton(QStringLiteral("chkImport"), QStringLiteral("Imp&ort Games"), this))
    , chkImportTeam(new CommandButton(QStringLiteral("chkImportTeam"), QStringLiteral("Import &Team"), this))
    , chkDeleteTeam(new CommandButton(QStringLiteral("chkDeleteTeam"), QStringLiteral("&Delete Team"), this))
    , chkSave(new CommandButton(QStringLiteral("chkSave"), QStringLiteral("&Save Changes"), this))
    , chkTeamInfo(new CommandButton(QStringLiteral("chkTeamInfo"), QStringLiteral("Team Setti&ngs"), this))
    , chkSched(new CommandButton(QStringLiteral("chkSched"), QStringLiteral("&League Schedule"), this))
    , chkFreeAgents(
          new CommandButton(QStringLiteral("chkFreeAgents"), QStringLiteral("Make all players &Free Agents"), this))
    , chkPlayerImages(new CommandButton(QStringLiteral("chkPlayerImages"), QStringLiteral("Set &Player Images"), this))
    , chkExport(new CommandButton(QStringLiteral("chkExport"), QStringLiteral("Expor&t Games"), this))
    , chkCreateTeam(new CommandButton(QStringLiteral("chkCreateTeam"), QStringLiteral("Cre&ate Team"), this))
    , chkDupePlayer(new CommandButton(QStringLiteral("chkDupePlayer"), QStringLiteral("D&uplicate Players"), this))
    , cmdCancel(new CommandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this))
    , program_(program)
    , links_(std::move(links))
{
    setObjectName(QStringLiteral("frmLeagues"));
    setWindowTitle(QStringLiteral("Tarquel PC Baseball  Work with League or Teams "));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(twipsSize(DesignWidth, DesignHeight));
    ::setBackColor(*this, DarkGreen);
    // The order matters: the controls must exist before they are connected, and load fills them
    // and sets the captions and enabled states. The window deletes itself on close, so its opener
    // must not keep using the pointer afterwards.
    buildControls();
    connectControls();
    load();
}

// A drag may still be under way when the window goes, so the carry is ended here as well.
frmLeagues::~frmLeagues()
{
    endCarry();
}

void frmLeagues::buildControls()
{
    for (int league = 1; league <= MaxLeagues; ++league)
        buildLeagueBlock(league);

    txtItem->setObjectName(QStringLiteral("txtItem"));
    txtItem->hide();
    lblProgress->hide();

    const std::array<CommandButton*, 8> upper{
        chkTeam, chkEra, chkRestart, chkReduce, chkImport, chkImportTeam, chkDeleteTeam, chkSave};
    const std::array<CommandButton*, 8> lower{
        chkTeamInfo, chkSched, chkFreeAgents, chkPlayerImages, chkExport, chkCreateTeam, chkDupePlayer, cmdCancel};
    // Column by column, upper[column] sits above lower[column], so the order within the two arrays
    // is the order on the screen. Cancel gets the common blue here and its red after the loop; the
    // other way round it would turn blue again.
    for (int column = 0; column < 8; ++column) {
        placeButton(upper[column], column, 0)->setColors(Palette::DarkBlue, Palette::White);
        placeButton(lower[column], column, 1)->setColors(Palette::DarkBlue, Palette::White);
    }
    cmdCancel->setColors(Palette::Red, Palette::White);

    // The design places are recorded once, after every control has been created and placed, and
    // resizeEvent scales from them. A control added later would not move with the window. txtItem
    // is left out because it is hidden and never given a place.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != txtItem)
            designGeometry_.emplace_back(child, child->geometry());
}

void frmLeagues::buildLeagueBlock(int league)
{
    const int left = Margin + (league - 1) * LeagueBlockWidth;
    whiteLabel(
        QStringLiteral("lblLeagueID%1").arg(league), QStringLiteral("ID"), twipsRect(left + 3800, 360, 600, 255), this);
    whiteLabel(QStringLiteral("lblLeagueName%1").arg(league), QStringLiteral("League Name:"),
        twipsRect(left, 630, 1320, 255), this);
    txtLeagueName[league - 1] = nameBox(QStringLiteral("txtLeagueName%1").arg(league),
        twipsRect(left + 1380, 600, 2340, NameBoxHeight), StoredNameLength, this);
    txtLeagueID[league - 1] = nameBox(
        QStringLiteral("txtLeagueID%1").arg(league), twipsRect(left + 3800, 600, 600, NameBoxHeight), 2, this);
    whiteLabel(QStringLiteral("lblDivisions%1").arg(league), QStringLiteral("Divisions:"),
        twipsRect(left, 1020, 1200, 255), this);

    // The league's first and second divisions in the left column, the third and fourth in the
    // right one, each pair upper and lower.
    for (int place = 0; place < DivisionsPerLeague; ++place) {
        // Divisions are numbered from 1 across the leagues, while the arrays start at 0. League 2,
        // place 2 gives divIdx 1 * 4 + 2 + 1 = 7, stored at index 6. Its column is 2 / 2 = 1 and
        // its row 2 % 2 = 0, so it stands at the top of the second league's right column.
        const int divIdx = (league - 1) * DivisionsPerLeague + place + 1;
        const int x = left + (place / 2) * DivisionColumnWidth;
        const int top = DivisionRowTops[place % 2];
        txtDivName[divIdx - 1] = nameBox(QStringLiteral("txtDivName%1").arg(divIdx),
            twipsRect(x, top, DivisionListWidth, NameBoxHeight), StoredNameLength, this);
        // The list carries its own division number and passes it along with its signals, so one
        // set of handlers serves all the lists.
        auto* list = new DivisionList(divIdx, this);
        list->setGeometry(twipsRect(x, top + ListTopBelowName, DivisionListWidth, ListHeight));
        list->setFont(windowsFont(QStringLiteral("Arial"), 8.25));
        lstDiv[divIdx - 1] = list;
    }
}

CommandButton* frmLeagues::placeButton(CommandButton* button, int column, int row)
{
    // Geometry and font come before wrapCaption, which measures with both.
    button->setGeometry(twipsRect(Margin + column * ButtonStep, ButtonTops[row], ButtonWidth, ButtonHeight));
    button->setFont(windowsFont(QStringLiteral("Arial"), 8.25, true));
    wrapCaption(*button);
    return button;
}

void frmLeagues::connectControls()
{
    // textEdited fires for the user's typing only, not for setText. Filling the boxes from the
    // database therefore does not count as a change; with textChanged, each load would enable
    // Save.
    for (auto* box : txtLeagueName)
        connect(box, &QLineEdit::textEdited, this, &frmLeagues::markChanged);
    for (auto* box : txtLeagueID)
        connect(box, &QLineEdit::textEdited, this, &frmLeagues::markChanged);
    for (auto* box : txtDivName)
        connect(box, &QLineEdit::textEdited, this, &frmLeagues::markChanged);
    for (DivisionList* list : lstDiv) {
        // Both handlers hang on the one press, and listClicked runs before listPressed. Keeping
        // them in a single lambda fixes that order.
        connect(list, &DivisionList::pressed, this, [this](int divIdx) {
            listClicked(divIdx);
            listPressed(divIdx);
        });
        connect(list, &DivisionList::released, this, &frmLeagues::listReleased);
        connect(list, &DivisionList::doubleClicked, this, &frmLeagues::listDoubleClicked);
    }

    const std::pair<CommandButton*, void (frmLeagues::*)()> handlers[] = {
        {chkTeam, &frmLeagues::teamClicked},
        {chkTeamInfo, &frmLeagues::teamInfoClicked},
        {chkEra, &frmLeagues::eraClicked},
        {chkSched, &frmLeagues::schedClicked},
        {chkRestart, &frmLeagues::restartClicked},
        {chkFreeAgents, &frmLeagues::freeAgentsClicked},
        {chkReduce, &frmLeagues::reduceClicked},
        {chkPlayerImages, &frmLeagues::playerImagesClicked},
        {chkImport, &frmLeagues::importClicked},
        {chkExport, &frmLeagues::exportClicked},
        {chkImportTeam, &frmLeagues::importTeamClicked},
        {chkCreateTeam, &frmLeagues::createTeamClicked},
        {chkDeleteTeam, &frmLeagues::deleteTeamClicked},
        {chkDupePlayer, &frmLeagues::dupePlayerClicked},
        {chkSave, &frmLeagues::saveClicked},
        {cmdCancel, &frmLeagues::cancelClicked},
    };
    // Each click runs inside guarded under a name built from the button, such as "chkSave_Click".
    // The lambda copies the button and the member pointer, because the loop's names are gone by
    // the time of the click.
    for (const auto& [button, handler] : handlers)
        connect(button, &QPushButton::clicked, this, [this, button = button, handler = handler] {
            guarded(qPrintable(button->objectName() + "_Click"), [&] { (this->*handler)(); });
        });
}

// Handlers run from Qt's event loop, which exceptions must not pass through, so they end here and
// are logged under the given procedure name. The progress line goes first: a handler that threw
// between showProgress and hideProgress would otherwise leave the wait cursor on.
void frmLeagues::guarded(const char* procedure, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        hideProgress();
        WriteErrorLog(program_, windowErrorLocation(QStringLiteral("frmLeagues"), QLatin1String(procedure)), error);
    }
}

void frmLeagues::load()
{
    centreOnScreen(*this);
    RemoveCloseMenu(this);
    // The width is stored before the window state is set, because a resize that follows from the
    // state reads it. While it is 0, resizeEvent does not force the window to be maximised.
    if (QScreen* shown = screen())
        screenWidth_ = shown->geometry().width();
    program_.app.TwipsPerPixelX = TwipsPerPixel;
    program_.app.TwipsPerPixelY = TwipsPerPixel;
    const quint8 state = program_.screens.LeagueS;
    // The stored state is 0 for normal, 1 for minimised and 2 for maximised, the same coding that
    // changeEvent writes. Any other value opens the window normal.
    setWindowState(state == 1 ? Qt::WindowMinimized : state == 2 ? Qt::WindowMaximized : Qt::WindowNoState);
    // No team is picked yet: 0 is the value that the team buttons test for before they act.
    program_.roster.CurrentTeamIdx = 0;
    setWindowTitle(windowTitle() + QStringLiteral(":  ") + withSeasonWord(program_.season.ActiveSeasonName));
    const auto caption = [](CommandButton* button, const QString& text) {
        button->setText(text);
        wrapCaption(*button);
    };
    if (program_.rules.DefChartEraID == 1)
        caption(chkEra, QStringLiteral("Choose Defensi&ve Era"));

    // A failed read is logged and the window still opens. The refresh comes first, since the
    // played-game rules are applied to the same states_ that the refresh rules have set.
    guarded("Form_Load", [this] {
        RefreshLeagueWindow();
        CheckForPlayedSchedGames();
    });

    applyModeCaptions();

    const QString picture = programFolder() + QStringLiteral("/formal-green-background.jpg");
    if (QFile::exists(picture))
        background_.load(picture);

    // This comes last, so that the window starts with nothing to save whatever the loading did.
    // applyButtonStates leaves chkSave alone; only edits, saves and this line switch it.
    AlignmentChanged = false;
    chkSave->setEnabled(false);
    cmdCancel->setCancelRole();
}

// Reads the whole window again from the database and replaces what is shown, including edits not
// saved. The rules for the buttons need the league and team counts, so they are applied only after
// the reads.
void frmLeagues::RefreshLeagueWindow()
{
    LoadLeagueNames();
    LoadDivisionNames();
    BuildTeamAlignments();
    applyRefreshRules(
        states_, {LeagueRowCount, TeamRowCount, program_.rules.DefChartEraID, program_.rules.UseYearEffects});
    applyButtonStates();
}

void frmLeagues::LoadLeagueNames()
{
    // The structure starts with the names on the screen, so an entry that the read does not fill
    // goes back into its box unchanged. The leading :: calls the free function; without it the
    // name would mean this method.
    LeagueNames names = shownNames();
    LeagueRowCount = ::LoadLeagueNames(seasonDatabase(program_), names);
    for (int league = 0; league < MaxLeagues; ++league) {
        txtLeagueName[league]->setText(names.lgName[league]);
        txtLeagueID[league]->setText(names.shortName[league]);
    }
}

void frmLeagues::LoadDivisionNames()
{
    LeagueNames names = shownNames();
    ::LoadDivisionNames(seasonDatabase(program_), names);
    for (int division = 0; division < MaxDivisions; ++division)
        txtDivName[division]->setText(names.divName[division]);
}

// Replaces the lists with the stored alignment, so moves made since the last save are lost.
// Callers that want to keep them must not call it.
void frmLeagues::BuildTeamAlignments()
{
    // The count is cleared before the read, so it stays 0 if the read throws. The lists are
    // emptied only after the read has succeeded, and so keep their old teams on an error.
    TeamRowCount = 0;
    const TeamAlignments alignments = readTeamAlignments(seasonDatabase(program_), program_.rules.TourneyMode);
    TeamRowCount = alignments.TeamRowCount;
    for (int division = 0; division < MaxDivisions; ++division) {
        DivisionList* list = lstDiv[division];
        list->clear();
        for (const AlignedTeam& team : alignments.lists[division]) {
            // Constructing the item with the list as parent appends it and gives it to the list,
            // which deletes it in clear(). The team's index travels in UserRole, and shownLists
            // reads it back from there for the save.
            auto* item = new QListWidgetItem(team.text, list);
            item->setData(Qt::UserRole, team.TeamIdx);
        }
    }
}

// The commands that work on the tournament in tournament mode say so; a tournament set up or
// removed while this window waited changes them.
void frmLeagues::applyModeCaptions()
{
    const bool tourney = program_.rules.TourneyMode != 0;
    const auto caption = [](CommandButton* button, const QString& text) {
        button->setText(text);
        wrapCaption(*button);
    };
    // The full caption is set again before each wrapping, so line breaks from an earlier call do
    // not stay in the text.
    caption(chkSched, tourney ? QStringLiteral("Tourne&y Setup") : QStringLiteral("&League Schedule"));
    caption(chkRestart, tourney ? QStringLiteral("&Restart Tourney") : QStringLiteral("&Restart League"));
    caption(chkImport, tourney ? QStringLiteral("&Import Tourney Games") : QStringLiteral("&Import Games"));
    caption(chkExport, tourney ? QStringLiteral("E&xport Tourney Games") : QStringLiteral("E&xport Games"));
}

// Also part of the LeagueOrganiser interface, for the moment when games may have been added or
// reset. It counts again, then lets the rules change states_ and shows the result on the buttons.
void frmLeagues::CheckForPlayedSchedGames()
{
    applyModeCaptions();
    PlayedGameCount = CountPlayedGames(seasonDatabase(program_), program_.rules.TourneyMode != 0);
    applyPlayedGameRules(states_, PlayedGameCount, program_.rules.TourneyMode);
    applyButtonStates();
    // Tournament games imported here count for the main menu's results row as well.
    if (program_.rules.TourneyMode != 0 && seasonDatabase(program_).tableExists(QStringLiteral("TourneySchedule")))
        SetTourneyMenus(program_);
}

// A button is enabled only when the season's rules allow it and the links can carry it out. For
// example, states_.chkImport may be true, but without a "frmImportGames" entry the button stays
// disabled. The last three depend on the links alone, while free agents, create and delete depend
// on the rules alone, as this class carries them out itself. This must run after every change to
// states_.
void frmLeagues::applyButtonStates()
{
    chkEra->setEnabled(states_.chkEra && hasWindow(QStringLiteral("frmSetYear")));
    chkSched->setEnabled(states_.chkSched && hasWindow(scheduleWindow()));
    chkRestart->setEnabled(states_.chkRestart && restartAvailable());
    chkFreeAgents->setEnabled(states_.chkFreeAgents);
    chkReduce->setEnabled(states_.chkReduce && links_.ReduceRestAndInjuries != nullptr);
    chkImport->setEnabled(states_.chkImport && hasWindow(QStringLiteral("frmImportGames")));
    chkExport->setEnabled(states_.chkExport && hasWindow(QStringLiteral("frmExportGames")));
    chkImportTeam->setEnabled(states_.chkImportTeam && hasWindow(QStringLiteral("frmImportTeam")));
    chkCreateTeam->setEnabled(states_.chkCreateTeam);
    chkDeleteTeam->setEnabled(states_.chkDeleteTeam);
    chkTeam->setEnabled(hasWindow(QStringLiteral("frmTeam")));
    chkTeamInfo->setEnabled(hasWindow(QStringLiteral("frmTeamInfo")));
    chkDupePlayer->setEnabled(hasWindow(QStringLiteral("frmDupePlayer")));
}

bool frmLeagues::hasWindow(const QString& name) const
{
    return links_.windows.contains(name);
}

bool frmLeagues::restartAvailable() const
{
    return bool(links_.RestartLeague);
}

// Used both for the enabled state and for opening, so the button is judged by the very window it
// will open.
QString frmLeagues::scheduleWindow() const
{
    return program_.rules.TourneyMode != 0 ? QStringLiteral("frmTourneySetup") : QStringLiteral("frmScheduler");
}

void frmLeagues::markChanged()
{
    AlignmentChanged = true;
    chkSave->setEnabled(true);
}

// Undoes what openWindow and createTeamClicked did to this window: it is enabled, shown if it was
// hidden, and brought to the front. It does not bring back a hidden main menu.
void frmLeagues::returnToOrganiser()
{
    // The windows opened from here choose teams of their own (the team screen's list, a
    // tournament's slots): the buttons go on acting on the team picked in these lists.
    program_.roster.CurrentTeamIdx = pickedTeamIdx_;
    setEnabled(true);
    show();
    activateWindow();
}

// Names and alignment

LeagueNames frmLeagues::shownNames() const
{
    LeagueNames names;
    for (int league = 0; league < MaxLeagues; ++league) {
        names.lgName[league] = txtLeagueName[league]->text();
        names.shortName[league] = txtLeagueID[league]->text();
    }
    for (int division = 0; division < MaxDivisions; ++division)
        names.divName[division] = txtDivName[division]->text();
    return names;
}

// The rows are taken in the order shown, each with its text and team index, so the result mirrors
// the lists on the screen and not the database.
DivisionLists frmLeagues::shownLists() const
{
    DivisionLists lists;
    for (int division = 0; division < MaxDivisions; ++division)
        for (int row = 0; row < lstDiv[division]->count(); ++row) {
            const QListWidgetItem* item = lstDiv[division]->item(row);
            lists[division].push_back({item->text(), item->data(Qt::UserRole).toInt()});
        }
    return lists;
}

// Returns true only when the save went through, which cancelClicked relies on before it closes. On
// both false paths AlignmentChanged and the Save button stay as they were, so the user can correct
// the lists and try again.
bool frmLeagues::SaveLeagueChanges()
{
    // A tournament's lists show its teams, not the season's alignment: only the names are saved.
    const bool writeAlignment = program_.rules.TourneyMode == 0;
    AlignmentSaveResult result;
    try {
        result = ::SaveLeagueChanges(seasonDatabase(program_), shownNames(), shownLists(), writeAlignment);
    } catch (const DbError& error) {
        WriteErrorLog(
            program_, windowErrorLocation(QStringLiteral("frmLeagues"), QStringLiteral("SaveLeagueChanges")), error);
        return false;
    }
    if (!result.saved) {
        organiserWarning(program_, QStringLiteral("Team Alignment Error"));
        return false;
    }
    if (!result.lastTeamID.isEmpty())
        program_.roster.CurrentTeamID = result.lastTeamID;
    LeagueRowCount = result.LeagueRowCount;
    // Without a stored league there is nothing to set an era or schedule for: a count of 0 turns
    // both off, and 1 or more turns both on, subject to the links.
    states_.chkEra = states_.chkSched = LeagueRowCount != 0;
    applyButtonStates();
    chkSave->setEnabled(false);
    AlignmentChanged = false;
    // This is a notice and not a failure: the data is stored by now, so the method still returns
    // true.
    if (result.unnamedTeams) {
        program_.messages().setDialogColors(DialogScheme::GameWarning);
        program_.messages().msgBox(QStringLiteral("Teams exist in unnamed division or league"), MsgButtons::OKOnly,
            MsgIcon::Exclamation, QLatin1String(OrganiserTitle));
    }
    return true;
}

void frmLeagues::saveClicked()
{
    SaveLeagueChanges();
}

void frmLeagues::cancelClicked()
{
    // Yes saves and then leaves, No leaves and drops the changes, and Cancel stays. Without
    // changes no question is asked.
    if (AlignmentChanged) {
        const MsgAnswer answer
            = askToSaveChanges(program_, QStringLiteral("League/Division alignment data has changed"),
                QLatin1String(OrganiserTitle), DialogScheme::ConfirmDelete);
        if (answer == MsgAnswer::Cancel)
            return;
        // A save that failed keeps the window and its changes, so that nothing is lost unasked.
        if (answer == MsgAnswer::Yes && !SaveLeagueChanges())
            return;
    }
    if (program_.mainMenu)
        program_.mainMenu->returnToMainMenu();
    close();
}

// Window state, size and background

void frmLeagues::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates state = windowState();
        // Minimised is tested first because a window minimised from the maximised state has both
        // flags set: it is stored as 1, not 2. load turns the number back into a window state.
        program_.screens.LeagueS = state & Qt::WindowMinimized ? 1 : state & Qt::WindowMaximized ? 2 : 0;
    }
    QWidget::changeEvent(event);
}

void frmLeagues::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The test for the maximised flag keeps the resize that follows from maximising from asking
    // for it again. A minimised window is left alone, or it could not stay minimised on a narrow
    // screen.
    if (!(windowState() & Qt::WindowMinimized) && screenWidth_ > 0 && screenWidth_ < NarrowScreenWidth
        && !(windowState() & Qt::WindowMaximized))
        setWindowState(windowState() | Qt::WindowMaximized);
    // Every control keeps its place and size in proportion to the window.
    const QSize design = twipsSize(DesignWidth, DesignHeight);
    const double sx = double(width()) / design.width();
    const double sy = double(height()) / design.height();
    // Scaling starts from the recorded design places, not from the current ones, so rounding does
    // not add up over many resizes. At 1.5 times the design width, a control at x 100 and 40 wide
    // goes to 150 and becomes 60 wide. Fonts keep their size.
    for (const auto& [widget, place] : designGeometry_)
        widget->setGeometry(
            int(place.x() * sx), int(place.y() * sy), int(place.width() * sx), int(place.height() * sy));
}

void frmLeagues::paintEvent(QPaintEvent* event)
{
    // The picture is stretched to the whole window. Without one, the dark green set in the
    // constructor shows. The inner block ends the painter before the base class gets its turn to
    // paint.
    if (!background_.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(rect(), background_);
    }
    QWidget::paintEvent(event);
}
