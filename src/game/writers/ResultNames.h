// The names and folder of a finished game's result files, the exhibition games' result counter,
// and the team logos copied beside the files.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class GameFiles;
struct Program;

enum class ResultFormat { Excel, Html, Text };

// The format a settings letter names: "X" Excel, "H" HTML, "T" text; nothing for another.
std::optional<ResultFormat> resultFormatOf(const QString& letter);

// What the names are made of.
struct ResultNaming {
    QString dataPath;
    QString seasonName;
    bool internetGuest = false;
    bool tourneyMode = false;
    QString tourneyType; // "T" or "D" a tournament, "P" a post season
    QString visitorTeamID;
    QString homeTeamID;
    bool exhibition = false;
    std::int32_t gameID = 0; // a scheduled game's number
    std::int32_t nextResultsFile = 0; // an exhibition game's number
    ResultFormat format = ResultFormat::Html;
    bool saveScoreSheet = false;
    bool saveBoxScore = false;
};

// The full paths of one game's result files; a file not asked for has an empty path. The
// schedule row keeps the bare names of the ...ResultsFile paths, which the internet guest
// leaves empty.
struct ResultNames {
    QString folder;
    QString ResultsGameNumber;
    QString ExcelResultsPath; // the workbook of both, with the Excel format
    QString HtmlScoreSheetPath;
    QString HtmlBoxScorePath;
    QString TextScoreSheetPath;
    QString TextBoxScorePath;
    QString ExcelResultsFile;
    QString ScoreSheetResultsFile;
    QString BoxScoreResultsFile;
};

// The folder: the season's "Game Results", or "Internet Guest Game Results" of DATA08 for the
// internet guest. Each name is a prefix of the mode ("GameResults", "ScoreSheet", "BoxScore";
// "Tourney..." for tournament types "T" and "D", "PostSeason..." for "P", in tournament mode
// only; the plain ones for the guest), the visitors' teamID, "@", the home teamID and the game
// number (an exhibition's nextResultsFile), with ".htm", ".txt" or ".xlsx". A teamID's
// characters that would leave the folder or cannot stand in a file name ("/", "\", ":" and the
// like) become "_". Nothing is named when neither file is asked for.
ResultNames resultNamesFor(const ResultNaming& naming);

// A team logo copied into the results folder: its full path and its bare name.
struct ResultLogos {
    QString VisitorLogoPath;
    QString VisitorLogoFile;
    QString HomeLogoPath;
    QString HomeLogoFile;
    QStringList notCopied; // one line for each logo there that could not be copied
};

// Copies each team's logo (a full path) into the folder under its own file name, unless a file
// of that name is there already; the folder is made when missing. A team's path and name are set
// only when its logo is in the folder afterwards; they stay empty for a logo that is missing or
// could not be copied, and the result files then show no picture for that team; a logo there that
// could not be copied is told in `notCopied` (a club without one is not). Through `files`,
// which may remember the folder and the copies of earlier games.
ResultLogos CopyResultLogos(
    GameFiles& files, const QString& folder, const QString& visitorLogo, const QString& homeLogo);

struct NamedResults {
    ResultNames names;
    ResultLogos logos; // the internet guest's logo copies, when they were made here
    QString failure; // empty when the folder could be made and the counter saved
};

// Names the result files of the game in program.game for the format and the files asked for:
// the teamIDs from the team list (the game's own team records for the internet guest), which
// leaves the home team current; the results folder made when missing. An exhibition game takes
// LeagueRules.NextResultsFile as its number, passing over a number whose files are there already
// or that a scheduled game between the same two teams bears, and the counter then stands one
// above the number taken, in memory and in the season. The internet guest's logos are copied
// into its folder for a workbook, or for an HTML score sheet, when logos are asked for. Nothing
// happens when neither file is asked for. A failure (the folder cannot be made, the counter
// cannot be saved, an exhibition's number cannot be checked against an unreadable schedule) is
// said in `failure`; with the last, nothing is named and the counter stays. The folder is made and the logos copied
// through `files`.
NamedResults NameResultFiles(
    Program& program, GameFiles& files, ResultFormat format, bool saveScoreSheet, bool saveBoxScore, bool includeLogos);
