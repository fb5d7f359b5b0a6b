// What the chart editor lists for the season it works on: the teams, a team's players, and how a
// player's stored ratings and positions are chosen in the panel's boxes.
#pragma once

#include "data/roster/RosterLoadRules.h"
#include "league/seasons/PlayerRef.h"
#include "state/roster/BatterRecord.h"
#include "state/roster/PitcherRecord.h"
#include "state/season/LeagueRules.h"

#include <QString>
#include <QStringList>

#include <vector>

class Database;

struct EditorTeamRow {
    QString teamID;
    qint32 lgIdx = 0;
    qint32 TeamIdx = 0;
    QString YearID; // empty when the row has none
    QString text; // "<full name> (<teamID>)"
};

// Every team of the season in ascending teamID.
std::vector<EditorTeamRow> editorTeamRows(Database& db);

// The chosen season's loader rules: its players by playerID, or by LahmanPlayerID under the
// enhanced injury rule; pitching cells 10 to 15 shown "tbd" under defensive-era charts.
RosterLoadRules editorLoadRules(const LeagueRules& rules, const QString& dataPath);

struct EditorRoster {
    std::vector<BatterRecord> batters;
    std::vector<PitcherRecord> pitchers;
    bool empty() const { return batters.empty() && pitchers.empty(); }
};
EditorRoster loadEditorRoster(Database& db, const QString& teamID, const RosterLoadRules& rules);

struct EditorPlayerRow {
    PlayerRef player;
    QString name;
    qint32 colour = 0; // the batter's bats or the pitcher's Throws
};
// The batters, then the pitchers, of the roster, without those no longer with the team.
std::vector<EditorPlayerRow> editorPlayerRows(const EditorRoster& roster);

// The caption's short form of a team's list text: its last five characters, the teamID in
// parentheses when it has three.
QString teamTextTail(const QString& teamText);

// The panel's fixed lists, each headed by the entry that means "none".
QStringList positionEntries(); // "Pos", "P ", "C ", "1B" .. "RF"
QStringList defensiveRatingEntries(); // "DR", "-12" .. "18"
QStringList errorLetterEntries(); // "ER", "A" .. "Z" without I, O and Q
QStringList ratingEntries(); // "10" .. "40"

// The entry a stored value selects: a position the player's kind cannot show (a batter's "P ",
// a pitcher's "C ") or an empty slot selects the heading; a rating without an entry "18"; a
// letter without an entry "V"; a walk, strikeout, tired or second-wind rating is held to 10..40.
int positionIndex(PlayerKind kind, const QString& position);
int defensiveRatingIndex(int rating);
int errorLetterIndex(const QString& letter);
int ratingIndex(int rating);
