// The e-mail directory window offscreen: adding with its checks, a double-click that fills the
// boxes for Save, Delete of the chosen row where two recipients share a name, a write that fails,
// and Cancel.
#include "transfer/games/windows/frmEmailDirectory.h"

#include "support/TestDataFolder.h"

#include "platform/db/Database.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace email_directory_window_tests {
namespace {

// Drives the real directory window over a test data folder, by clicking its buttons, typing in its
// boxes and emitting the grid's signals, then checks the grid, the boxes, the recorded message
// boxes and the EmailRecipients table. A double-click fills the boxes for Save, while a single
// click chooses the row for Delete, and much of what is tested is how these two choices stay
// apart. Rows a test needs at the start go into the table before open(), which builds and shows
// the window.
class EmailDirectoryWindowTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the window goes while the program it was
    // given still exists. If the window was already deleted, the QPointer is null and the delete
    // does nothing.
    ~EmailDirectoryWindowTest() override { delete window.data(); }

    // The callback handed to the window counts its calls in returns, which the Cancel test reads.
    frmEmailDirectory& open()
    {
        window = new frmEmailDirectory(*program, [this] { ++returns; });
        window->show();
        return *window;
    }
    Database& common() { return *program->CommonDb; }
    // Grid row 0 is the header, so the first recipient is row 1. Column 0 is skipped; columns 1 to
    // 4 give name, address, team and IM.
    QStringList row(int row) const
    {
        QStringList cells;
        for (int col = 1; col <= 4; ++col)
            cells << window->grdDirectory->grid().text(row, col);
        return cells;
    }
    // All four boxes are overwritten, with team and IM emptied by default, so no text from an
    // earlier entry slips into the next one.
    void fill(const QString& name, const QString& address, const QString& team = {}, const QString& im = {})
    {
        window->txtRecipientName->setText(name);
        window->txtRecipientAddress->setText(address);
        window->txtRecipientTeam->setText(team);
        window->txtRecipientIM->setText(im);
    }
    const MessageBoxRequest& lastMessage() const { return folder.fakes.messages->last(); }

    // The folder stands before the program because the program is made from it, and members are
    // destroyed in reverse order.
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    QPointer<frmEmailDirectory> window;
    int returns = 0;
};

TEST_F(EmailDirectoryWindowTest, AddChecksTheEntryThenListsItByName)
{
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tarquel PC Baseball Email Directory"));
    EXPECT_EQ(window->grdDirectory->grid().rows(), 1) << "the header only";
    EXPECT_FALSE(window->chkSaveRecipient->isEnabled());
    EXPECT_EQ(window->txtRecipientAddress->maxLength(), 50);
    EXPECT_EQ(window->txtRecipientIM->maxLength(), 25);

    // Each case has one fault, so the warning shows which check refused it. The third address is
    // filled in but has no @ sign.
    const struct {
        const char* name;
        const char* address;
        const char* warning;
        const char* focus;
    } refusals[] = {
        {"", "zed@example.org", "Please include recipient name", "txtRecipientName"},
        {"Zed", "", "Please include email address", "txtRecipientAddress"},
        {"Zed", "zed.example.org", "Please correct the email address field", "txtRecipientAddress"},
    };
    for (const auto& c : refusals) {
        fill(c.name, c.address);
        window->activateWindow();
        window->chkAddRecipient->click();
        EXPECT_EQ(lastMessage().text, QLatin1String(c.warning));
        EXPECT_EQ(lastMessage().title, QStringLiteral("Email Directory"));
        EXPECT_EQ(lastMessage().icon, MsgIcon::Exclamation);
    }
    // Zed is added before Ann and still ends up in row 2, so the list follows the names and not
    // the order of adding.
    fill("Zed", "zed@example.org", "Angels");
    window->chkAddRecipient->click();
    fill("Ann", "ann@example.org");
    window->chkAddRecipient->click();
    ASSERT_EQ(window->grdDirectory->grid().rows(), 3);
    EXPECT_EQ(row(1), (QStringList{"Ann", "ann@example.org", "", ""}));
    EXPECT_EQ(row(2), (QStringList{"Zed", "zed@example.org", "Angels", ""}));
    EXPECT_EQ(window->txtRecipientName->text(), QString()) << "the boxes are emptied";
    // The grid shows an empty cell either way, so the table itself is asked whether the blank IM
    // box was stored as NULL.
    EXPECT_TRUE(common().scalar("SELECT RecipientIM FROM EmailRecipients WHERE RecipientName = 'Zed'").isNull());
}

TEST_F(EmailDirectoryWindowTest, SaveAndDeleteActOnTheChosenRowOfTwoOfOneName)
{
    // Al goes in last but is listed first, which puts the Bob of two.org in row 3. The name alone
    // cannot tell the two Bobs apart.
    common().execute("INSERT INTO EmailRecipients (RecipientName, RecipientAddress, RecipientTeam) VALUES "
                     "('Bob', 'bob@one.org', 'Reds'), ('Bob', 'bob@two.org', 'Cubs'), ('Al', 'al@x.org', NULL)");
    open();
    window->chkDeleteRecipient->click();
    EXPECT_EQ(lastMessage().text, QStringLiteral("Please select email recipient for Delete"));

    // The signal is emitted directly with row and column, so no mouse position has to be worked
    // out. SelectedRecipient gives the grid row, and 0 when nobody is chosen.
    emit window->grdDirectory->cellDoubleClicked(3, 1);
    EXPECT_EQ(window->SelectedRecipient(), 3);
    EXPECT_EQ(window->txtRecipientAddress->text(), QStringLiteral("bob@two.org"));
    EXPECT_TRUE(window->chkSaveRecipient->isEnabled());
    window->txtRecipientAddress->setText("bob@three.org");
    window->txtRecipientTeam->clear();
    window->chkSaveRecipient->click();
    EXPECT_FALSE(window->chkSaveRecipient->isEnabled());
    EXPECT_EQ(window->SelectedRecipient(), 0);
    EXPECT_EQ(row(2), (QStringList{"Bob", "bob@one.org", "Reds", ""}));
    EXPECT_EQ(row(3), (QStringList{"Bob", "bob@three.org", "Cubs", ""})) << "an emptied team keeps its value";

    emit window->grdDirectory->cellClicked(0, 1); // the header: nobody chosen
    window->chkDeleteRecipient->click();
    EXPECT_EQ(lastMessage().text, QStringLiteral("Please select email recipient for Delete"));
    emit window->grdDirectory->cellClicked(3, 2);
    // The answer is set before the click, because the question is asked and answered while the
    // click is being handled.
    folder.fakes.messages->answerNext(MsgAnswer::No);
    window->chkDeleteRecipient->click();
    EXPECT_EQ(lastMessage().text,
        QStringLiteral("Delete email recipient Bob from email directory?\n"
                       "Click Yes to Delete recipient.\nClick No to retain recipient."));
    // The header and three recipients are still there after No. The choice of row 3 stays too, so
    // the next Delete needs no new click on the grid.
    EXPECT_EQ(window->grdDirectory->grid().rows(), 4);
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkDeleteRecipient->click();
    ASSERT_EQ(window->grdDirectory->grid().rows(), 3);
    EXPECT_EQ(row(2), (QStringList{"Bob", "bob@one.org", "Reds", ""}));
    // The address is looked up in the table because it is what distinguishes the deleted Bob from
    // the one that stays.
    EXPECT_EQ(
        common().scalar("SELECT COUNT(*) FROM EmailRecipients WHERE RecipientAddress = 'bob@three.org'").toInt64(), 0);
}

// Save changes the recipient whose entry a double-click put into the boxes: a click on another
// row between (to look, or to choose whom to delete) does not make Save overwrite that row, and
// whatever empties the boxes leaves Save disabled, so nothing typed is dropped by a Save that
// changes no row.
TEST_F(EmailDirectoryWindowTest, SaveChangesOnlyTheRecipientTheBoxesWereFilledFrom)
{
    common().execute("INSERT INTO EmailRecipients (RecipientName, RecipientAddress) VALUES "
                     "('Al', 'al@x.org'), ('Bob', 'bob@x.org'), ('Cy', 'cy@x.org')");
    open();
    emit window->grdDirectory->cellDoubleClicked(2, 1);
    window->txtRecipientAddress->setText("bob@new.org");
    // Row 1 is now the chosen row while the boxes still hold Bob from row 2. A Save that went by
    // the chosen row would overwrite Al.
    emit window->grdDirectory->cellClicked(1, 1);
    window->chkSaveRecipient->click();
    EXPECT_EQ(row(1), (QStringList{"Al", "al@x.org", "", ""}));
    EXPECT_EQ(row(2), (QStringList{"Bob", "bob@new.org", "", ""}));

    const struct {
        const char* step;
        std::function<void()> emptyTheBoxes;
    } steps[] = {
        {"an add",
            [this] {
                fill("Di", "di@x.org");
                window->chkAddRecipient->click();
            }},
        {"a delete",
            [this] {
                // The row deleted here is Al's, not the one in the boxes, and the boxes are
                // emptied all the same.
                emit window->grdDirectory->cellClicked(1, 1);
                folder.fakes.messages->answerNext(MsgAnswer::Yes);
                window->chkDeleteRecipient->click();
            }},
    };
    // Bob is in row 2 in both passes: Di sorts after Cy, and Al is not deleted until the second
    // pass.
    for (const auto& c : steps) {
        emit window->grdDirectory->cellDoubleClicked(2, 1);
        ASSERT_TRUE(window->chkSaveRecipient->isEnabled()) << c.step;
        c.emptyTheBoxes();
        EXPECT_EQ(window->txtRecipientName->text(), QString()) << c.step;
        EXPECT_FALSE(window->chkSaveRecipient->isEnabled()) << "after " << c.step;
    }
    // Three recipients, plus Di, less Al, makes three.
    EXPECT_EQ(common().scalar("SELECT COUNT(*) FROM EmailRecipients").toInt64(), 3);
}

// The address field holds 100 characters, the box takes 50 by typing: a longer stored address is
// shown whole and a save of another change writes it back as stored.
TEST_F(EmailDirectoryWindowTest, AnAddressLongerThanItsBoxIsShownAndSavedWhole)
{
    // The address has 60 + 12 = 72 characters, more than the box takes by typing and within what
    // the field holds. QLineEdit cuts text set by code at maxLength too, so the window has to lift
    // the limit to show it whole.
    const QString address = QString(60, 'a') + "@example.org";
    common().execute(
        "INSERT INTO EmailRecipients (RecipientName, RecipientAddress, RecipientTeam) VALUES ('Bob', ?, 'Reds')",
        {address});
    open();
    emit window->grdDirectory->cellDoubleClicked(1, 1);
    EXPECT_EQ(window->txtRecipientAddress->text().toStdString(), address.toStdString());
    window->txtRecipientTeam->setText("Cubs");
    window->chkSaveRecipient->click();
    EXPECT_EQ(common().scalar("SELECT RecipientTeam FROM EmailRecipients").toText(), "Cubs");
    EXPECT_EQ(
        common().scalar("SELECT RecipientAddress FROM EmailRecipients").toText().toStdString(), address.toStdString());

    // The emptied box takes 50 characters again.
    QTest::keyClicks(window->txtRecipientAddress, address);
    EXPECT_EQ(window->txtRecipientAddress->text(), address.left(50));
}

// A write that fails (the common database held by another program, the recipient's row gone)
// writes nothing, says why and keeps what was typed in the boxes, so that the person can try again
// or add the entries as a new recipient.
TEST_F(EmailDirectoryWindowTest, AWriteThatFailsSaysWhyAndKeepsWhatWasTyped)
{
    common().execute("INSERT INTO EmailRecipients (RecipientName, RecipientAddress) VALUES ('Bob', 'bob@x.org')");
    open();
    // A second connection to the same file takes SQLite's write lock at once with BEGIN IMMEDIATE,
    // so the window's writes fail until the ROLLBACK.
    auto other = Database::open(common().path());
    other->execute("BEGIN IMMEDIATE");
    fill("Zed", "zed@example.org", "Angels");
    window->chkAddRecipient->click();
    EXPECT_TRUE(lastMessage().text.contains("chkAddRecipient_Click")) << lastMessage().text.toStdString();
    EXPECT_TRUE(lastMessage().text.contains("is in use by another program")) << lastMessage().text.toStdString();
    EXPECT_EQ(window->txtRecipientName->text(), "Zed");
    EXPECT_EQ(window->txtRecipientTeam->text(), "Angels");

    // The lock is still held, so this Save of an existing recipient fails as the Add did.
    emit window->grdDirectory->cellDoubleClicked(1, 1);
    window->txtRecipientName->setText("Robert");
    window->txtRecipientAddress->setText("bob@new.org");
    window->chkSaveRecipient->click();
    EXPECT_TRUE(lastMessage().text.contains("chkSaveRecipient_Click")) << lastMessage().text.toStdString();
    EXPECT_EQ(window->txtRecipientAddress->text(), "bob@new.org");
    EXPECT_TRUE(window->chkSaveRecipient->isEnabled()) << "Save is offered again";
    // The lock has to go before the test's own DELETE further down. The single unchanged Bob row
    // then shows that neither the Add nor the Save left anything behind.
    other->execute("ROLLBACK");
    EXPECT_EQ(common().scalar("SELECT COUNT(*) FROM EmailRecipients").toInt64(), 1);
    EXPECT_EQ(common().scalar("SELECT RecipientName || ' ' || RecipientAddress FROM EmailRecipients").toText(),
        "Bob bob@x.org");

    // The row goes behind the window's back while the boxes still hold the edited entry. The
    // message names Bob, as the recipient was loaded, and not the Robert typed since.
    common().execute("DELETE FROM EmailRecipients");
    window->chkSaveRecipient->click();
    EXPECT_EQ(lastMessage().text,
        "Email recipient Bob is no longer in the email directory, so nothing was saved.\n"
        "Click Add Recipient to add the entries as a new recipient.");
    EXPECT_EQ(lastMessage().title, "Email Directory");
    EXPECT_EQ(window->grdDirectory->grid().rows(), 1) << "the list shows the directory as it stands";
    EXPECT_EQ(window->txtRecipientAddress->text(), "bob@new.org");
    EXPECT_FALSE(window->chkSaveRecipient->isEnabled()) << "no row is the boxes' now";
    // The kept entries can be added straight away, without typing them again.
    window->chkAddRecipient->click();
    ASSERT_EQ(window->grdDirectory->grid().rows(), 2);
    EXPECT_EQ(row(1), (QStringList{"Robert", "bob@new.org", "", ""}));
}

// Cancel has to do both: call the opener's callback, exactly once, and take the window off the
// screen.
TEST_F(EmailDirectoryWindowTest, CancelReturnsToTheOpener)
{
    open();
    window->cmdCancel->click();
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace email_directory_window_tests
