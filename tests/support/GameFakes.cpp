// Test doubles of the game's seams.
#include "support/GameFakes.h"

#include "platform/db/DbError.h"
#include "platform/sys/WriteFailure.h"
#include "vocabulary/ChartNumbers.h"

#include <cerrno>

// Test doubles that answer from what the test has queued and record what they were asked.
// ScriptedRandom holds pairs of range and result, which roll hands out in order; RecordingPrompter
// does the same with answers and choices. The file and season doubles can be told to fail at a
// chosen path or statement. FakeGameSeams::make puts doubles into a set of seams and keeps plain
// pointers to them for the test.
ScriptedRandom& ScriptedRandom::chart(int chartNumber)
{
    // Finds a throw by trying each one, so the script follows chartNumberForThrow. The lowest
    // throw that fits is taken.
    for (int thrown = 1; thrown <= 216; ++thrown)
        if (chartNumberForThrow(thrown) == chartNumber)
            return then(216, thrown);
    throw Mismatch("no throw gives chart number " + std::to_string(chartNumber));
}

ScriptedRandom& ScriptedRandom::playDice(const PlayDice& dice)
{
    // The first throw of 1..36 that falls in each error column.
    constexpr int ColumnThrow[] = {1, 13, 24, 33, 36};
    // The order has to match the order in which the game draws. roll compares only the ranges, so
    // two swapped throws of 100 would not be noticed.
    then(100, dice.PlayPercent1).then(100, dice.PlayPercent2).then(100, dice.PlayPercent3);
    chart(dice.FieldingRoll).chart(dice.OutErrorRoll);
    // ErrorColumn has to be 1 to 5, since it indexes the five entries: column 3 reads
    // ColumnThrow[2], a throw of 24.
    then(36, ColumnThrow[dice.ErrorColumn - 1]);
    then(100, dice.PlayPercent4).then(100, dice.PlayPercent5).then(100, dice.PlayPercent6);
    then(100, dice.FielderChoicePercent);
    return chart(dice.ErrorTypeRoll);
}

int ScriptedRandom::roll(int range)
{
    if (script.empty())
        throw Mismatch("a throw of 1.." + std::to_string(range) + " after the script ran out");
    // The pair is copied because pop_front destroys the entry. After a mismatch the entry stays in
    // the script and nothing is added to drawn.
    const auto [expected, result] = script.front();
    if (expected != range)
        throw Mismatch(
            "a throw of 1.." + std::to_string(range) + " where the script has 1.." + std::to_string(expected));
    script.pop_front();
    drawn.emplace_back(range, result);
    return result;
}

PromptAnswer RecordingPrompter::ask(const Prompt& prompt)
{
    asked.push_back(prompt);
    // Runs before the answers are looked at, so the callback can still queue the answer to this
    // very prompt.
    if (whileAsked)
        whileAsked(prompt);
    if (!answers.empty()) {
        const PromptAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Reached only without a queued answer. An OK prompt uses up a queued answer like any other.
    if (prompt.buttons == PromptButtons::OK)
        return PromptAnswer::OK;
    throw std::logic_error(("unscripted question: " + prompt.id).toStdString());
}

Choice RecordingPrompter::choose(const ChoiceRequest& request)
{
    if (choices.empty())
        throw std::logic_error(("unscripted choice: " + request.title).toStdString());
    const Choice choice = choices.front();
    choices.pop_front();
    return choice;
}

bool MemoryGameFiles::write(const QString& path, const QByteArray& bytes)
{
    if (unwritable.contains(path))
        return false;
    files[path] = bytes;
    return true;
}

FileRemoval MemoryGameFiles::remove(const QString& path)
{
    // Tested before the file is looked for, so such a path gives EPERM even when files does not
    // hold it.
    if (unremovable.contains(path))
        return {false, systemErrorText(EPERM)};
    if (files.erase(path) == 0)
        return {false, systemErrorText(ENOENT)};
    return {true, {}};
}

std::optional<QByteArray> MemoryGameFiles::read(const QString& path)
{
    const auto found = files.find(path);
    if (found == files.end())
        return std::nullopt;
    return found->second;
}

int FailingSeasonStore::execute(const QString& sql, const Params& params)
{
    // Counts first and compares afterwards. With failAt 2 the first statement runs, the second
    // throws and the third runs again.
    if (++statements == failAt)
        throw DbError(DbErrorCode::General, QStringLiteral("failed on purpose: ") + sql);
    return DatabaseSeasonStore::execute(sql, params);
}

GameSeams FakeGameSeams::make(FakeGameSeams& fakes)
{
    GameSeams seams = GameSeams::headless(1);
    auto random = std::make_unique<ScriptedRandom>();
    auto presentation = std::make_unique<CountingPresentationRandom>();
    auto prompter = std::make_unique<RecordingPrompter>();
    auto pacer = std::make_unique<ZeroPacer>();
    auto view = std::make_unique<RecordingView>();
    auto sound = std::make_unique<RecordingSoundSink>();
    auto clock = std::make_unique<ManualClock>();
    auto files = std::make_unique<MemoryGameFiles>();
    // The pointers are taken before the moves below empty the unique_ptrs; the objects themselves
    // stay where they are. The order has to follow the fields of FakeGameSeams.
    fakes = {random.get(), presentation.get(), prompter.get(), pacer.get(), view.get(), sound.get(), clock.get(),
        files.get()};
    seams.random = std::move(random);
    seams.presentation = std::move(presentation);
    seams.prompter = std::move(prompter);
    seams.pacer = std::move(pacer);
    seams.view = std::move(view);
    seams.sound = std::move(sound);
    seams.clock = std::move(clock);
    seams.files = std::move(files);
    return seams;
}
