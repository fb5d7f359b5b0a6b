// The import command: its checks, the year effect it generates against, and the unit of work that
// adds the player's row, his statistics and fielding rows, and his ratings and chart.
#pragma once

#include "league/addplayer/PlayerSeasons.h"

#include <QString>

#include <optional>
#include <vector>

class Database;
class Dice;

// The eras offered for an import: every ZOLTYears row by year and name, but those whose five hit
// averages are all 0.
struct ImportEra {
    QString EraName;
    qint32 EraId = 0;
};
std::vector<ImportEra> LoadYearEffectList(Database& common);

// The era an import takes, with its plate-appearance factor.
struct ImportYearEffect {
    qint32 EraId = 0;
    double PAFactor = 0;
};
// By EraId; or by year, where of several eras of the year the first whose name contains the
// league is taken, and the year's first when none does. Nothing when no row answers.
std::optional<ImportYearEffect> LoadImportYearEffect(Database& common, qint32 eraId);
std::optional<ImportYearEffect> LoadImportYearEffect(Database& common, qint32 year, const QString& league);

struct PlayerImportRequest {
    QString teamID; // CurrentTeamID
    qint16 lgIdx = 1; // ChosenTeamLgIdx
    QString ImportPlayerID;
    QString ImportPlayerName;
    std::optional<qint32> ImportBatsColor;
    std::optional<qint32> ImportThrowsColor;
    std::vector<int> selected; // the season list's selected items
    bool fromBaseballReference = false; // the duplicate check compares names, not outside IDs
    bool generate = true; // "Generate Chart"
    bool randomExceptions = false; // "Randomly Don't Use Converntional Splits"
    QString paFactorText; // a batter's
    bool paFactorShown = true;
    QString pitcherOutText; // a pitcher's
    bool pitcherOutShown = true;
    std::optional<qint32> SelectedEraID; // nothing when no era is chosen
};

inline constexpr char ImportTitle[] = "Import Player to Team";

// A refused import: the message and the control that takes the focus ("" for none).
struct ImportProblem {
    QString message;
    QString focus;
};

// The checks before anything is written: a season selected, then (with "Generate Chart") the
// factor of the player's kind and an era.
std::optional<ImportProblem> checkPlayerImport(const PlayerImportRequest& request, ImportKind kind);

// Whether the player is on the team already: by outside ID, or by name for Baseball Reference.
bool importDuplicateExists(Database& season, const PlayerImportRequest& request, ImportKind kind);
QString importDuplicateQuestion(const QString& name);

struct [[nodiscard]] PlayerImportResult {
    bool imported = false;
    qint32 playerID = 0; // CurrentPlayerID
    qint32 secondPitcherID = 0;
    QString message; // the success message with the notes, or why nothing was written
    QStringList notes; // what the generators could not do for the player
};

// Writes everything in one transaction: the player's row, his statistics and fielding rows and,
// with "Generate Chart", his ratings and chart (cells then ratings for a second, reliever row).
// A database failure, a generator that cannot run or a chart run that passes the player over
// leaves the season as it was and says why; what the generators could not do for him ends the
// success message.
// The request must have passed checkPlayerImport.
PlayerImportResult runPlayerImport(
    Database& season, Database& common, const PlayerSeasons& seasons, const PlayerImportRequest& request, Dice& dice);
