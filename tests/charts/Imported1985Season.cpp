// The 1985 season as the program builds it from the Lahman files of tests/data.
#include "charts/Imported1985Season.h"

#include "transfer/lahman/LahmanSource.h"
#include "transfer/lahman/import/FinishSeason.h"
#include "transfer/lahman/import/LahmanImport.h"
#include "transfer/lahman/import/LahmanTeamList.h"
#include "transfer/lahman/import/SeasonGenerators.h"

#include <stdexcept>

// Builds the whole season in the constructor: it makes a program in a test folder, reads the
// Lahman files, selects the teams, imports them and then runs the finishing steps. A step that
// fails throws, so an object that exists holds a finished season. The order is fixed, because the
// finish works on the build the import returns and the season database is opened only after both.
Imported1985Season::Imported1985Season(const QString& lahmanFolder, int skippedDraws)
{
    program_ = folder_.makeProgram();
    for (; skippedDraws > 0; --skippedDraws)
        program_->dice().draw();
    auto opened = openLahmanSource(lahmanFolder + QStringLiteral("/Teams.csv"));
    if (opened.status != LahmanOpenStatus::Loaded)
        throw std::runtime_error(opened.message.toStdString());
    LahmanTeamList list = LoadLahmanTeams(*opened.source);
    std::vector<int> all;
    // Entries are numbered from 1, so the loop includes list.size() itself.
    for (int entry = 1; entry <= int(list.size()); ++entry)
        all.push_back(entry);
    MarkSelectedTeams(list, all);

    LahmanImportOptions options;
    options.SeasonNameTemp = QStringLiteral("1985 Season");
    options.ImportMinIPOuts = 90;
    options.ImportMinAB = 50;
    LahmanImportOutcome imported = importLahmanSeason(*program_, opened.source->db(), list, options);
    if (!imported.ok())
        throw std::runtime_error(imported.error.toStdString());

    const auto eraId = [&](const char* name) {
        return program_->CommonDb->scalar(QStringLiteral("SELECT EraID FROM ZOLTYears WHERE EraName = ?"), {name})
            .toLong();
    };
    FinishOptions finish;
    // The third league has no era: its id is 0 and its list is marked as not visible.
    finish.LeagueEraID = {eraId("1985 AL"), eraId("1985 NL"), 0};
    finish.eraListVisible = {true, true, false};
    finish.chkAlign = true;
    finish.chkAssignImages = false;
    finish.chkGenComputerMgr = true;
    finish.chkDHAndNoDH = true;
    finish.chkGenBasedOnUsage = false;
    finish.txtPAFactor = QStringLiteral("0.892");
    GenerationInputs inputs;
    // A returned value is the problem found. The call also receives inputs, which the finish
    // needs, so it must come first.
    if (auto problem = validateFinishOptions(finish, inputs))
        throw std::runtime_error(problem->message.toStdString());
    const FinishOutcome finished
        = finishLahmanSeason(*program_, *imported.build, finish, inputs, *standardSeasonGenerators());
    if (!finished.ok())
        throw std::runtime_error(finished.error.toStdString());
    // A finish that succeeds can still have reported problems; they are kept for the tests to read
    // and don't throw.
    problems_ = finished.problems;
    season_ = Database::open(folder_.seasonDbPath(QStringLiteral("1985 Season")));
}
