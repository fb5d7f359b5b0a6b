// A season and a common database in a temporary folder, with leagues, players and real-life
// lines for the chart runs' tests.
#pragma once

#include "charts/generation/ChartRun.h"
#include "platform/db/Database.h"
#include "support/FakeServices.h"
#include "support/SeasonBuilder.h"

#include <QTemporaryDir>

#include <memory>

class ChartSeason {
public:
    ChartSeason();

    Database& season() { return *season_; }
    Database& common() { return *common_; }
    // The EraID of a ZOLTYears row by name ("1985 AL").
    qint16 eraId(const QString& eraName);

    void addLeague(int lgIdx, const QString& shortName, qint16 eraId);
    qint32 addBatter(
        const QString& teamId, const QString& name, const QString& lahmanId, int lgIdx, const Fields& fields = {});
    qint32 addPitcher(
        const QString& teamId, const QString& name, const QString& lahmanId, int lgIdx, const Fields& fields = {});
    // A LahmanBatting or LahmanPitching line of the player for the team.
    void addBatting(const QString& lahmanId, const QString& teamId, const Fields& fields);
    void addPitching(const QString& lahmanId, const QString& teamId, const Fields& fields);

    // Every field of a player row, by its playerID.
    std::vector<Value> rowValues(const QString& table, qint32 playerId);
    Value field(const QString& table, qint32 playerId, const QString& field);

    ChartRunResult generateBatters(const ChartRunInputs& inputs = {});
    ChartRunResult generatePitchers(const ChartRunInputs& inputs = {});

    RecordingMessageBoxes messages;
    ScriptedDice dice;

private:
    void insert(const QString& table, const Fields& fields);

    QTemporaryDir dir_;
    std::unique_ptr<Database> season_;
    std::unique_ptr<Database> common_;
};

// A batting line against both hands: the same counts on each side and twice them in total.
Fields battingLine(int atBats, int hits, int doubles, int triples, int homeRuns, int walks, int strikeouts);
