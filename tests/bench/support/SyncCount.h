// The disk syncs a benchmark's process asks for (fsync and fdatasync, by SQLite, Qt or anyone),
// counted by wrapping the C library's calls.
#pragma once

long diskSyncs();
