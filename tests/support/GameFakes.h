// Test doubles of the game's seams: scripted throws, recorded prompts, views and sounds, a clock
// set by hand and files in memory.
#pragma once

#include "game/seams/GameSeams.h"
#include "state/game/Play.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

// Throws from a script, each for the range it is drawn for; a draw the script does not expect
// (another range, or none left) raises ScriptedRandom::Mismatch, which fails the test.
class ScriptedRandom : public GameRandom {
public:
    struct Mismatch : std::logic_error {
        using std::logic_error::logic_error;
    };
    std::deque<std::pair<int, int>> script; // (range, result)
    std::vector<std::pair<int, int>> drawn;

    ScriptedRandom& then(int range, int result)
    {
        script.emplace_back(range, result);
        return *this;
    }
    // A throw of 216 that comes out as the given chart number (10..39).
    ScriptedRandom& chart(int chartNumber);
    // The play dice of one throw, in the order they are drawn.
    ScriptedRandom& playDice(const PlayDice& dice);
    int roll(int range) override;
};

// Counts the presentation's draws and answers from a seeded stream.
class CountingPresentationRandom : public PresentationRandom {
public:
    int draws = 0;
    int roll(int range) override
    {
        ++draws;
        return stream_.roll(range);
    }

private:
    SeededPresentationRandom stream_{7};
};

// Records every prompt and answers from a script; with none left an OK prompt answers OK and a
// question fails the test.
class RecordingPrompter : public Prompter {
public:
    std::vector<Prompt> asked;
    std::deque<PromptAnswer> answers;
    std::deque<Choice> choices;
    // Runs as each question is put, while it would be on the screen.
    std::function<void(const Prompt&)> whileAsked;
    PromptAnswer ask(const Prompt& prompt) override;
    Choice choose(const ChoiceRequest& request) override;
};

// Records the view's events as short texts ("sheet P", "rolled 23", "lineup H").
class RecordingView : public GameView {
public:
    QStringList events;
    void sheetChanged(ChartSheet sheet) override { events << "sheet " + sheetCode(sheet); }
    void rolled(int chartRoll, int) override { events << QStringLiteral("rolled %1").arg(chartRoll); }
    void openLineupScreen(Side side, LineupChangeReason) override { events << "lineup " + sideLetter(side); }
};

class RecordingSoundSink : public SoundSink {
public:
    QStringList played;
    void play(const QString& file, int) override { played << file; }
    void stop() override { }
};

class ManualClock : public Clock {
public:
    double now = 0;
    QDate date{1985, 4, 8};
    double seconds() override { return now; }
    QDate today() override { return date; }
};

// Files in memory; a path in `unwritable` refuses to be written, one in `unremovable` to be removed
// (as a file the system holds on to: "Operation not permitted").
class MemoryGameFiles : public GameFiles {
public:
    std::map<QString, QByteArray> files;
    QStringList unwritable;
    QStringList unremovable;
    bool write(const QString& path, const QByteArray& bytes) override;
    std::optional<QByteArray> read(const QString& path) override;
    bool exists(const QString& path) override { return files.count(path) != 0; }
    FileRemoval remove(const QString& path) override;
};

// The season database, failing on purpose: the statement numbered failAt (1 for the first run
// through this store) raises DbError instead of running, so that a test can show a step of work
// leaves the season as it was.
class FailingSeasonStore : public DatabaseSeasonStore {
public:
    using DatabaseSeasonStore::DatabaseSeasonStore;
    int failAt = 0; // 0: never
    int statements = 0;
    int execute(const QString& sql, const Params& params = {}) override;
};

// Headless seams whose doubles a test reaches through the pointers.
struct FakeGameSeams {
    ScriptedRandom* random = nullptr;
    CountingPresentationRandom* presentation = nullptr;
    RecordingPrompter* prompter = nullptr;
    ZeroPacer* pacer = nullptr;
    RecordingView* view = nullptr;
    RecordingSoundSink* sound = nullptr;
    ManualClock* clock = nullptr;
    MemoryGameFiles* files = nullptr;

    // The seams; the pointers stay valid as long as the returned seams (or the engine that took
    // them) live.
    static GameSeams make(FakeGameSeams& fakes);
};
