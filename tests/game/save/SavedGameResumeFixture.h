// The fixture of the saved-game tests: a game played to its end with a save at each kind of input
// point, and the file's items as an earlier version wrote them.
#pragma once

#include "game/save/SavedGameFixture.h"
#include "game/seams/GameSeams.h"

namespace saved_game_test {

// Where the header holds each side's team number; its club's teamID is the item before.
constexpr int VisitorTeamIdxItem = 3;
constexpr int HomeTeamIdxItem = 32;

// The file as the version before the end record wrote it.
inline QByteArray asVersion2(QByteArray bytes)
{
    bytes.replace("TPB-SAVE,3\r\n", "TPB-SAVE,2\r\n");
    bytes.chop(bytes.size() - bytes.lastIndexOf("TPB-END,"));
    return bytes;
}

// The items of a line, split at commas outside quotes, quotes kept.
inline QList<QByteArray> splitItems(const QByteArray& line)
{
    QList<QByteArray> items;
    QByteArray item;
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        if (c == ',' && !quoted) {
            items << item;
            item.clear();
        } else {
            item += c;
        }
    }
    items << item;
    return items;
}

struct Snapshot {
    QString label;
    QByteArray bytes;
    std::size_t rollsBefore = 0;
};

class SavedGameResume : public SavedGames {
protected:
    QString path() const { return SavedGamePath(*program); }

    // Plays the game of `seed` to its end, saving at the first input point of each kind the
    // test names and at every 40th; the game's own end is the unbroken game.
    std::vector<Snapshot> playSaving(std::uint64_t seed, QStringList& kindsSeen)
    {
        prepare(seed);
        std::vector<Snapshot> snapshots;
        int inputs = 0;
        auto save = [&](const QString& label) {
            const QString before = gameDump(game());
            const SaveOutcome outcome = SaveGame(*program, engine->seams());
            ASSERT_TRUE(outcome.saved) << outcome.message.toStdString();
            EXPECT_EQ(gameDump(game()), before) << "saving changes nothing";
            snapshots.push_back({label, fakes.files->files.at(path()), rolls.size()});
            if (!kindsSeen.contains(label))
                kindsSeen << label;
        };
        QStringList saved;
        playToEnd(*engine, [&] {
            ++inputs;
            const GameState& g = game();
            const LineupDetails& bases = g.batting().LineupDetails;
            const bool runnerOnError = bases.RunnerOnFirstReachedOnError || bases.RunnerOnSecondReachedOnError
                || bases.RunnerOnThirdReachedOnError;
            const std::pair<bool, QString> kinds[] = {
                {bases.RunnerOnFirst != 0 && bases.RunnerOnThird != 0, "runners on first and third"},
                {g.ErrorInHalfInning, "after an error"},
                {runnerOnError, "a runner who reached on an error"},
                {g.play.SheetCode == ChartSheet::MgrDecision, "on the manager-decision chart"},
                {g.play.SheetCode == ChartSheet::Batter, "on the batter's chart"},
                {g.play.SheetCode == ChartSheet::WalkStrikeout, "on the walk and strikeout chart"},
                {inputs % 40 == 0, QStringLiteral("input %1").arg(inputs)},
            };
            for (const auto& [holds, label] : kinds)
                if (holds && !saved.contains(label)) {
                    saved << label;
                    save(label);
                }
        });
        return snapshots;
    }
};

} // namespace saved_game_test
