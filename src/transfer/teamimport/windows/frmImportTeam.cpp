// The team import window.
#include "transfer/teamimport/windows/frmImportTeam.h"

#include "transfer/teamimport/TeamImport.h"

#include "data/SeasonCaption.h"
#include "league/organiser/LeagueOrganiser.h"
#include "league/organiser/windows/OrganiserMessages.h"
#include "league/seasons/SeasonContext.h"
#include "platform/db/DbError.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/GridView.h"
#include "platform/forms/OneLineBox.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/ui/ColorNumbers.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

// Lets the user pick a team from another season and copies it into the active one. Choosing a
// season opens its database into source_ and fills the grid; clicking a row stores the team in
// currentTeamID_ and selectedTeamRow_ and fills the entry boxes; the import button hands both
// databases, the team and the entries to CopyTeamFromSeason. The steps must come in that order,
// and importClicked turns back an import with no open season or no chosen team. Failed queries
// surface as DbError and are caught in the constructor, seasonChosen and importClicked.
constexpr std::uint32_t DarkGreen = rgbNumber(0, 64, 0);
constexpr std::uint32_t Navy = rgbNumber(0, 0, 128);
constexpr std::uint32_t White = rgbNumber(255, 255, 255);
constexpr std::uint32_t Red = rgbNumber(255, 0, 0);
constexpr std::uint32_t LightCyan = rgbNumber(128, 255, 255);
constexpr std::uint32_t Blue = rgbNumber(0, 0, 255);
constexpr std::uint32_t DarkGrey = rgbNumber(64, 64, 64);
// Twips, like the other places here. The right column spans 4320 to 8040, which leaves 210 before
// the window's edge at 8250 and a gap of 480 after the left column, which ends at 3840.
constexpr int RightLeft = 4320;
constexpr int RightWidth = 3720;

QLabel* whiteLabel(const QString& name, const QString& text, QRect place, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(windowsFont(QStringLiteral("Calibri"), 9.75));
    setForeColor(*label, White);
    return label;
}

// maxLength also cuts text put in by setText, so a source name longer than its box arrives
// shortened when teamClicked fills it in.
QLineEdit* entryBox(const QString& name, QRect place, int maxLength, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFont(windowsFont(QStringLiteral("Calibri"), 9.75));
    box->setMaxLength(maxLength);
    keepOneLine(*box);
    return box;
}

// Both buttons share one row and one size. With lefts of 4320 and 6240 and a width of 1800 they
// stand 120 twips apart, and the second ends at 8040, level with the entry boxes above.
CommandButton* navyButton(const QString& name, const QString& caption, int left, bool bold, QWidget* parent)
{
    auto* button = new CommandButton(name, caption, parent);
    button->setGeometry(twipsRect(left, 4920, 1800, 555));
    button->setFont(windowsFont(QStringLiteral("Arial"), 8.25, bold));
    button->setColors(Navy, White);
    return button;
}

} // namespace

// The controls are const pointers, so they have to be made in the initialiser list; having this
// window as parent, they are deleted with it. Qt's default tab order follows the order in which
// they are created, which is their order in the class.
frmImportTeam::frmImportTeam(Program& program, LeagueOrganiser& organiser, QWidget* parent)
    : QWidget(parent)
    , Label2(whiteLabel(QStringLiteral("Label2"), QStringLiteral("Choose Season and Team, then click Import Team"),
          twipsRect(240, 180, 7800, 360), this))
    , lblChooseSeason(whiteLabel(
          QStringLiteral("lblChooseSeason"), QStringLiteral("Choose Season"), twipsRect(240, 720, 3600, 270), this))
    , cmbSeason(new QComboBox(this))
    , lblChooseTeam(whiteLabel(
          QStringLiteral("lblChooseTeam"), QStringLiteral("Choose Team"), twipsRect(240, 1500, 3600, 270), this))
    , grdTeams(new GridView(this))
    , lblTeamName(whiteLabel(QStringLiteral("lblTeamName"), QStringLiteral("Team Full Name"),
          twipsRect(RightLeft, 720, RightWidth, 270), this))
    , txtTeamName(entryBox(QStringLiteral("txtTeamName"), twipsRect(RightLeft, 990, RightWidth, 345), 50, this))
    , lblTeamShortName(whiteLabel(QStringLiteral("lblTeamShortName"), QStringLiteral("Team Short Name"),
          twipsRect(RightLeft, 1500, RightWidth, 270), this))
    , txtTeamShortName(
          entryBox(QStringLiteral("txtTeamShortName"), twipsRect(RightLeft, 1770, RightWidth, 345), 20, this))
    , lblTeamID(whiteLabel(QStringLiteral("lblTeamID"), QStringLiteral("Team ID   (3 char)"),
          twipsRect(RightLeft, 2280, RightWidth, 270), this))
    , txtTeamID(entryBox(QStringLiteral("txtTeamID"), twipsRect(RightLeft, 2550, 900, 345), 3, this))
    , lblProgress(whiteLabel(QStringLiteral("lblProgress"), QStringLiteral("progress "),
          twipsRect(RightLeft, 3240, RightWidth, 300), this))
    , chkImportTeam(navyButton(QStringLiteral("chkImportTeam"), QStringLiteral("&Import Team"), RightLeft, true, this))
    , chkCancel(navyButton(QStringLiteral("chkCancel"), QStringLiteral("Cancel"), RightLeft + 1920, false, this))
    , program_(program)
    , organiser_(organiser)
{
    setObjectName(QStringLiteral("frmImportTeam"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twipsSize(8250, 5610));
    // Closing deletes the window, so it must live on the heap, and no pointer to it may be used
    // once leave has closed it.
    setAttribute(Qt::WA_DeleteOnClose);
    ::setBackColor(*this, DarkGreen);

    Label2->setFont(windowsFont(QStringLiteral("Calibri"), 12, true));
    Label2->setAlignment(Qt::AlignCenter);
    lblProgress->setFont(windowsFont(QStringLiteral("Verdana"), 9.75, true));
    {
        QFont font = lblProgress->font();
        font.setItalic(true);
        lblProgress->setFont(font);
    }
    setForeColor(*lblProgress, Red);

    cmbSeason->setObjectName(QStringLiteral("cmbSeason"));
    cmbSeason->setGeometry(twipsRect(240, 990, 3600, 345));
    cmbSeason->setFont(windowsFont(QStringLiteral("Calibri"), 9.75));
    // Qt shows this text while no item is current, the state BuildSeasonComboBox leaves the box
    // in.
    cmbSeason->setPlaceholderText(QStringLiteral("Choose Season"));

    grdTeams->setObjectName(QStringLiteral("grdTeams"));
    grdTeams->setGeometry(twipsRect(240, 1770, 3600, 2880));
    grdTeams->setFont(windowsFont(QStringLiteral("Calibri"), 9.75));
    teams().setBackColor(DarkGrey);
    teams().setForeColor(White);

    // What depends on a choice starts hidden. BuildListOfTeams shows the grid and its label,
    // teamClicked the entry boxes, and importClicked the progress line while a copy runs.
    for (QWidget* hidden : std::initializer_list<QWidget*>{lblChooseTeam, grdTeams, lblTeamName, txtTeamName,
             lblTeamShortName, txtTeamShortName, lblTeamID, txtTeamID, lblProgress})
        hidden->hide();
    chkCancel->setCancelRole();

    // activated comes from the user's choice and not from changes made in code, so refilling the
    // list opens no season. It also comes when the same season is chosen again, which reopens that
    // season and lists its teams afresh.
    connect(cmbSeason, &QComboBox::activated, this, &frmImportTeam::seasonChosen);
    connect(grdTeams, &GridView::cellClicked, this, [this](int row, int) { teamClicked(row); });
    connect(chkImportTeam, &QPushButton::clicked, this, &frmImportTeam::importClicked);
    connect(chkCancel, &QPushButton::clicked, this, &frmImportTeam::leave);
    for (QLineEdit* box : {txtTeamID, txtTeamName, txtTeamShortName})
        box->installEventFilter(this);

    centreOnScreen(*this);
    RemoveCloseMenu(this);
    // A failed query is logged and the window still opens, so the user can leave by Cancel.
    try {
        BuildSeasonComboBox();
    } catch (const DbError& error) {
        WriteErrorLog(
            program_, windowErrorLocation(QStringLiteral("frmImportTeam"), QStringLiteral("Form_Load")), error);
    }
    setWindowTitle(
        QStringLiteral("Tarquel Baseball - Import Team to ") + withSeasonWord(program_.season.ActiveSeasonName));
    setWindowPicture(*this, QStringLiteral("chalkboard_background_full_page.jpg"));
}

// Defined here because deleting source_ needs the complete SeasonContext, which the header merely
// forward-declares.
frmImportTeam::~frmImportTeam() = default;

GridModel& frmImportTeam::teams()
{
    return grdTeams->grid();
}

bool frmImportTeam::eventFilter(QObject* watched, QEvent* event)
{
    // Entering a box selects its whole text, after the click that entered it has placed the caret.
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    // The event is passed on and not swallowed, so the box still handles its own focus change.
    return QWidget::eventFilter(watched, event);
}

// A season whose Active is Null counts as not active and is listed.
void frmImportTeam::BuildSeasonComboBox()
{
    cmbSeason->clear();
    // Never the active season: the source and the target are two different databases.
    Recordset seasons = program_.CommonDb->openRecordset(QStringLiteral(
        "SELECT LeagueName, LeagueID FROM SeasonsDB WHERE NOT COALESCE(Active, 0) ORDER BY LeagueName COLLATE NOCASE"));
    for (; !seasons.eof(); seasons.moveNext())
        cmbSeason->addItem(seasons.field(0).toText(), seasons.field(1).toLong());
    // Leaves no season current, so importClicked asks for one until the user has chosen.
    cmbSeason->setCurrentIndex(-1);
}

void frmImportTeam::seasonChosen(int index)
{
    // The old team, database and rows go before the new season is opened. If the opening fails,
    // nothing of the previous season is left to import from, and source_ stays empty.
    currentTeamID_.clear();
    source_.reset();
    teams().clear();
    auto opening = openSeasonContext(program_, cmbSeason->itemText(index));
    if (!opening.context) {
        grdTeams->hide();
        lblChooseTeam->hide();
        warn(opening.error, cmbSeason);
        return;
    }
    source_ = std::move(opening.context);
    try {
        BuildListOfTeams();
    } catch (const DbError& error) {
        WriteErrorLog(
            program_, windowErrorLocation(QStringLiteral("frmImportTeam"), QStringLiteral("cmbSeason_Click")), error);
    }
}

// Needs an open season, since source_ is used without a test. The grid is hidden while it is
// filled and shown at the very end, so a query that throws leaves it hidden.
void frmImportTeam::BuildListOfTeams()
{
    grdTeams->hide();
    GridModel& grid = teams();
    grid.clear();
    grid.setCols(4);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    // Columns 0, 2 and 3 are squeezed to a width of 1: they carry the row's ID and names for
    // teamClicked, while column 1 is the one to be read.
    const int widths[] = {1, 2675, 1, 1};
    for (int col = 0; col < 4; ++col)
        grid.setColWidth(col, widths[col]);
    Recordset rows = source_->db().openRecordset(
        QStringLiteral("SELECT teamID, fullName, shortName FROM ZOLTTeams ORDER BY fullName"));
    // One row more than there are teams, for the fixed row 0: 30 teams make 31 rows, with the
    // teams in rows 1 to 30.
    grid.setRows(rows.recordCount() + 1);
    for (int row = 1; !rows.eof(); rows.moveNext(), ++row) {
        const QString teamID = rows.field(0).toText();
        const QString fullName = rows.field(1).toText();
        grid.setText(row, 0, teamID);
        // Trimming is for display alone: "Cardinals " with ID "STL" shows as "Cardinals (STL)",
        // while columns 0 and 3 keep the values as stored, so that the ID handed to the import
        // still matches the source row.
        grid.setText(row, 1, QStringLiteral("%1 (%2)").arg(fullName.trimmed(), teamID.trimmed()));
        grid.setCellAlignment(row, 1, GridAlign::LeftTop);
        grid.setCellForeColor(row, 1, White);
        grid.setText(row, 2, rows.field(2).toText());
        grid.setText(row, 3, fullName);
    }
    grdTeams->applySizes();
    lblChooseTeam->show();
    grdTeams->show();
}

void frmImportTeam::teamClicked(int row)
{
    // Cleared before the row is tested, so a click on the fixed row leaves no team chosen.
    currentTeamID_.clear();
    if (row < 1 || row >= teams().rows())
        return;
    selectedTeamRow_ = row;
    grdTeams->setRow(row);
    // The row of a team already imported has been blanked, so clicking it gives an empty ID, and
    // importClicked then asks for a team.
    currentTeamID_ = teams().text(row, 0);
    teams().setCellBackColor(row, 1, LightCyan);
    teams().setCellForeColor(row, 1, Blue);
    // An empty name in the source does not overwrite what the box holds.
    if (!teams().text(row, 3).isEmpty())
        txtTeamName->setText(teams().text(row, 3));
    if (!teams().text(row, 2).isEmpty())
        txtTeamShortName->setText(teams().text(row, 2));
    txtTeamID->setText(currentTeamID_);
    for (QWidget* shown : std::initializer_list<QWidget*>{
             lblTeamName, txtTeamName, lblTeamShortName, txtTeamShortName, lblTeamID, txtTeamID})
        shown->show();
    // The box is shown by now and can take the focus; eventFilter then selects the whole name,
    // ready to be typed over.
    txtTeamName->setFocus();
    ClearTeamGridSelection();
}

// The highlight is made of cell colours, so it has to be taken off by hand. Every row but
// selectedTeamRow_ goes back to the plain colours, which is why teamClicked sets that field before
// calling this.
void frmImportTeam::ClearTeamGridSelection()
{
    for (int row = 0; row < teams().rows(); ++row) {
        if (row == selectedTeamRow_)
            continue;
        teams().setCellBackColor(row, 1, DarkGrey);
        teams().setCellForeColor(row, 1, White);
    }
}

// focus may be null: importClicked passes the result of findChild, which is null when no control
// has the name.
void frmImportTeam::warn(const QString& message, QWidget* focus)
{
    organiserWarning(program_, message, QLatin1String(ImportTeamTitle));
    if (focus)
        focus->setFocus();
}

void frmImportTeam::importClicked()
{
    // The second test covers a season that was picked but could not be opened: the box then has a
    // current item while source_ is empty.
    if (cmbSeason->currentIndex() < 0 || !source_) {
        warn(QStringLiteral("Please choose a Season."), cmbSeason);
        return;
    }
    if (currentTeamID_.isEmpty()) {
        warn(QStringLiteral("Please choose a Team."), cmbSeason);
        return;
    }
    // The order is ID, short name, full name, not the order on screen. The texts go in as typed.
    const NewTeamEntry entry{txtTeamID->text(), txtTeamShortName->text(), txtTeamName->text()};
    TeamImportOutcome outcome;
    lblProgress->setText(QStringLiteral("Importing Team - Please Wait ..."));
    lblProgress->show();
    // The copy runs on this thread and holds up the event loop, so the line is painted at once; a
    // queued repaint would come after the copy had ended.
    lblProgress->repaint();
    // Qt stacks override cursors, so this one must be restored exactly once on either way out: in
    // the catch block, or after it when the copy returns. Both do so before a message is shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        outcome = CopyTeamFromSeason(source_->db(), seasonDatabase(program_), currentTeamID_, entry);
    } catch (const DbError& error) {
        QApplication::restoreOverrideCursor();
        lblProgress->hide();
        // The copy is one transaction on the season, so a lock held elsewhere leaves it untouched.
        if (error.code() == DbErrorCode::InUse) {
            // arg applies to the second literal alone, so a percent sign in the database's path is
            // left as it is.
            warn(inUseText(
                     QStringLiteral("The season's database"), QDir::toNativeSeparators(seasonDatabase(program_).path()))
                    + QStringLiteral(", so the team cannot be imported into %1; nothing was imported. Close that "
                                     "program, then import the team again.")
                          .arg(withSeasonWord(program_.season.ActiveSeasonName)),
                cmbSeason);
            return;
        }
        WriteErrorLog(program_,
            windowErrorLocation(QStringLiteral("frmImportTeam"), QStringLiteral("cmdImportTeam_Click")), error);
        return;
    }
    QApplication::restoreOverrideCursor();
    lblProgress->hide();
    if (!outcome.result.ok()) {
        // The import names the control to correct by its object name, so the names given in the
        // constructor must stay in step with those it returns.
        warn(outcome.result.message, findChild<QWidget*>(outcome.result.focus));
        return;
    }
    organiserConfirmation(program_, QStringLiteral("Team Has Been Imported."));
    organiser_.BuildTeamAlignments();
    // Blanks the hidden columns too, so the row no longer carries an ID that a later click could
    // choose.
    for (int col = 0; col < teams().cols(); ++col)
        teams().setText(selectedTeamRow_, col, QString());
}

void frmImportTeam::leave()
{
    // Releases the source season now, without waiting for the window to be deleted. close comes
    // last because it brings that deletion about.
    source_.reset();
    organiser_.returnToOrganiser();
    close();
}
