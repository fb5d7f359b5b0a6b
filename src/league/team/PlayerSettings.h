// A player's settings: his name and picture, saved to his row of the team.
#pragma once

#include "league/seasons/ActionResult.h"
#include "league/seasons/PlayerRef.h"

#include <QString>
#include <QStringList>

class Database;

QString playerInformationTitle(); // "Player Information"

// "Please specify a name for the player." or "Comma character cannot be used for player name.",
// with the focus on txtName; success for any other name, blanks included.
ActionResult checkPlayerName(const QString& name);

// Writes the name (and the picture's bare name when one was chosen) to the player's row of the
// team and, in a tournament, the name to his tournament row, in one transaction. Refused with
// the name check's message, or the kind's database error when his season row is not there
// exactly once; nothing is written then. A missing tournament row is passed over.
ActionResult savePlayerSettings(Database& season, bool tourneyMode, const QString& teamID, const PlayerRef& player,
    const QString& name, const QString& chosenImageFile);

// The file list's pattern for a player's pictures: the first word and "_" when the name has a
// blank, then the next word (the whole name without a blank), then "*": "John Smith Jr" gives
// "John_Smith*", "Smith" gives "Smith*"; the empty name gives "*".
QString playerImagePattern(const QString& name);
// The picture files a list shows.
QStringList pictureFilePatterns();
