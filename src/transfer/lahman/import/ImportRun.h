// The state one Lahman import carries from club to club and player to player, and the steps
// that import a club: its team row, its batters, its pitchers, their fielding lines and names.
#pragma once

#include "transfer/lahman/import/ImportOptions.h"
#include "transfer/lahman/import/ImportProgress.h"
#include "transfer/lahman/import/LahmanTeamList.h"
#include "transfer/lahman/import/RowAppender.h"
#include "transfer/lahman/import/SeasonBuild.h"

#include <QSet>
#include <QString>

class Database;

// Hand codes: a player's hand is stored as the colour the lists show it in.
inline constexpr qint32 LeftHandCode = 255;
inline constexpr qint32 RightHandCode = 65280;
inline constexpr qint32 BothHandsCode = 65535;

// The team code of the free-agent pool.
inline constexpr char FreeAgentTeamId[] = "999";

struct PlayerMaster {
    QString CurrentPlayerName;
    qint32 ImportBats = RightHandCode;
    qint32 ImportThrows = RightHandCode;
};

// The player and Lahman line in hand.
struct PlayerInHand {
    QString ImportPlayerID;
    int ImportStint = 0;
    int ImportAB = 0;
    int ImportIPOuts = 0;
    QString PlayerPos; // "P", "0" (no fielding line), or the position with the most games
    bool PitchingImported = false;
    PlayerMaster master;
};

class ImportRun {
public:
    ImportRun(Database& lahman, Database& season, const LahmanImportOptions& options, LahmanImportSummary& summary,
        const LahmanProgress& progress, QString dataPath);

    Database& lahman;
    Database& season;
    const LahmanImportOptions& options;
    LahmanImportSummary& summary;
    const LahmanProgress& progress;
    const QString dataPath;

    qint64 ImportBattingRowTotal = 0;
    qint64 ImportProgressCount = 0;
    // The players of the club in hand whose fielding lines were written.
    QSet<QString> fieldingWrittenForClub;
    // Players whose Master row or hand letters were missing, for the summary.
    QSet<QString> playersWithoutMaster;
    QSet<QString> playersWithUnknownHands;

    // The club in hand and the name the captions show.
    const LahmanTeamEntry* club = nullptr;
    QString ChosenTeamName;
    // The team code its players' rows carry: the free-agent pool's or the club's season ID.
    QString playersTeamId() const;

    RowAppender zoltTeams;
    RowAppender computerManager;
    RowAppender lahmanBatting;
    RowAppender zoltBatters;
    RowAppender lahmanPitching;
    RowAppender zoltPitchers;
    RowAppender lahmanFielding;
};

// The club's ZOLTTeams row (names, record, colours, picture) and its ComputerManager row.
void ImportTeam(ImportRun& run, const LahmanTeamEntry& club);
// The club's batters: each player's Batting rows summed into one line, with his pitching and
// fielding lines, kept or dropped by the filters.
void ImportBatters(ImportRun& run);
// The player's Pitching rows for the club summed into one line, when his outs pass the filter.
void ImportPitcher(ImportRun& run, PlayerInHand& player);
// The club's pitchers that the batter pass did not import.
void ImportPitchers(ImportRun& run);
// The player's fielding lines for the club (each position's rows summed), and his main position.
void ImportFielding(ImportRun& run, PlayerInHand& player);
// The player's name and hands from Master, and one step of the progress display when found.
PlayerMaster ImportPlayerMaster(ImportRun& run, const QString& playerId);
