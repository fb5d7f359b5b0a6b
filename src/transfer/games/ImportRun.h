// The import run: the chosen games of an unpacked game archive merged into the active season one
// at a time, each in its own transaction, then the streaks and the logos.
#pragma once

#include "transfer/games/ImportPlan.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Database;
struct LeagueRules;

struct ImportRequest {
    bool tourneyMode = false;
    std::vector<ImportGameEntry> games; // the chosen games, in the list's order
    QString tempFolder; // where the archive was unpacked
    QString gameResultsFolder; // the season's "Game Results", made when missing
    bool includeLogos = false; // IncludeLogosResults = 1: the folder's .jpg and .png files are copied
};

struct [[nodiscard]] ImportOutcome {
    int imported = 0; // games merged, from the first on
    // Why the run stopped: "Game <line> could not be imported: <cause>. Nothing of that game was
    // changed; the games before it were imported."; empty when every game was imported.
    QString failure;
    QStringList notes; // result files or logos that could not be copied, and what became of them
};

// Before each game: how many are done and "Importing Game <line> please wait ...".
using GameImportProgress = std::function<void(int done, const QString& text)>;

// The name a result file is copied to beside its place in "Game Results" before it replaces the
// file of its name: "." + name + this.
inline const QString ImportPartSuffix = QStringLiteral(".part");

// Removes the copies an import that was stopped (a kill, a crash) left in the folder.
void clearLeftImportParts(const QString& gameResultsFolder);

// First the copies an earlier run left are removed, and the season's journal of posted rows
// written: one that holds what it cannot write imports nothing (its message the failure). For
// each game in order: its result files
// found in the temporary folder (without regard to case) are copied beside their places in "Game
// Results" as ".<name>.part"; the game is merged in one transaction (GameMerge.h); once it is
// committed the copies replace the files of those names, and then the schedule row names the
// files that are in place, so a row never names a file that is not there. A failure rolls the
// game back, removes its copies and stops the run. Then, once any game was imported, the streaks
// of every team are recomputed in their own transaction and, with includeLogos, the folder's
// pictures copied the same way. A result file that is not in the temporary folder, or whose copy
// cannot be put in place, is not named, and noted. Raises nothing.
ImportOutcome ImportSelectedGames(Database& db, const LeagueRules& rules, const ImportedGameFiles& files,
    const ImportRequest& request, const GameImportProgress& progress = {});
