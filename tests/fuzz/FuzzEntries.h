// The entry functions of the fuzz targets, shared by the libFuzzer targets and the seeded
// GoogleTests: each takes any bytes as what the other copy sent and returns the properties that
// broke (none when all held). A crash is found by the crash itself.
#pragma once

#include <QByteArray>
#include <QStringList>

struct FuzzOutcome {
    QStringList faults;
    int accepted = 0; // frames the receiving copy took
    int refused = 0; // frames it refused
};

// The frames go to a guest's start-up receiver over a session: every list stays within its cap
// and the header's count, a refused record stores nothing, and after the first refused record
// nothing more is stored.
FuzzOutcome fuzzStartup(const QByteArray& bytes);

// Where the guest's game stands when the frames arrive.
enum class IngameFixture { MidInning, DecisionPending, Resumed };
inline constexpr IngameFixture kIngameFixtures[]
    = {IngameFixture::MidInning, IngameFixture::DecisionPending, IngameFixture::Resumed};

// The frames go to a guest's engine in an internet game standing at `fixture`: after each settled
// play and each sheet put in force the game's invariants hold, and a message the game cannot take
// ends the session with the game as it was before that message.
FuzzOutcome fuzzIngame(IngameFixture fixture, const QByteArray& bytes);
// What the host had sent but the guest not yet heard when the fixture was reached (the answer to
// the guest's pending decision, say).
QByteArray ingameHeldBack(IngameFixture fixture);
// The same frames at every fixture.
FuzzOutcome fuzzIngame(const QByteArray& bytes);

// The bytes are the three game export files, split at their first two form feeds (the odd
// lengths read in tournament mode): a file refused leaves no records, and the records read are
// written back and read back the same.
FuzzOutcome fuzzExportReader(const QByteArray& bytes);

// The readers of the files a person hands the program, the first byte choosing one (modulo 8):
// a Retrosheet schedule, a game log, a game log as lineups, Lahman CSV files (split at form
// feeds), a chart workbook (its parts packed here when the byte is 12 modulo 16), a saved game
// (sealed here first when the byte is 13 modulo 16), DefensiveEras.txt, an initialisation file.
// A file refused leaves nothing behind and is refused with a reason.
FuzzOutcome fuzzFileReaders(const QByteArray& bytes);
