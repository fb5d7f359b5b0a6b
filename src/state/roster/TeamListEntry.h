// The season's teams, leagues and divisions as the windows list them.
#pragma once

#include <QString>

#include <cstdint>

struct TeamListEntry {
    qint32 lgIdx = 0;
    qint32 TeamIdx = 0;
    QString teamID;
    qint16 yearID = 0; // the entry's position (1, 2, ...) when the team has no year
    QString fullName; // without trailing blanks
    QString shortName; // without trailing blanks
    qint16 W = 0; // tournament wins and losses for a tournament team
    qint16 L = 0;
    bool InTourney = false; // the team plays in the tournament
};

struct LeagueEntry {
    QString lgName;
    QString shortName;
    quint8 lgIdx = 0;
};

struct DivisionEntry {
    QString divName;
    quint8 divIdx = 0;
    quint8 lgIdx = 0;
};
