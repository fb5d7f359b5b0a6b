// What finishing an imported season asks of the generators: splits, ratings, chart cells and
// computer managers for every player of the season. The generators implement this interface;
// standardSeasonGenerators() gives the program's own.
#pragma once

#include "transfer/lahman/import/FinishOptions.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class Database;
class Dice;

// What a generator works on. `season` is the season being finished (not the active season, and
// not Program's roster: a generator keeps its work records to itself).
struct GenerationContext {
    Database& season;
    Database& common; // the year effects (ZOLTYears) the Leagues rows name
    Dice& dice;
    QString dataPath;
    QString seasonName; // as the user typed it: the splits workbook's worksheet
    GenerationInputs inputs; // the factors the finish page's checks stored
    // The chart runs' seed of each player's own throws (ChartRunInputs::PlayerSeed); none: the
    // context's dice throw for every player in turn.
    std::optional<std::uint64_t> playerSeed = std::nullopt;
};

struct SplitOptions {
    bool SplitsRandomNoSplit = false;
    bool SplitsFromRetro = false;
};

// One pass of a team's computer manager. A pass may clear GenBasedOnUsage and advances
// GenLineupNbr past the two lineups it fills; the next pass sees what it left.
struct ManagerInputs {
    bool GenLineups = true;
    bool GenDepthCharts = true;
    bool GenStarters = true;
    bool GenRelievers = true;
    bool GenClosers = true;
    bool GenIgnoreInactive = false;
    bool GenDHLineups = false;
    bool GenBasedOnUsage = false;
    int GenLineupNbr = 1;
};

// What a generator could not do, one line each for the user (a player skipped and why, "there
// are no Leagues", ...). Empty when all went well. A generator raises (DbError or another
// std::exception) only for a failure that ends its whole step; the finish then rolls the step
// back and reports it.
struct GeneratorReport {
    QStringList problems;
};

class SeasonGenerators {
public:
    virtual ~SeasonGenerators() = default;
    // The 24 split columns of every LahmanBatting row, from the batters' hands and the
    // pitchers' throws (SplitLHBvsLHP, SplitRHBvsLHP in context.inputs).
    virtual GeneratorReport generateSplits(GenerationContext& context, const SplitOptions& options) = 0;
    // Running, bunting, position and error ratings of every batter and pitcher.
    virtual GeneratorReport generatePlayerRatings(GenerationContext& context) = 0;
    // The position and error ratings alone, after the year effects' error scales changed: the
    // running and bunting ratings read nothing those scales move.
    virtual GeneratorReport generateFieldingRatings(GenerationContext& context)
    {
        return generatePlayerRatings(context);
    }
    // Every batter's chart cells, chances and ratings (GenPAFactor).
    virtual GeneratorReport generateBatterCells(GenerationContext& context) = 0;
    // Every pitcher's pitching and batting charts, chances and ratings (GenPitcherOutFactor).
    virtual GeneratorReport generatePitcherCells(GenerationContext& context) = 0;
    // One pass of one team's computer manager: two lineups from inputs.GenLineupNbr, depth
    // charts, rotation, bullpen and tendencies.
    virtual GeneratorReport generateComputerManager(
        GenerationContext& context, const QString& teamId, ManagerInputs& inputs)
        = 0;
    // Before the computer managers of `teams` are generated, one club after another in that order
    // and each first from `first`: a generator may read the clubs ahead. After them, also after a
    // failure, endComputerManagers lets go of what was read ahead; it raises for a failure that
    // ends the step. Nothing by default.
    virtual void startComputerManagers(
        GenerationContext& /*context*/, const QStringList& /*teams*/, const ManagerInputs& /*first*/)
    {
    }
    virtual void endComputerManagers() { }
};

// The program's generators. The clubs' computer managers are read ahead by `managerReaders`
// threads beside the one that writes them (none: every club is read as it comes).
std::unique_ptr<SeasonGenerators> standardSeasonGenerators();
std::unique_ptr<SeasonGenerators> standardSeasonGeneratorsWithReaders(int managerReaders);
