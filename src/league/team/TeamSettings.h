// A team's settings: names, colours, home ballpark, anthem, designated hitter at home, managers
// and logo, read from its ZOLTTeams row and saved back.
#pragma once

#include "league/seasons/ActionResult.h"

#include <QString>
#include <QStringList>

#include <optional>

class Database;

struct TeamSettings {
    QString teamID; // right-trimmed
    QString fullName; // right-trimmed
    QString shortName; // right-trimmed
    qint32 ParkID = 0;
    qint32 RdBackClr = 0;
    qint32 RdForeClr = 0;
    qint32 HmBackClr = 0;
    qint32 HmForeClr = 0;
    bool HomeDH = false;
    QString AnthemType; // as stored
    bool ComputerManaged = false;
    bool AlwaysHumanManaged = false;
    QString ImageFile; // a bare name in the data folder's "Team Images"
};

struct TeamSettingsLoad {
    std::optional<TeamSettings> settings;
    QString error; // when there is no single row: the warning to show
};

// The team of that index. With no row: "There are no teams for this Active Season - click Cancel
// to Return to Main Menu" when the window came from the main menu, else (or with several rows)
// "Team data error - contact Tarquel".
TeamSettingsLoad loadTeamSettings(Database& season, qint32 teamIdx, bool openedFromMainMenu);
QString teamSettingsTitle(); // "Tarquel PC Baseball Team Settings"

// The anthem list's entries and the codes they store, in list order.
QStringList anthemNames();
// The list position of a stored anthem code; -1 for any other code.
int anthemIndex(const QString& anthemType);
QString anthemCode(int index);

// What a save writes. A value left empty keeps what is stored.
struct TeamSettingsEdit {
    QString fullName;
    QString shortName;
    qint32 parkID = 0; // 0: keep
    QString imageFile; // empty: keep
    qint32 RdBackClr = 0;
    qint32 RdForeClr = 0;
    qint32 HmBackClr = 0;
    qint32 HmForeClr = 0;
    std::optional<bool> homeDH; // nothing while the league rules have no DH at home
    std::optional<QString> anthemType; // nothing while no anthem is chosen
    bool computerManaged = false;
    bool alwaysHumanManaged = false;
};

// Checks the names ("Please specify a name for the team.", "Please specify a short name for the
// team.", title "Team Information", focus on the box), then writes the team row and, in a
// tournament, the names of its TourneyTeams row, in one transaction. A team row not there exactly
// once refuses with "Team data error - contact Tarquel" and writes nothing.
ActionResult saveTeamSettings(Database& season, bool tourneyMode, qint32 teamIdx, const TeamSettingsEdit& edit);

// The home settings alone, as a season of real clubs gets them: the home ballpark (only when
// parkId is not 0) and whether the team uses the designated hitter at home. False when the
// season has no single team of that index.
[[nodiscard]] bool saveTeamHomeSettings(Database& season, qint32 teamIdx, qint32 parkId, bool homeDH);
