// The frames of a commit written to the write-ahead log at once.
#pragma once

// Makes SQLite's default file system one that gathers the writes of a write-ahead log into one
// buffer and writes them with one call: SQLite writes each frame of a commit as two small writes
// (its header, then its page), and each write costs the system about as much as a page. What is
// gathered reaches the file before anything reads or syncs the log, before the log's index tells
// other connections of the frames, and before the log is truncated or closed; only writes within
// the log's length are gathered (its room made ahead), so that one held back cannot fail for want
// of space. Every other file is left as SQLite's own file system has it. Done once, with the
// memory set-up, before SQLite first runs; answers whether it is in force.
bool installLogWriteBatching();
