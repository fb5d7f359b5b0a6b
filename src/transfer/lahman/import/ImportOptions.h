// The import's options page: the season name, the filters and the three options, their checks,
// the summary the confirmation page shows, and whether the season exists already.
#pragma once

#include <QString>

#include <optional>

struct Program;

struct LahmanImportOptions {
    QString SeasonNameTemp;
    int ImportMinIPOuts = 0; // Min IP times 3; 0: no filter
    int ImportMinAB = 0; // 0: no filter
    bool ImportSetTeamColors = true;
    bool ImportIncludeYear = false;
    bool MakeFreeAgents = false;
};

// What the options page holds.
struct ImportOptionsPage {
    QString txtLeagueName = QStringLiteral("League1");
    QString txtMinIP = QStringLiteral("30");
    QString txtMinAB = QStringLiteral("50");
    bool chkColors = true;
    bool chkIncludeYear = false;
    bool chkFreeAgents = false;
};

struct ImportOptionsProblem {
    QString message;
    QString title;
    QString field; // the box that takes the focus, its whole text selected
};

// The page's checks in order (season name, Min IP, Min AB); the first that fails. An empty name
// (or one of blanks) gets "Please specify a Season Name"; a name that cannot be a season's
// folder name (checkSeasonName; apostrophes are allowed) or one longer than SeasonNameLength is
// told why.
std::optional<ImportOptionsProblem> checkImportOptionsPage(const ImportOptionsPage& page);

// The options of a page that passed its checks.
LahmanImportOptions importOptionsFromPage(const ImportOptionsPage& page);

// The confirmation page's lines.
struct ImportOptionsSummary {
    QString lblLeagueName; // "Season Name: League1"
    QString lblIPFilter; // "Min IP Filter: 30" or "Min IP Filter: None"
    QString lblABFilter;
    QString lblColors; // "Set Team Colors: Yes"
    QString lblIncludeYear;
    QString lblFreeAgents;
};
ImportOptionsSummary importOptionsSummary(const ImportOptionsPage& page);

// Where an import of that name would go. Season names compare as listedSeasonName compares them
// (without regard to case, to blanks at the ends or to dots at the end), so the spelling of a
// season that exists (its SeasonsDB row, else its folder in DATA08) is used.
struct SeasonTarget {
    QString seasonName; // the spelling the import uses for the folder, file and SeasonsDB row
    bool databaseExists = false; // the override question is asked
};
SeasonTarget CheckSeasonExists(Program& program, const QString& seasonName);

// The question asked before an existing season is overridden (Yes continues) and its title.
QString seasonOverrideQuestion();
inline constexpr char LahmanImportTitle[] = "Import Stats from Lahman Database";
