// SQLite's memory: no statistics, and small blocks kept for reuse by the thread that freed them.
#include "platform/db/SqliteMemory.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Each block is preceded by its usable size, as SQLite's own allocator does; the block stays
// aligned to 8 bytes, all SQLite asks for.
constexpr int Header = 8;
constexpr int Granule = 16;
constexpr int SmallClasses = 32; // class k holds blocks of k * 16 bytes; 1..31 are kept
constexpr int LargestSmall = (SmallClasses - 1) * Granule;
// A thread keeps at most this many free blocks of a class: enough for every value of the widest
// row a statement reads, with the rest handed back to malloc.
constexpr int KeptPerClass = 512;

struct FreeBlock {
    FreeBlock* next;
};

// The free blocks of one thread. Plain data, so that it stays usable to the thread's very end.
struct FreeLists {
    FreeBlock* head[SmallClasses];
    int count[SmallClasses];
    bool armed; // the closer below is set to run at the thread's end
    bool closed; // the thread is ending: blocks go straight back to malloc
};

thread_local FreeLists lists{};

// Hands the thread's free blocks back to malloc when the thread ends.
struct ListsCloser {
    void arm() { lists.armed = true; }
    ~ListsCloser()
    {
        lists.closed = true;
        for (FreeBlock*& head : lists.head)
            while (head) {
                FreeBlock* next = head->next;
                std::free(reinterpret_cast<char*>(head) - Header);
                head = next;
            }
    }
};

thread_local ListsCloser closer;

int classOf(int size)
{
    return (size + Granule - 1) / Granule;
}

std::int64_t& sizeOf(void* block)
{
    return *reinterpret_cast<std::int64_t*>(static_cast<char*>(block) - Header);
}

void* fromMalloc(int usable)
{
    auto* raw = static_cast<char*>(std::malloc(size_t(usable) + Header));
    if (!raw)
        return nullptr;
    *reinterpret_cast<std::int64_t*>(raw) = usable;
    return raw + Header;
}

int blockRoundup(int size)
{
    if (size <= LargestSmall)
        return classOf(size < 1 ? 1 : size) * Granule;
    return (size + 7) & ~7;
}

void* blockMalloc(int size)
{
    const int usable = blockRoundup(size);
    if (usable <= LargestSmall) {
        const int k = usable / Granule;
        if (FreeBlock* block = lists.head[k]) {
            lists.head[k] = block->next;
            --lists.count[k];
            return block;
        }
    }
    return fromMalloc(usable);
}

void blockFree(void* block)
{
    if (!block)
        return;
    const std::int64_t usable = sizeOf(block);
    if (usable <= LargestSmall && !lists.closed) {
        const int k = int(usable / Granule);
        if (lists.count[k] < KeptPerClass) {
            if (!lists.armed)
                closer.arm();
            auto* free = static_cast<FreeBlock*>(block);
            free->next = lists.head[k];
            lists.head[k] = free;
            ++lists.count[k];
            return;
        }
    }
    std::free(static_cast<char*>(block) - Header);
}

int blockSize(void* block)
{
    return block ? int(sizeOf(block)) : 0;
}

void* blockRealloc(void* block, int size)
{
    const int usable = blockRoundup(size);
    const int old = blockSize(block);
    if (usable <= old && (old <= LargestSmall || usable > LargestSmall))
        return block;
    if (old > LargestSmall && usable > LargestSmall) {
        auto* raw = static_cast<char*>(std::realloc(static_cast<char*>(block) - Header, size_t(usable) + Header));
        if (!raw)
            return nullptr;
        *reinterpret_cast<std::int64_t*>(raw) = usable;
        return raw + Header;
    }
    void* moved = blockMalloc(usable);
    if (!moved)
        return nullptr;
    std::memcpy(moved, block, size_t(old < usable ? old : usable));
    blockFree(block);
    return moved;
}

int blockInit(void*)
{
    return SQLITE_OK;
}

void blockShutdown(void*) { }

const sqlite3_mem_methods Methods{
    blockMalloc, blockFree, blockRealloc, blockSize, blockRoundup, blockInit, blockShutdown, nullptr};

} // namespace

bool configureSqliteMemory()
{
    static const bool configured = [] {
        if (sqlite3_config(SQLITE_CONFIG_MALLOC, &Methods) != SQLITE_OK)
            return false;
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    return configured;
}
