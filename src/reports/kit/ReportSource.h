// Where a report's figures come from (the season or the tournament) and where it is shown (the
// window, the export, the web site, the internet guest's page).
#pragma once

#include <QString>

struct ReturnFlags;

enum class Source { Season, Tournament };

// The source of a report window, decided once when it opens: the tournament when the window was
// opened from the tournament window, or from the game screen while the season is in tournament
// mode; the season otherwise (from the main menu also in tournament mode).
Source reportWindowSource(const ReturnFlags& flags, qint16 tourneyMode);
// The source of the windows that ask only whether the tournament window opened them (game
// results, injuries, notable games, the export window).
Source tourneyWindowSource(const ReturnFlags& flags);

// The ending a report's heading or window caption takes: " (Post Season)" for the tournament of a
// post season ("P"), " (Tournament)" for a "T" or "D" tournament, nothing for the season.
QString seasonKindEnding(Source source, const QString& tourneyType);

// Where a report is shown: each place has its own layout; the model is the same.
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
