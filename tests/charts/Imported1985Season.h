// The 1985 season as the program builds it from the Lahman files of tests/data: imported with
// the default filters, finished with the 1985 AL and NL year effects, aligned, with left/right
// splits, and with the program's chart generators (no ratings or computer managers).
#pragma once

#include "platform/db/Database.h"
#include "support/TestDataFolder.h"

#include <QStringList>

#include <memory>

class Imported1985Season {
public:
    // Raises std::runtime_error when the import or its finish fails. `skippedDraws` draws of the
    // scripted dice are made first, to place the cells differently.
    explicit Imported1985Season(const QString& lahmanFolder, int skippedDraws = 0);

    Database& season() { return *season_; }
    Database& common() { return *program_->CommonDb; }
    // What the finish's steps reported.
    const QStringList& problems() const { return problems_; }

private:
    TestDataFolder folder_;
    std::unique_ptr<Program> program_;
    std::unique_ptr<Database> season_;
    QStringList problems_;
};

// The split columns of every LahmanBatting row with a roster batter, as the split generation
// lays them out without its random option: each count shared by the left-handed pitchers' share
// of the season's outs, the left part of hits, extra-base hits, runs batted in, walks and hit
// by pitch times (1 + f) for the batter's hand (f = leftHanded or rightHanded; none for a switch
// hitter), the right part the rest. Strikeouts take no hand adjustment here (the split
// generation adjusts them on a throw).
void splitBattingLines(Database& season, double leftHanded, double rightHanded);
