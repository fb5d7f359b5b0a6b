// The add-team window.
#include "league/organiser/windows/frmAddTeam.h"

#include "data/SeasonCaption.h"
#include "league/organiser/NewTeam.h"
#include "league/organiser/windows/OrganiserMessages.h"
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

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

namespace {

// Shows a fixed-size window that takes a team's full name, short name and ID and adds the team to
// the season. The constructor lays out the controls in twips and connects the two buttons. A click
// on chkAddTeam gathers the texts into one entry, which is validated, stored and then announced
// through teamAdded. Cancel, and a successful add when the window was opened from the leagues, go
// through leave, which announces closed before closing.
constexpr int LabelLeft = 240;
constexpr int BoxLeft = 2400;
constexpr int BoxWidth = 3000;

// Takes a finished rectangle, so callers convert from twips themselves, unlike with entryBox.
QLabel* whiteLabel(const QString& name, const QString& text, QRect place, bool bold, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(windowsFont(QStringLiteral("Arial"), 9, bold));
    setForeColor(*label, Palette::White);
    return label;
}

// Here top is in twips and maxLength in characters. validateNewTeam tests no length, so this limit
// is what keeps an ID to three characters.
QLineEdit* entryBox(const QString& name, int top, int maxLength, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(twipsRect(BoxLeft, top, BoxWidth, 315));
    box->setFont(windowsFont(QStringLiteral("Arial"), 9));
    box->setMaxLength(maxLength);
    keepOneLine(*box);
    return box;
}

} // namespace

// The team is written to season, while seasonName only feeds the title.
frmAddTeam::frmAddTeam(Program& program, Database& season, const QString& seasonName, QWidget* parent)
    : QWidget(parent)
    , Label1(whiteLabel(QStringLiteral("Label1"), QStringLiteral("Enter Team information, then click Add Team"),
          twipsRect(LabelLeft, 240, 5160, 285), true, this))
    , lblTeamFullName(whiteLabel(QStringLiteral("lblTeamFullName"), QStringLiteral("Team Full Name"),
          twipsRect(LabelLeft, 870, 2100, 255), false, this))
    , txtTeamFullName(entryBox(QStringLiteral("txtTeamFullName"), 840, 25, this))
    , lblTeamShortName(whiteLabel(QStringLiteral("lblTeamShortName"), QStringLiteral("Team Short Name"),
          twipsRect(LabelLeft, 1350, 2100, 255), false, this))
    , txtTeamShortName(entryBox(QStringLiteral("txtTeamShortName"), 1320, 20, this))
    , lblTeamID(whiteLabel(QStringLiteral("lblTeamID"), QStringLiteral("Team ID         (3 char)"),
          twipsRect(LabelLeft, 1830, 2100, 255), false, this))
    , txtTeamID(entryBox(QStringLiteral("txtTeamID"), 1800, 3, this))
    , chkAddTeam(new CommandButton(QStringLiteral("chkAddTeam"), QStringLiteral("&Add Team"), this))
    , cmdCancel(new CommandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this))
    , program_(program)
    , season_(season)
{
    setObjectName(QStringLiteral("frmAddTeam"));
    setWindowTitle(QStringLiteral("Tarquel Baseball - Add Team to ") + withSeasonWord(seasonName));
    // CustomizeWindowHint with the title hint alone asks for a title bar without a close button,
    // so the person leaves through the window's buttons and closed is emitted.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twipsSize(5760, 3420));
    // Qt deletes the window once it has closed, so no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    ::setBackColor(*this, Palette::DarkBlue);

    chkAddTeam->setGeometry(twipsRect(1200, 2520, 1560, 555));
    cmdCancel->setGeometry(twipsRect(3000, 2520, 1560, 555));
    for (CommandButton* button : {chkAddTeam, cmdCancel}) {
        button->setFont(windowsFont(QStringLiteral("Arial"), 9, true));
        button->setColors(Palette::DarkBlue, Palette::White);
    }
    cmdCancel->setCancelRole();
    connect(chkAddTeam, &QPushButton::clicked, this, &frmAddTeam::addTeamClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAddTeam::leave);
    for (QLineEdit* box : {txtTeamFullName, txtTeamShortName, txtTeamID})
        box->installEventFilter(this);

    centreOnScreen(*this);
    RemoveCloseMenu(this);
    const QString picture = programFolder() + QStringLiteral("/Charts_Blue.jpg");
    // A missing picture is no error: background_ stays null and paintEvent then draws none.
    if (QFile::exists(picture))
        background_.load(picture);
}

bool frmAddTeam::eventFilter(QObject* watched, QEvent* event)
{
    // Entering a box selects its whole text, after the click that entered it has placed the caret.
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    // The base class filters nothing out, so the box still receives its focus event.
    return QWidget::eventFilter(watched, event);
}

void frmAddTeam::paintEvent(QPaintEvent* event)
{
    if (!background_.isNull()) {
        QPainter painter(this);
        // Given a target rectangle, drawPixmap stretches the picture over the whole window,
        // whatever its own size or proportions.
        painter.drawPixmap(rect(), background_);
    }
    QWidget::paintEvent(event);
}

void frmAddTeam::addTeamClicked()
{
    // The order is that of NewTeamEntry, the reverse of the boxes in the window. All three are
    // strings, so a swapped pair would still compile and store the names in the wrong columns.
    const NewTeamEntry entry{txtTeamID->text(), txtTeamShortName->text(), txtTeamFullName->text()};
    qint32 teamIdx = 0;
    // The validation queries the database as well, so it stands inside the try together with the
    // writes.
    try {
        if (const auto refusal = validateNewTeam(season_, entry)) {
            organiserWarning(program_, refusal->message, QStringLiteral("Add Team to Season"));
            QLineEdit* box = refusal->field == NewTeamField::TeamID ? txtTeamID
                : refusal->field == NewTeamField::ShortName         ? txtTeamShortName
                                                                    : txtTeamFullName;
            // Moving the focus into the box makes eventFilter select its text, so a refused ID
            // such as 999 can be typed over at once.
            box->setFocus();
            return;
        }
        teamIdx = AddTeam(season_, entry);
    } catch (const DbError& error) {
        WriteErrorLog(
            program_, windowErrorLocation(QStringLiteral("frmAddTeam"), QStringLiteral("chkAddTeam_Click")), error);
        // The window stays open with its entries, and neither the current team nor the listeners
        // of teamAdded learn of the attempt.
        return;
    }
    // Set only after AddTeam has committed and before the signal, so that a directly connected
    // listener already finds the new team as the current one.
    program_.roster.CurrentTeamID = entry.teamID;
    emit teamAdded(teamIdx);
    // Opened from the leagues, the window closes after one team; otherwise it stays for another,
    // starting at the first box.
    if (program_.flags.OpenedFromLeagues)
        leave();
    else
        txtTeamFullName->setFocus();
}

void frmAddTeam::leave()
{
    // Emitted while the window still exists, because close sets off its deletion.
    emit closed();
    close();
}
