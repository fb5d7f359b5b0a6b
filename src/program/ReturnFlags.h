// Flags a window sets before it opens another, telling it where it was opened from.
#pragma once

#include <QString>

#include <cstdint>

struct ReturnFlags {
    qint16 OpenedFromMainMenu = 0;
    qint16 OpenedFromLeagues = 0;
    qint16 OpenedFromPreSchedGame = 0;
    qint16 ReportFromGame = 0;
    qint16 ReportFromTourney = 0;
    qint16 ShowPostSeasonStats = 0; // -1: the player loaders lay the tournament rows over the season's
    qint16 PostSeasonSetup = 0;
    qint16 TourneyFromPreGame = 0;
    qint16 ParkEditorFromTeamInfo = 0;
    qint16 EmailDirFromExport = 0;
    qint16 TeamFromChartEditor = 0;
    qint16 SinglePlayerMode = 0; // -1 while one player's ratings or chart cells are generated
    qint16 LahmanImportActive = 0;
    qint16 ExhibitionGame = 0;
    qint16 UseDH = 0;
    qint16 SetYearFromLeagueRules = 0;
    QString ImportWorkbookPath;
    QString LahmanDbPath; // the Lahman database the user chose; the import opens it
};
