// The web site of a season: a folder holding a summary page with the standings (or the
// tournament's bracket) and the links to the report pages, one statistics page per team, one
// page per ticked report and copies of the game result files. A manifest in the folder lists
// every file the builder wrote, so that the next build deletes those and nothing else.
#pragma once

#include "reports/export/ExportSeason.h"

#include <QString>
#include <QStringList>

inline constexpr const char* WebSiteManifestName = ".tarquel-website";
// The folder inside the site's that a build writes its files into before they take their places.
inline constexpr const char* WebSiteBuildFolderName = ".tarquel-website-build";
inline constexpr const char* DefaultWebFolderName = "Website";

// Whether a web folder name typed by the user is taken: not when it holds \ / : * ? > < |, a
// double quote or a control character, reads "GAME RESULTS" in any letter case (the season's
// result files folder), or is made of dots only. Spaces count as typed. An empty name is taken
// (the default folder).
bool webFolderNameAccepted(const QString& name);

// The web folder name in a text typed or pasted into its box: without the tabs and line breaks at
// its ends, which a copied spreadsheet cell brings and the box does not show. Blanks stay.
QString typedWebFolderName(const QString& text);

// The web folder of the season's folder: the name, or "Website" when it is empty.
QString webFolderPath(const QString& seasonFolder, const QString& name);

// The page names of the site: the summary, then the report pages.
QString summaryPageName(const QString& seasonName);

// How the folder was made ready: created when missing, and rid of the build folder a build
// stopped part-way left (the last build's files stay until the new ones are all written). A
// folder that holds files but no manifest is refused.
struct WebFolderPrep {
    bool ready = false;
    QString refusal; // "Folder <name> was not built by this program", or why it cannot be made
};
WebFolderPrep prepareWebFolder(const QString& folder);

// Builds the site into the folder after preparing it: the standings (season) or the bracket
// (tournament) on the summary page, a page for every team the export writes (the tournament's
// teams only), the ticked reports' pages (no team versus team for the tournament) and, with the
// game results, copies of the season's result files (for the tournament those of a "P" post
// season begin "Post", of a "T" or "D" tournament "Tourney"; letter case aside). Every page is
// made in memory before the folder is touched, so a refused folder, a failure or a stop while
// they are made leaves it as it was. The files are then written into the build folder; only once
// every one is written are the last build's files (the manifest's; subfolders and any other file
// stay) removed and the new ones put in their places, so a file that cannot be written leaves the
// site built before whole. The run's files are the files written, which the manifest lists.
ExportRun buildWebSite(
    const ExportSeason& season, const ExportChoices& choices, const QString& folder, ExportProgress& progress);
