// Generating charts from statistics in the chart editor: one player's ratings and chart from what
// his statistics panel shows, and a season's batter or pitcher cells regenerated from the
// statistics already stored.
#pragma once

#include "charts/fromstats/StatsStores.h"

#include <QDate>
#include <QStringList>

class Database;
class Dice;

struct PanelGeneration {
    StatsStoreRequest store; // the panel, checked by both validations
    qint16 SelectedEraID = 0; // the year effect in force
    QString paFactor; // the boxes' texts: empty gives 0.915 and 1
    QString pitcherOut;
};

struct [[nodiscard]] GenerationOutcome {
    ActionResult result; // a refusal or a generator's failure, nothing written
    QString LahmanPlayerID; // as the store left it
    QStringList notes; // what the generators could not do, one line each
    QStringList withoutChart; // the notes of the players a regeneration left as they were
    QString unwrittenLog; // the log file a regeneration could not add its line to
    QString unwrittenLogWhy; // why, in the system's words
};

// The factors Generate uses: the box's number, 0.915 (batters) or 1 (pitchers) for an empty box.
double generationPAFactor(const QString& text);
double generationPitcherOutFactor(const QString& text);

// Stores the panel, rates the player and builds his chart, all in one transaction: a refusal of
// the store or a generator that makes no chart (a missing year effect, a database fault) leaves
// the season as it was; a season without leagues is one of those refusals, with the warning's
// text. Database faults raise DbError after the rollback.
GenerationOutcome generatePlayerChart(
    Database& season, Database& common, Dice& dice, const PanelGeneration& generation);

// The question asked before a player's chart is generated, and the message after.
QString generateQuestion(const QString& playerName);
QString generatedMessage(const QString& playerName);

// A season-wide regeneration.
struct Regeneration {
    PlayerKind kind = PlayerKind::Batter; // batters' or pitchers' cells
    QString factor; // the PA factor (batters) or the pitcher-out factor (pitchers) as typed
    bool ratingsOnly = false; // "Generate Ratings Only": the ratings run without the cells
    QString seasonName;
    QString dataPath; // the log goes to its DATA08
    QDate today;
};

// The factor's check: a batter's strictly between 0 and 1, a pitcher's above 0. A refusal names
// txtPAFactor or txtPitcherOut, titled "Regenerate Batter Cells" or "Regenerate Pitcher Cells".
ActionResult checkRegenerationFactor(PlayerKind kind, const QString& factor);
QString regenerateQuestion(PlayerKind kind, const QString& seasonName);
QString regenerateTitle(PlayerKind kind);
QString regenerateProgressText(PlayerKind kind);
// The warning after a regeneration that left players without new cells.
QString withoutChartMessage(PlayerKind kind, const QStringList& withoutChart);
// The warning after a regeneration whose log line could not be written, and why.
QString unwrittenLogMessage(const QString& logPath, const QString& why);

// Batters: the cells of every batter (unless ratings only), then the ratings of every player.
// Pitchers: the cells of every pitcher, or, ratings only, the ratings of every player. Then one
// line is appended to DATA08's GenBatterCellsLog.txt or GenPitcherCellsLog.txt (unwrittenLog names
// it when it cannot be). `progress` is called after each player row. Database faults raise DbError,
// nothing of the run written.
GenerationOutcome regenerateSeason(Database& season, Database& common, Dice& dice, const Regeneration& run,
    const std::function<void(int, int)>& progress = {});

// The log file's line of a regeneration, without its line end.
QString regenerationLogLine(const Regeneration& run);
QString regenerationLogPath(const Regeneration& run);
