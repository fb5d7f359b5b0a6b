// Flags a window sets before it opens another, telling it where it was opened from.
#pragma once

#include <QString>

struct ReturnFlags {
    bool OpenedFromMainMenu = false;
    bool OpenedFromLeagues = false;
    bool OpenedFromPreSchedGame = false;
    bool ReportFromGame = false;
    bool ReportFromTourney = false;
    bool ShowPostSeasonStats = false; // set: the player loaders lay the tournament rows over the season's
    bool PostSeasonSetup = false;
    bool TourneyFromPreGame = false;
    bool ParkEditorFromTeamInfo = false;
    bool EmailDirFromExport = false;
    bool TeamFromChartEditor = false;
    bool SinglePlayerMode = false; // set while one player's ratings or chart cells are generated
    bool LahmanImportActive = false;
    bool ExhibitionGame = false;
    bool UseDH = false;
    bool SetYearFromLeagueRules = false;
    QString ImportWorkbookPath;
    QString LahmanDbPath; // the Lahman database the user chose; the import opens it
};
