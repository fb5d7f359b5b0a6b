// The e-mail directory window.
#include "transfer/games/windows/frmEmailDirectory.h"

#include "transfer/games/windows/ExportMessages.h"
#include "transfer/games/windows/GameTransferLook.h"

#include "platform/db/DbError.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/GridView.h"
#include "platform/forms/OneLineBox.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "ui/services/RemoveCloseMenu.h"
#include "ui/services/ShowWhole.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

constexpr int BoxLeft = 8760;
// The buttons below the boxes fill this width in pairs: 1900, a gap of 160 and 1900 make 3960. The
// right edge, 8760 + 3960 = 12720, is also that of the heading label, 120 + 12600.
constexpr int BoxWidth = 3960;

struct GridColumn {
    const char* heading;
    int width; // twips
};
// Column 0, one twip wide, holds each row's key and is never shown.
const GridColumn Columns[] = {{"", 1}, {"Name", 2100}, {"Email", 2100}, {"Team", 2100}, {"IM ID", 1800}};

// Makes one entry box in the right-hand column; the boxes differ only in name, height on the
// window and the longest text they accept. The parent owns the box.
QLineEdit* box(const QString& name, int top, int maxLength, QWidget* parent)
{
    auto* made = new QLineEdit(parent);
    made->setObjectName(name);
    made->setGeometry(twipsRect(BoxLeft, top, BoxWidth, 315));
    made->setFont(windowsFont(QStringLiteral("Arial"), 9));
    made->setMaxLength(maxLength);
    keepOneLine(*made);
    return made;
}

} // namespace

// The child widgets are created with this window as parent, so Qt deletes them with it. Their
// creation order is also the default tab order. The program is held by reference and must outlive
// the window.
frmEmailDirectory::frmEmailDirectory(Program& program, std::function<void()> returnToOpener, QWidget* parent)
    : QWidget(parent)
    , Label2(transferLabel(QStringLiteral("Label2"),
          QStringLiteral("Input fields and Click Add Recipient for new entry. Double-Click to modify recipient, then "
                         "click Save.  "),
          twipsRect(120, 120, 12600, 285), GameTransferLook::Green, this))
    , grdDirectory(new GridView(this))
    , lblRecipientName(transferLabel(QStringLiteral("lblRecipientName"), QStringLiteral("Recipient Name*"),
          twipsRect(BoxLeft, 540, BoxWidth, 255), GameTransferLook::Navy, this))
    , txtRecipientName(box(QStringLiteral("txtRecipientName"), 795, 50, this))
    , lblRecipientAddress(transferLabel(QStringLiteral("lblRecipientAddress"), QStringLiteral("Email Address*"),
          twipsRect(BoxLeft, 1200, BoxWidth, 255), GameTransferLook::Navy, this))
    , txtRecipientAddress(box(QStringLiteral("txtRecipientAddress"), 1455, 50, this))
    , lblRecipientTeam(transferLabel(QStringLiteral("lblRecipientTeam"), QStringLiteral("Team Managed"),
          twipsRect(BoxLeft, 1860, BoxWidth, 255), GameTransferLook::Navy, this))
    , txtRecipientTeam(box(QStringLiteral("txtRecipientTeam"), 2115, 50, this))
    , lblRecipientIM(transferLabel(QStringLiteral("lblRecipientIM"), QStringLiteral("Recipient IM ID"),
          twipsRect(BoxLeft, 2520, BoxWidth, 255), GameTransferLook::Navy, this))
    , txtRecipientIM(box(QStringLiteral("txtRecipientIM"), 2775, 25, this))
    , chkAddRecipient(transferButton(QStringLiteral("chkAddRecipient"), QStringLiteral("&Add Recipient"),
          twipsRect(BoxLeft, 3300, 1900, 435), this))
    , chkSaveRecipient(transferButton(QStringLiteral("chkSaveRecipient"), QStringLiteral("&Save Recipient"),
          twipsRect(BoxLeft + 2060, 3300, 1900, 435), this))
    , chkDeleteRecipient(transferButton(QStringLiteral("chkDeleteRecipient"), QStringLiteral("&Delete Recipient"),
          twipsRect(BoxLeft, 3900, 1900, 435), this))
    , cmdCancel(transferButton(
          QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), twipsRect(BoxLeft + 2060, 3900, 1900, 435), this))
    , program_(program)
    , returnToOpener_(std::move(returnToOpener))
{
    setObjectName(QStringLiteral("frmEmailDirectory"));
    setWindowTitle(QStringLiteral("Tarquel PC Baseball Email Directory"));
    // CustomizeWindowHint drops the default title bar buttons and only the title is asked for
    // again, so the window is meant to be left through Cancel, which also runs the opener's
    // callback.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twipsSize(12960, 5130));
    // Closing deletes the window, so nothing may use it or its members once it has been closed and
    // control is back in the event loop.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    setBackColor(*this, GameTransferLook::Background);

    grdDirectory->setObjectName(QStringLiteral("grdDirectory"));
    grdDirectory->setGeometry(twipsRect(120, 540, 8460, 4320));
    grdDirectory->setFont(windowsFont(QStringLiteral("Arial"), 9));
    // Save has a target only after a double click has loaded a recipient, so it starts disabled.
    chkSaveRecipient->setEnabled(false);
    cmdCancel->setCancelRole();

    connect(grdDirectory, &GridView::cellClicked, this, [this](int row, int) { gridClicked(row); });
    connect(grdDirectory, &GridView::cellDoubleClicked, this, [this](int row, int) { gridDoubleClicked(row); });
    connect(chkAddRecipient, &QPushButton::clicked, this, &frmEmailDirectory::addClicked);
    connect(chkSaveRecipient, &QPushButton::clicked, this, &frmEmailDirectory::saveClicked);
    connect(chkDeleteRecipient, &QPushButton::clicked, this, &frmEmailDirectory::deleteClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEmailDirectory::leave);
    for (QLineEdit* entry : {txtRecipientName, txtRecipientAddress, txtRecipientTeam, txtRecipientIM})
        entry->installEventFilter(this);

    centreOnScreen(*this);
    RemoveCloseMenu(this);
    setWindowPicture(*this, QStringLiteral("greenish_yellow.jpg"));
    // This comes last because it fills the grid and clears the boxes, which must exist and be set
    // up by then.
    LoadEmailDirectory();
}

// The event's name goes into the logged location, so each caller passes the handler or step that
// failed and decides for itself whether to go on.
void frmEmailDirectory::reportError(const char* event, const std::exception& error)
{
    WriteErrorLog(program_, windowErrorLocation(QStringLiteral("frmEmailDirectory"), QLatin1String(event)), error);
}

// Watches the four entry boxes. The selection is put off to the next turn of the event loop, with
// the box as context, so it is dropped if the box is destroyed first. The event itself is always
// passed on, so the box still handles gaining focus.
bool frmEmailDirectory::eventFilter(QObject* watched, QEvent* event)
{
    // Entering a box selects its whole text, after the click that entered it has placed the caret.
    if (event->type() == QEvent::FocusIn)
        if (auto* entry = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, entry, &QLineEdit::selectAll);
    return QWidget::eventFilter(watched, event);
}

// Reads the recipients again and rebuilds the whole window state from them: grid, selection, edit
// target, Save button and boxes. Anything typed is lost, so a caller that wants to keep it must
// copy it first, as showDirectoryKeepingEntries does.
void frmEmailDirectory::LoadEmailDirectory()
{
    // Emptied before the read, so a failure leaves a grid with headings only instead of old rows
    // that may no longer match the table.
    EmailRecipientList.clear();
    try {
        // Raised as a DbError so that a closed database takes the same path as a failed read: it
        // is logged and the grid is built empty.
        if (!program_.CommonDb)
            throw DbError(DbErrorCode::CannotOpen, QStringLiteral("The common database is not open"));
        ensureEmailRecipientsTable(*program_.CommonDb);
        EmailRecipientList = readEmailRecipients(*program_.CommonDb);
    } catch (const DbError& error) {
        reportError("LoadEmailDirectory", error);
    }

    grdDirectory->hide();
    GridModel& grid = grdDirectory->grid();
    grid.setCols(int(std::size(Columns)));
    // One row more than there are recipients, for the headings: three recipients make four rows,
    // and list entry 0 stands in grid row 1. The other methods rely on this shift by one.
    grid.setRows(int(EmailRecipientList.size()) + 1);
    grid.clear();
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setKeyCol(0);
    for (int col = 0; col < int(std::size(Columns)); ++col) {
        grid.setColWidth(col, Columns[col].width);
        grid.setText(0, col, QLatin1String(Columns[col].heading));
        grid.setCellAlignment(0, col, GridAlign::CenterCenter);
    }
    for (std::size_t i = 0; i < EmailRecipientList.size(); ++i) {
        const EmailRecipientEntry& entry = EmailRecipientList[i];
        const int row = int(i) + 1;
        // The database row id is kept as text in the hidden column; rowKey turns it back into the
        // number that saving and deleting work with.
        grid.setText(row, 0, QString::number(entry.rowId));
        const QString texts[] = {entry.RecipientName, entry.RecipientAddress, entry.RecipientTeam, entry.RecipientIM};
        for (int col = 1; col <= 4; ++col) {
            grid.setText(row, col, texts[col - 1]);
            grid.setCellAlignment(row, col, GridAlign::LeftTop);
        }
    }
    grdDirectory->applySizes();
    grdDirectory->setCol(0);
    grdDirectory->show();
    // 0 stands for none in both: grid row 0 is the heading, and a key of 0 is what rowKey gives
    // for no recipient. The old values must go, since after a reload the same grid row may hold
    // another recipient.
    selectedRecipient_ = 0;
    editedRecipient_ = 0;
    chkSaveRecipient->setEnabled(false);
    for (QLineEdit* entry : {txtRecipientName, txtRecipientAddress, txtRecipientTeam, txtRecipientIM})
        entry->clear();
}

// Gives the database id of a grid row, or 0 for the heading, a row past the list or a row without
// a key. With three recipients only rows 1 to 3 can give a key, so a nonzero result also tells the
// caller that list entry row - 1 exists.
qint64 frmEmailDirectory::rowKey(int row) const
{
    if (row < 1 || row > int(EmailRecipientList.size()))
        return 0;
    const QStringList key = grdDirectory->grid().rowKey(row);
    return key.isEmpty() ? 0 : key.front().toLongLong();
}

void frmEmailDirectory::gridClicked(int row)
{
    // A click on the heading keeps the earlier selection. What is stored is the grid row, not the
    // key, so it holds only until the next reload.
    if (rowKey(row) != 0)
        selectedRecipient_ = row;
}

// Loads a recipient into the boxes for editing. The edit target is kept apart from the selection:
// after a double click on row 2 and a single click on row 5, Save writes the recipient of row 2
// while Delete asks about the one of row 5.
void frmEmailDirectory::gridDoubleClicked(int row)
{
    if (rowKey(row) == 0)
        return;
    selectedRecipient_ = row;
    editedRecipient_ = rowKey(row);
    const EmailRecipientEntry& entry = EmailRecipientList[std::size_t(row - 1)];
    txtRecipientName->setText(entry.RecipientName);
    showWhole(*txtRecipientAddress, entry.RecipientAddress);
    txtRecipientTeam->setText(entry.RecipientTeam);
    txtRecipientIM->setText(entry.RecipientIM);
    chkSaveRecipient->setEnabled(true);
    txtRecipientName->setFocus();
}

EmailRecipientEntry frmEmailDirectory::boxes() const
{
    // The leading 0 is the row id, which the boxes do not know; saveClicked passes the real one
    // separately. The texts are taken as typed, without trimming.
    return {0, txtRecipientName->text(), txtRecipientAddress->text(), txtRecipientTeam->text(), txtRecipientIM->text()};
}

// Shared by Add and Save. On a refusal the user sees the reason and the focus goes to the box
// concerned, so the caller just returns and the typed texts stay.
bool frmEmailDirectory::validated()
{
    const auto refusal = validateRecipient(boxes());
    if (!refusal)
        return true;
    exportWarning(program_, refusal->message, QLatin1String(DirectoryTitle));
    if (refusal->box == RecipientBox::Name) {
        txtRecipientName->setFocus();
    } else {
        txtRecipientAddress->setFocus();
        txtRecipientAddress->selectAll();
    }
    return false;
}

// Adds the boxes as a new recipient even if they were loaded from an existing one by a double
// click; the loaded recipient then stays as it was. The reload afterwards shows the new row and
// empties the boxes.
void frmEmailDirectory::addClicked()
{
    if (!validated())
        return;
    try {
        if (program_.CommonDb)
            addEmailRecipient(*program_.CommonDb, boxes());
    } catch (const DbError& error) {
        // Nothing was added: the boxes keep what was typed, for another try.
        reportError("chkAddRecipient_Click", error);
        return;
    }
    LoadEmailDirectory();
}

void frmEmailDirectory::saveClicked()
{
    if (!validated())
        return;
    // The key is 0 when no recipient has been loaded since the last reload, and then there is no
    // row to write to.
    if (editedRecipient_ == 0 || !program_.CommonDb)
        return;
    bool saved = false;
    try {
        saved = saveEmailRecipient(*program_.CommonDb, editedRecipient_, boxes());
    } catch (const DbError& error) {
        // Nothing was saved: the boxes keep the edit and Save stays offered.
        reportError("chkSaveRecipient_Click", error);
        return;
    }
    // No error but nothing saved means that the row has gone from the table since the grid was
    // filled. The typed texts are kept so that they can be added anew.
    if (!saved) {
        // The message names the recipient as the directory last showed him, since the name box may
        // already hold a changed name; the typed name serves only if the list has no such entry.
        // This has to be done before the reload, which replaces the list.
        QString name = txtRecipientName->text();
        for (const EmailRecipientEntry& entry : EmailRecipientList)
            if (entry.rowId == editedRecipient_)
                name = entry.RecipientName;
        showDirectoryKeepingEntries();
        exportWarning(program_,
            QStringLiteral("Email recipient %1 is no longer in the email directory, so nothing was saved.\n"
                           "Click Add Recipient to add the entries as a new recipient.")
                .arg(name),
            QLatin1String(DirectoryTitle));
        return;
    }
    LoadEmailDirectory();
}

// The texts are copied before the reload clears the boxes, then put back. The reload also resets
// the edit target and disables Save, so the restored texts can be stored only through Add
// Recipient.
void frmEmailDirectory::showDirectoryKeepingEntries()
{
    const EmailRecipientEntry typed = boxes();
    LoadEmailDirectory();
    txtRecipientName->setText(typed.RecipientName);
    showWhole(*txtRecipientAddress, typed.RecipientAddress);
    txtRecipientTeam->setText(typed.RecipientTeam);
    txtRecipientIM->setText(typed.RecipientIM);
}

void frmEmailDirectory::deleteClicked()
{
    // The key is taken before the question is asked and is what gets deleted, whatever the grid
    // row may be by then. With nothing selected the row is 0 and so is the key.
    const qint64 key = rowKey(selectedRecipient_);
    if (key == 0) {
        QApplication::beep();
        exportWarning(
            program_, QStringLiteral("Please select email recipient for Delete"), QLatin1String(DirectoryTitle));
        return;
    }
    // A nonzero key means that the selected row lies within the list, so the index row - 1 is
    // valid here.
    const QString name = EmailRecipientList[std::size_t(selectedRecipient_ - 1)].RecipientName;
    if (!exportQuestion(program_,
            QStringLiteral("Delete email recipient ") + name
                + QStringLiteral(
                    " from email directory?\nClick Yes to Delete recipient.\nClick No to retain recipient."),
            QLatin1String(DirectoryTitle)))
        return;
    try {
        if (program_.CommonDb)
            (void)deleteEmailRecipient(*program_.CommonDb, key); // a row gone already is what was asked
    } catch (const DbError& error) {
        reportError("chkDeleteRecipient_Click", error);
    }
    // The directory is read again after a failure too, so the grid shows what the table really
    // holds. Unlike a failed Add or Save, this empties the boxes, including an edit in progress.
    LoadEmailDirectory();
}

void frmEmailDirectory::leave()
{
    // The callback may be empty, and calling an empty std::function would throw. It runs before
    // close, while the window and the callback it holds still exist.
    if (returnToOpener_)
        returnToOpener_();
    close();
}
