// The e-mail directory's table: created or completed, recipients kept by their rowid, the checks
// of an entry, and an emptied optional box that keeps its stored value.
#include "transfer/games/EmailDirectory.h"

#include "support/TestDataFolder.h"

#include "platform/db/DbError.h"

#include <gtest/gtest.h>

namespace email_directory_tests {
namespace {

// Checks the recipients' table in the common database of a program made for each test. The table
// is created or completed first, entries are then added, saved and deleted by the rowid that
// addEmailRecipient returned, and readEmailRecipients shows what was kept. validateRecipient is
// tested apart from the database, since it takes only the entry.
class EmailDirectoryTest : public ::testing::Test {
protected:
    Database& common() { return *program->CommonDb; }
    QStringList fields()
    {
        QStringList names;
        // Names in the table's own column order, so a comparison with AllFields checks the order
        // too.
        for (const FieldDef& field : common().tableDef("EmailRecipients").fields)
            names << field.name;
        return names;
    }
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
};

const QStringList AllFields{"RecipientAddress", "RecipientName", "RecipientTeam", "RecipientIM"};

TEST_F(EmailDirectoryTest, TheTableIsCreatedOrCompletedWithItsRowsKept)
{
    EXPECT_EQ(fields(), AllFields) << "a new common database has the whole table";

    common().dropTable("EmailRecipients");
    ensureEmailRecipientsTable(common());
    EXPECT_EQ(fields(), AllFields);

    // The two fields an older export window made.
    common().dropTable("EmailRecipients");
    common().createTable({"EmailRecipients",
        {{"RecipientAddress", FieldType::Text, 100, Value()}, {"RecipientName", FieldType::Text, 50, Value()}}});
    // Without a column list the INSERT needs a value for every column, so it only fits while the
    // table still has two.
    common().execute("INSERT INTO EmailRecipients VALUES ('ann@example.org', 'Ann')");
    ensureEmailRecipientsTable(common());
    EXPECT_EQ(fields(), AllFields);
    const auto entries = readEmailRecipients(common());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].RecipientName, QStringLiteral("Ann"));
    EXPECT_EQ(entries[0].RecipientAddress, QStringLiteral("ann@example.org"));
    // The added column has no value in the old row and is read as an empty string.
    EXPECT_EQ(entries[0].RecipientTeam, QString());
}

TEST_F(EmailDirectoryTest, RecipientsOfOneNameAreEachChangedAndDeletedByTheirOwnRow)
{
    // A new entry is passed with 0 as its row ID; the ID that counts is the one returned.
    const qint64 bob = addEmailRecipient(common(), {0, "Bob", "bob@one.org", "Reds", ""});
    const qint64 ann = addEmailRecipient(common(), {0, "Ann", "ann@example.org", "", "annim"});
    const qint64 bob2 = addEmailRecipient(common(), {0, "Bob", "bob@two.org", "", ""});
    auto entries = readEmailRecipients(common());
    ASSERT_EQ(entries.size(), 3u);
    // Read back by name and not in the order added: Ann comes first, then the two Bobs in the
    // order of their rows.
    EXPECT_EQ(entries[0].rowId, ann);
    EXPECT_EQ(entries[1].rowId, bob);
    EXPECT_EQ(entries[2].rowId, bob2);
    // An empty optional box is stored as NULL, not as an empty text.
    EXPECT_TRUE(common().scalar("SELECT RecipientTeam FROM EmailRecipients WHERE rowid = ?", {ann}).isNull());

    // An emptied team keeps the stored one; a new IM is written.
    ASSERT_TRUE(saveEmailRecipient(common(), bob, {0, "Bob", "bob@new.org", "", "bobim"}));
    ASSERT_TRUE(deleteEmailRecipient(common(), bob2));
    entries = readEmailRecipients(common());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].rowId, bob);
    EXPECT_EQ(entries[1].RecipientAddress, QStringLiteral("bob@new.org"));
    EXPECT_EQ(entries[1].RecipientTeam, QStringLiteral("Reds"));
    EXPECT_EQ(entries[1].RecipientIM, QStringLiteral("bobim"));
    // bob2 was deleted above, so both calls find no row and must return false.
    EXPECT_FALSE(saveEmailRecipient(common(), bob2, {0, "X", "x@y", "", ""}));
    EXPECT_FALSE(deleteEmailRecipient(common(), bob2));
}

TEST_F(EmailDirectoryTest, EntriesAreCheckedForNameAddressAndAtSignInThatOrder)
{
    const struct {
        const char* name;
        const char* address;
        const char* refusal;
        RecipientBox box;
    } cases[] = {
        {"", "", "Please include recipient name", RecipientBox::Name},
        {"Ann", "", "Please include email address", RecipientBox::Address},
        {"Ann", "ann.example.org", "Please correct the email address field", RecipientBox::Address},
    };
    for (const auto& c : cases) {
        const auto refusal = validateRecipient({0, c.name, c.address, "", ""});
        ASSERT_TRUE(refusal) << c.refusal;
        EXPECT_EQ(refusal->message, QLatin1String(c.refusal));
        EXPECT_EQ(refusal->box, c.box);
    }
    EXPECT_FALSE(validateRecipient({0, "   ", "a@b", "", ""})) << "a name of blanks passes";
}

} // namespace
} // namespace email_directory_tests
