// The seams of a game that nobody watches and every play of which is checked: throws from a seed
// with the last ones kept, the invariants of tests/support/GameInvariants and any further checkers
// after every settled play and every sheet put in force, and every question counted as a fault.
#pragma once

#include "game/seams/GameRandom.h"
#include "game/seams/GameSeams.h"
#include "game/seams/GameView.h"

#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class PlayChecker;
struct GameState;

// The game's throws, keeping the last ones for the report of a broken invariant.
class RecordingRandom : public GameRandom {
public:
    explicit RecordingRandom(std::uint64_t seed);
    // The stream of a saved position, as a resumed game throws on.
    explicit RecordingRandom(const GameRandomPosition& at);
    int roll(int range) override;
    std::optional<GameRandomPosition> position() const override { return stream_.position(); }
    QString lastThrows() const;
    // A digest of every throw of the game, ranges and results in order.
    std::uint64_t digest() const { return digest_; }

private:
    SeededGameRandom stream_;
    std::deque<std::pair<int, int>> last_;
    std::uint64_t digest_ = 14695981039346656037ull;
};

// Checks the invariants after every settled play and every sheet put in force, then asks each of
// `checkers`, adding each fault to `violations` with the game, the inning and the last throws.
// `trace`, when given, hears the play-by-play as it is told (the game's pbp.NarrateUnattended
// switches it on) and, after each settled play, an empty text before the checks.
class InvariantView : public GameView {
public:
    InvariantView(const GameState& game, const RecordingRandom& random, QStringList& violations, QString gameLabel,
        std::function<void(const QString&)> trace = {}, std::vector<PlayChecker*> checkers = {});
    void panelsChanged() override;
    void sheetChanged(ChartSheet sheet) override;
    void narrative(const QString& textAppended) override;
    // Adds faults found outside the view (the end of the game, a question) in the same form.
    void record(const QStringList& faults);
    // The plays settled so far.
    int plays() const { return plays_; }

private:
    const GameState& game_;
    const RecordingRandom& random_;
    QStringList& violations_;
    QString gameLabel_;
    std::function<void(const QString&)> trace_;
    std::vector<PlayChecker*> checkers_;
    int plays_ = 0;
};

// Headless seams for one game, seeded with `gameSeed`: a RecordingRandom, an InvariantView filling
// `violations`, a prompter that records every question in `asked` (answering No, or OK), no pauses.
GameSeams CheckedGameSeams(const GameState& game, std::uint64_t gameSeed, QStringList& violations, QStringList& asked,
    const QString& gameLabel, std::function<void(const QString&)> trace = {}, std::vector<PlayChecker*> checkers = {});
