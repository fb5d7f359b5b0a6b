// Seams that check a game as it is played.
#include "support/CheckedGameSeams.h"

#include "support/GameInvariants.h"
#include "support/PlayChecker.h"
#include "support/StrictPrompter.h"

#include "game/seams/Pacer.h"
#include "state/game/GameState.h"

namespace {

// Supplies a game with throws that are remembered and a view that checks the state whenever the
// game reports to it. Each fault the invariants or the further checkers return becomes one line of
// text holding the latest throws, added to a list the caller owns. The view and the prompter work
// on the caller's objects, so the game state and both lists must outlive the seams.
constexpr std::size_t ThrowsKept = 20;

} // namespace

RecordingRandom::RecordingRandom(std::uint64_t seed)
    : stream_(seed)
{
}

RecordingRandom::RecordingRandom(const GameRandomPosition& at)
    : stream_(at)
{
}

int RecordingRandom::roll(int range)
{
    const int result = stream_.roll(range);
    // Range and result both enter the digest, and each xor is followed by a multiplication, so the
    // order of the throws counts as well as their values. The cast through 32 bits keeps a
    // negative value from filling the upper half with ones.
    for (const int value : {range, result}) {
        digest_ ^= std::uint64_t(std::uint32_t(value));
        digest_ *= 1099511628211ull;
    }
    last_.emplace_back(range, result);
    if (last_.size() > ThrowsKept)
        last_.pop_front();
    return result;
}

// Oldest throw first, result before range: a 7 thrown in a range of 30 reads 7/30.
QString RecordingRandom::lastThrows() const
{
    QStringList throws;
    for (const auto& [range, result] : last_)
        throws << QStringLiteral("%1/%2").arg(result).arg(range);
    return throws.join(' ');
}

InvariantView::InvariantView(const GameState& game, const RecordingRandom& random, QStringList& violations,
    QString gameLabel, std::function<void(const QString&)> trace, std::vector<PlayChecker*> checkers)
    : game_(game)
    , random_(random)
    , violations_(violations)
    , gameLabel_(std::move(gameLabel))
    , trace_(std::move(trace))
    , checkers_(std::move(checkers))
{
}

void InvariantView::panelsChanged()
{
    ++plays_;
    if (trace_)
        trace_(QString());
    record(PlayInvariantFaults(game_));
    for (PlayChecker* checker : checkers_)
        record(checker->afterPlay(game_));
}

void InvariantView::sheetChanged(ChartSheet sheet)
{
    record(SheetInvariantFaults(game_, sheet));
    for (PlayChecker* checker : checkers_)
        record(checker->sheetPutInForce(game_, sheet));
}

void InvariantView::narrative(const QString& textAppended)
{
    if (trace_)
        trace_(textAppended);
    for (PlayChecker* checker : checkers_)
        record(checker->told(game_));
}

// Inning, side and throws are read here, not when the fault arose, so faults must be recorded
// before the game moves on.
void InvariantView::record(const QStringList& faults)
{
    for (const QString& fault : faults)
        violations_ << QStringLiteral("%1 inning %2%3: %4 [last throws %5]")
                           .arg(gameLabel_)
                           .arg(game_.Inning)
                           .arg(sideLetter(game_.HalfInning), fault, random_.lastThrows());
}

GameSeams CheckedGameSeams(const GameState& game, std::uint64_t gameSeed, QStringList& violations, QStringList& asked,
    const QString& gameLabel, std::function<void(const QString&)> trace, std::vector<PlayChecker*> checkers)
{
    GameSeams seams = GameSeams::headless(gameSeed);
    auto random = std::make_unique<RecordingRandom>(gameSeed);
    // The view keeps a reference to the RecordingRandom, so it is built while `random` still
    // points to it. The later move hands over the pointer and leaves the object in place, which
    // keeps that reference valid.
    seams.view
        = std::make_unique<InvariantView>(game, *random, violations, gameLabel, std::move(trace), std::move(checkers));
    seams.random = std::move(random);
    seams.prompter = std::make_unique<StrictPrompter>(asked);
    seams.pacer = std::make_unique<ZeroPacer>();
    return seams;
}
