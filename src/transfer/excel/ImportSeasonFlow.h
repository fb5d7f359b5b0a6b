// Importing one worksheet of a chart workbook as a team of a season: the entry checks, the
// season opened (or made), the sheet's players read, and every row written in one transaction.
#pragma once

#include "league/seasons/SeasonContext.h"
#include "transfer/excel/ImportEntryChecks.h"

#include <QString>

#include <functional>
#include <memory>

class XlsxSheet;
struct Program;

struct [[nodiscard]] SheetImportOutcome {
    std::optional<ImportRefusal> refusal; // nothing when the team was imported
    QString message; // the success message
    bool ok() const { return !refusal.has_value(); }
};

// Takes away the new season's database an import killed while it wrote the first team left
// beside the seasons. For the start-up, before any window can import.
void removeAbandonedWorkbookImport(const QString& dataPath);

// The season the import window works on. It may hold one season open (chosen in the list or
// imported into); the program's active season is never changed.
class ExcelSeasonImport {
public:
    explicit ExcelSeasonImport(Program& program);
    ~ExcelSeasonImport();

    // Opens the season chosen in the list in place of the one held. Nothing is held, and the
    // reason is given, when it cannot be opened (its file missing included).
    QString chooseSeason(const QString& name);
    // The season held, or nullptr.
    SeasonContext* season() const { return season_.get(); }
    // The name the window works on: the workbook's default, the season chosen, or the one typed
    // at the last import.
    QString SelectedSeasonName;

    // Imports the sheet as the team the entries describe. The row and season-name checks run
    // first; then the season is taken: the one held when the typed name is its name exactly,
    // else the typed season opened (the typed name wins over the one held), or made when it has
    // no database file. The team's ID and names are checked against that season (validateNewTeam),
    // the sheet's players read, and the players, the team, its manager row, lineups and
    // head-to-head rows written in one transaction. A season made here is built aside and put in
    // place, with its SeasonsDB row, only once its first team is written. On any refusal or
    // failure the seasons are as they were.
    SheetImportOutcome ImportTeamSheet(
        const XlsxSheet& sheet, const ImportEntries& entries, const std::function<int()>& roll216);

private:
    Program& program_;
    std::unique_ptr<SeasonContext> season_;
};
