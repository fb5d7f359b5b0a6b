// The options page's rules.
#include "transfer/lahman/import/ImportOptions.h"

#include "league/seasons/SeasonNames.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/db/Database.h"
#include "program/Program.h"
#include "transfer/lahman/LahmanValues.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

// The page's own titles carry a leading blank.
const QString pageTitle = QStringLiteral(" Import Stats from Lahman Database");

// The answer rests on plainNumber giving a null value for text it cannot read, so a zero counts as
// a number. Callers test for an empty box first, because empty is allowed there and means no
// filter.
bool isNumber(const QString& text)
{
    return !plainNumber(QStringView(text)).isNull();
}

// A filter's box as a whole number; empty and "0" mean no filter.
int filterValue(const QString& text)
{
    if (text.isEmpty() || text == QLatin1String("0"))
        return 0;
    // Fractions are rounded, not cut off, and in the default rounding mode a half goes to the even
    // neighbour: "49.6" gives 50, "2.5" gives 2 and "3.5" gives 4.
    return int(std::nearbyint(plainNumber(QStringView(text)).toDouble()));
}

QString filterCaption(const QString& caption, const QString& text)
{
    // The same two texts that filterValue takes as no filter; other text is shown as typed, before
    // rounding.
    const bool none = text.isEmpty() || text == QLatin1String("0");
    return caption + (none ? QStringLiteral("None") : text);
}

QString yesNo(const QString& caption, bool ticked)
{
    return caption + (ticked ? QStringLiteral("Yes") : QStringLiteral("No"));
}

} // namespace

std::optional<ImportOptionsProblem> checkImportOptionsPage(const ImportOptionsPage& page)
{
    // An apostrophe goes on to the checks below like a name without a problem; the other two
    // results return at once.
    switch (checkSeasonName(page.txtLeagueName, true)) {
    case SeasonNameProblem::None:
    case SeasonNameProblem::Apostrophe:
        break;
    case SeasonNameProblem::Empty:
        return ImportOptionsProblem{QStringLiteral("Please specify a Season Name"), pageTitle, "txtLeagueName"};
    case SeasonNameProblem::NotFolderName:
        return ImportOptionsProblem{notFolderNameText(page.txtLeagueName), pageTitle, "txtLeagueName"};
    }
    // A name of exactly SeasonNameLength characters passes.
    if (page.txtLeagueName.size() > SeasonNameLength)
        return ImportOptionsProblem{QStringLiteral("A Season Name has at most %1 characters.").arg(SeasonNameLength),
            pageTitle, "txtLeagueName"};
    if (!page.txtMinIP.isEmpty() && !isNumber(page.txtMinIP))
        return ImportOptionsProblem{QStringLiteral("Invalid Min IP Filter"), pageTitle, "txtMinIP"};
    if (!page.txtMinAB.isEmpty() && !isNumber(page.txtMinAB))
        return ImportOptionsProblem{QStringLiteral("Invalid Min AB Filter"), pageTitle, "txtMinAB"};
    return std::nullopt;
}

LahmanImportOptions importOptionsFromPage(const ImportOptionsPage& page)
{
    LahmanImportOptions options;
    options.SeasonNameTemp = page.txtLeagueName;
    // Innings are rounded before they become outs, so the limit is always a multiple of 3: "30"
    // gives 90, and "10.4" gives 10 innings and 30 outs, not 31.
    options.ImportMinIPOuts = filterValue(page.txtMinIP) * 3;
    options.ImportMinAB = filterValue(page.txtMinAB);
    options.ImportSetTeamColors = page.chkColors;
    options.ImportIncludeYear = page.chkIncludeYear;
    options.MakeFreeAgents = page.chkFreeAgents;
    return options;
}

ImportOptionsSummary importOptionsSummary(const ImportOptionsPage& page)
{
    return {
        QStringLiteral("Season Name: ") + page.txtLeagueName,
        filterCaption(QStringLiteral("Min IP Filter: "), page.txtMinIP),
        filterCaption(QStringLiteral("Min AB Filter: "), page.txtMinAB),
        yesNo(QStringLiteral("Set Team Colors: "), page.chkColors),
        yesNo(QStringLiteral("Include Year in Team Name: "), page.chkIncludeYear),
        yesNo(QStringLiteral("Make Players Free Agents: "), page.chkFreeAgents),
    };
}

SeasonTarget CheckSeasonExists(Program& program, const QString& seasonName)
{
    // The name as typed stays when neither lookup below finds a season.
    SeasonTarget target{seasonName, false};
    // "Test." is Test's season too: on a disk formatted FAT the two would share one folder.
    if (const QString listed = listedSeasonName(*program.CommonDb, seasonName); !listed.isEmpty()) {
        target.seasonName = listed;
    } else {
        const QDir data08(data08Path(program.app.DataPath));
        for (const QString& folder : data08.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (folder.compare(seasonName, Qt::CaseInsensitive) == 0) {
                // The folder's spelling wins over the typed one: "league1" becomes "League1" when
                // that folder exists.
                target.seasonName = folder;
                break;
            }
    }
    // Built from the spelling settled above, so it has to come after both lookups. A SeasonsDB row
    // or a folder without the database file does not count as existing data.
    target.databaseExists = QFileInfo(seasonDbFilePath(program.app.DataPath, target.seasonName)).isFile();
    return target;
}

QString seasonOverrideQuestion()
{
    return QStringLiteral("Data already exists for Season Name specified.\n"
                          "Please confirm that you want to override existing data. All existing data will be lost.\n"
                          "Click Yes to continue with the import.\n"
                          "Click No to cancel the import.");
}
