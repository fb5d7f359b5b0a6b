// A season database kept in write-ahead-log mode, and its log settled before the file is copied.
#pragma once

#include <QString>

class Database;

struct WriteAheadLogUse {
    bool inMode = false; // the file is in write-ahead-log mode
    // The disk has no room for the log to grow as long as it does before a checkpoint: no room was
    // made ahead, and the season's next writes may find the disk full.
    bool lowOnDiskSpace = false;
};

// Switches the database to write-ahead logging: a commit then writes and syncs one log file
// instead of a journal and the database. Where commits wait for the disk, the log is given room
// ahead for the frames it takes before a checkpoint, so that a commit does not lengthen it, when
// the disk keeps as much again free after it; a write of the room that fails gives it back. Not in
// the mode, leaving the mode as it was, when the file cannot take it (read-only, or another
// program holds it).
WriteAheadLogUse useWriteAheadLog(Database& db);

// Switches the database to write-ahead logging, with no room made ahead, and answers whether it
// is in the mode. A file whose file system cannot share the log's index between connections
// stays in its rollback journal, its connection unharmed. Raises DbError as the switch does.
bool switchToWriteAheadLog(Database& db);

// Writes everything a write-ahead log beside the file holds into the file itself and empties
// the log, so that the file alone is whole and can be copied or packed. Returns an empty text
// when it is done (a file without a log included), else why not: another program still reading
// or writing it, or no database there.
[[nodiscard]] QString settleWriteAheadLog(const QString& path);
// The same through a connection already open on the database, which stays open.
[[nodiscard]] QString settleWriteAheadLog(Database& db);

// Writes everything the open database's write-ahead log holds into its file, wherever the file
// now is (moved since it was opened included), and empties the log; false when it cannot (another
// connection still reads it). A database in another mode has nothing to settle.
[[nodiscard]] bool settleOpenWriteAheadLog(Database& db);

// While it lives, the commits of a database in write-ahead-log mode do not wait for the disk:
// each reaches it with the next commit that does, or the next checkpoint. A stop of the machine
// in between loses those commits, never one made before and never the file. A database in
// another mode, inside a transaction, or one that does not wait anyway, is left as it is.
class UnwaitedCommits {
public:
    explicit UnwaitedCommits(Database& db);
    ~UnwaitedCommits();
    UnwaitedCommits(const UnwaitedCommits&) = delete;
    UnwaitedCommits& operator=(const UnwaitedCommits&) = delete;

private:
    Database& db_;
    long long restore_ = -1; // the synchronous level to put back; -1 for none
};
