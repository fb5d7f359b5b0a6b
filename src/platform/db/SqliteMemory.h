// How SQLite gets its memory in this process.
#pragma once

// Sets SQLite up before it first runs: it keeps no memory statistics (their global lock is taken at
// every allocation), and its small blocks come from per-thread lists of freed blocks instead of
// malloc. A statement frees the text of every value it read when its run ends and asks for it again
// at its next run, and a wide row holds dozens of texts: that is most of what SQLite's allocations
// cost the program. Does nothing once SQLite has started (it keeps its own allocator then); answers
// whether the set-up is in force.
bool configureSqliteMemory();
