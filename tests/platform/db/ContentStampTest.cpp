// A stamp of a database's content: alike only while nothing was written, from any connection.
#include "DatabaseTestSupport.h"

namespace {

using ContentStamps = ScratchDatabase;

TEST_F(ContentStamps, AStampChangesWithEveryWriteFromAnyConnectionAndWithNothingElse)
{
    createPlayers();
    const ContentStamp first = db->contentStamp();
    EXPECT_TRUE(first.sameContentAs(db->contentStamp()));
    db->openRecordset("SELECT * FROM Players");
    EXPECT_TRUE(first.sameContentAs(db->contentStamp())) << "a read writes nothing";

    db->execute("UPDATE Players SET Age = Age + 1 WHERE playerName = ?", {"Ripken"});
    const ContentStamp afterOwnWrite = db->contentStamp();
    EXPECT_FALSE(first.sameContentAs(afterOwnWrite));

    // Opened on the same file after the update above, with nothing written in between, yet its
    // stamp must still differ from db's. A stamp can only be compared with one taken from the same
    // connection.
    const auto other = Database::open(path);
    EXPECT_FALSE(other->contentStamp().sameContentAs(afterOwnWrite)) << "another connection's stamps are its own";
    other->execute("UPDATE Players SET Age = Age + 1 WHERE playerName = ?", {"Ripken"});
    EXPECT_FALSE(afterOwnWrite.sameContentAs(db->contentStamp())) << "another connection's write";

    // The return value is worked out before the transaction object is destroyed, so this stamp is
    // taken after the update to 30 but before the transaction ends.
    const ContentStamp inTransaction = [&] {
        Transaction transaction(*db);
        db->execute("UPDATE Players SET Age = 30 WHERE playerName = ?", {"Murray"});
        return db->contentStamp();
    }();
    const ContentStamp afterRollback = db->contentStamp();
    // Murray's age is now 31 where the abandoned transaction had 30. A stamp that stepped back on
    // a rollback and forward again here would give both contents the same mark, so the new stamp
    // must differ from both earlier ones.
    db->execute("UPDATE Players SET Age = 31 WHERE playerName = ?", {"Murray"});
    EXPECT_FALSE(afterRollback.sameContentAs(db->contentStamp()));
    EXPECT_FALSE(inTransaction.sameContentAs(db->contentStamp()));

    EXPECT_FALSE(ContentStamp{}.sameContentAs(ContentStamp{})) << "a stamp of no database is alike to nothing";
}

} // namespace
