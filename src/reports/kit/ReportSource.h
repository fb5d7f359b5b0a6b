// Where a report's figures come from (the season or the tournament) and where it is shown (the
// window, the export, the web site, the internet guest's page).
#pragma once

#include <QString>

enum class Source { Season, Tournament };

// The places differ by the Part that specifies each; the model is the same.
enum class Place { Window, Export, WebSite, Guest };

// The tables of a source: the season's, or their tournament twins.
struct SourceTables {
    QString teams;
    QString batters;
    QString pitchers;
    QString fielding;
    QString schedule;
};
SourceTables sourceTables(Source source);
