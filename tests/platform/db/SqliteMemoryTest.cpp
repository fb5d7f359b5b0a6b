// SQLite's allocator: blocks of every size that keep what they hold, reused once freed.
#include "platform/db/SqliteMemory.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

// Each byte is the seed plus its offset, wrapping at 256, so contents that were shifted or cut
// short no longer match.
void fill(void* block, int size, unsigned char seed)
{
    auto* bytes = static_cast<unsigned char*>(block);
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>(seed + i);
}

// Checks the pattern written by fill. The seed must be the same, and size may be smaller than what
// was filled, as after a shrink.
bool holds(const void* block, int size, unsigned char seed)
{
    const auto* bytes = static_cast<const unsigned char*>(block);
    for (int i = 0; i < size; ++i)
        if (bytes[i] != static_cast<unsigned char>(seed + i))
            return false;
    return true;
}

} // namespace

TEST(SqliteMemory, IsInForceAndBlocksKeepTheirContentsThroughEveryResize)
{
    // The database layer sets it up before SQLite starts.
    ASSERT_TRUE(configureSqliteMemory());

    // Blocks grow, shrink and keep their size, over short and long distances.
    const struct {
        int from, to;
    } cases[] = {{1, 8}, {24, 16}, {40, 300}, {300, 40}, {480, 500}, {500, 4000}, {4000, 9000}, {9000, 100}, {100, 100},
        {5000, 2000}};
    for (const auto& c : cases) {
        void* block = sqlite3_malloc(c.from);
        ASSERT_NE(block, nullptr);
        EXPECT_GE(sqlite3_msize(block), sqlite3_uint64(c.from));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 8, 0u);
        fill(block, c.from, 7);
        block = sqlite3_realloc(block, c.to);
        ASSERT_NE(block, nullptr);
        EXPECT_GE(sqlite3_msize(block), sqlite3_uint64(c.to));
        // Only the bytes present in both sizes are promised: from 300 to 40 the first 40 are
        // compared, and from 40 to 300 also 40.
        EXPECT_TRUE(holds(block, std::min(c.from, c.to), 7)) << c.from << " to " << c.to;
        sqlite3_free(block);
    }
    sqlite3_free(nullptr);
}

// Requests of 40 and 33 bytes share a block size, so the second gets the block just freed. Nothing
// may be allocated between the two calls, or it could take that block first.
TEST(SqliteMemory, AFreedSmallBlockIsTheNextOfItsSize)
{
    void* first = sqlite3_malloc(40);
    sqlite3_free(first);
    void* second = sqlite3_malloc(33);
    EXPECT_EQ(second, first);
    sqlite3_free(second);
}

// Every other block is freed by a second thread, and the blocks between them must keep their
// contents after that thread has ended.
TEST(SqliteMemory, BlocksFreedOnOtherThreadsAndThreadsThatEndAreSound)
{
    std::vector<void*> blocks;
    for (int i = 0; i < 2000; ++i) {
        // Sizes run from 16 to 615 bytes. The check after the join repeats this formula and the
        // seed, so they must change together.
        blocks.push_back(sqlite3_malloc(16 + i % 600));
        fill(blocks.back(), 16 + i % 600, static_cast<unsigned char>(i));
    }
    std::thread other([&] {
        for (size_t i = 0; i < blocks.size(); i += 2)
            sqlite3_free(blocks[i]);
        // Blocks this thread kept go back to malloc when it ends.
        for (int i = 0; i < 100; ++i)
            sqlite3_free(sqlite3_malloc(64));
    });
    other.join();
    for (size_t i = 1; i < blocks.size(); i += 2) {
        EXPECT_TRUE(holds(blocks[i], 16 + int(i) % 600, static_cast<unsigned char>(i)));
        sqlite3_free(blocks[i]);
    }

    // A database runs on it as on SQLite's own allocator.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    // Row i holds i zero-padded to i characters, and 2 * i hex digits. For i = 3 that is 003 and
    // six digits.
    ASSERT_EQ(sqlite3_exec(db,
                  "CREATE TABLE t (a TEXT, b TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                  "WHERE i < 500) INSERT INTO t SELECT printf('%0*d', i, i), hex(randomblob(i)) FROM n",
                  nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_stmt* sum = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT sum(length(a)), sum(length(b)) FROM t", -1, &sum, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(sum), SQLITE_ROW);
    // The lengths 1 to 500 add up to 125250, and the hex column to twice that, 250500.
    EXPECT_EQ(sqlite3_column_int64(sum, 0), 500 * 501 / 2);
    EXPECT_EQ(sqlite3_column_int64(sum, 1), 500 * 501);
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(sum);
    sqlite3_close(db);
}
