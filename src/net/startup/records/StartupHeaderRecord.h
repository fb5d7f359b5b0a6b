// S1: the two teams, the counts of every list that follows, and the game's park, date, era and
// kind. The guest sizes its lists from the counts before it acknowledges.
#pragma once

#include "net/protocol/Messages.h"
#include "net/protocol/ProtocolError.h"

#include <QDate>
#include <QString>

// The most entries a list of the header may announce, so that a peer cannot make the guest
// allocate without bound: a byte's worth of batters, pitchers and saved lineups, far above any
// club, and of the club's real-life batting and pitching lines.
inline constexpr int kMaxStartupListCount = 255;
inline constexpr int kMaxStartupActualCount = 2000;

struct StartupHeader {
    struct Team {
        QString fullName;
        QString shortName;
        QString teamID;
        qint32 teamIdx = 0;
        qint32 backColour = 0; // the visitors' road colours, the home team's home colours
        qint32 foreColour = 0;
        QString imageFile; // the logo's plain file name in "Team Images", or empty
        int batters = 0;
        int pitchers = 0;
        int lineups = 0;
        qint16 W = 0;
        qint16 L = 0;
        int actualBatting = 0;
        int actualPitching = 0;
        bool operator==(const Team&) const = default;
    };
    Team visitor;
    Team home;
    QString anthemType = QStringLiteral(" "); // the home team's, one letter
    bool homeDH = false;
    qint16 parkID = 0;
    QDate date;
    qint16 dayNbr = 0; // GameDate's day of the year
    qint32 gameID = 0;
    qint16 leagueCount = 0;
    qint16 eraID = 0;
    QChar guestSide = QLatin1Char('V');
    bool exhibition = false;
    QString seriesText = QStringLiteral("NADA");
    bool resume = false;
    bool operator==(const StartupHeader&) const = default;

    // The real-life lines travel, and the players' real-life links with them, only when both
    // sides have real-life batting and pitching lines.
    bool actualRowsTravel() const
    {
        return visitor.actualBatting > 0 && visitor.actualPitching > 0 && home.actualBatting > 0
            && home.actualPitching > 0;
    }
};

StartupRecord encodeStartupHeader(const StartupHeader& header);
ProtocolResult<StartupHeader> decodeStartupHeader(const StartupRecord& record);
