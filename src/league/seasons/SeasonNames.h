// The rules a new season's name must meet.
#pragma once

#include <QString>

class Database;

// The longest season name the windows take.
inline constexpr int SeasonNameLength = 20;

enum class SeasonNameProblem {
    None,
    Empty, // nothing but blanks counts as empty
    Apostrophe,
    NotFolderName, // a path separator, a control character, "." or "..", or the import folder's name
};

// The first rule the name breaks, in the order the windows check them: not empty, no
// apostrophe (unless allowed), usable as the season's folder name in DATA08. "Import" names the
// folder archives are unpacked into, which every import empties, so it is no season's name.
SeasonNameProblem checkSeasonName(const QString& name, bool apostropheAllowed = false);

// Why a name that is not empty cannot name a season's folder (NotFolderName), told the user.
QString notFolderNameText(const QString& name);

// Why no season of that name can be kept in the data folder at dataPath: the path of its database,
// with the longest name the program gives a database beside it, would be longer than the
// database engine opens. Empty when it fits (and for a name that cannot name a folder at all).
QString seasonPathTooLongText(const QString& dataPath, const QString& name);

// Why the season's folder at that path could not be made: "The folder ... cannot be made.", and
// when its name holds what a disk formatted FAT refuses in a name (: * ? " < > |, or a dot or a
// blank at its end), that such a disk is a cause and to choose a name without it.
QString seasonFolderNotMadeText(const QString& folder);

// The name as SeasonsDB holds it of the season a typed name names, compared without regard to
// case, to blanks at either end or to dots at the end (a season listed under the name but for case
// and blanks before one differing in its dots); empty when no season has it.
QString listedSeasonName(Database& common, const QString& name);

// Whether SeasonsDB holds a season of that name, compared as listedSeasonName compares.
bool isSeasonNameTaken(Database& common, const QString& name);
