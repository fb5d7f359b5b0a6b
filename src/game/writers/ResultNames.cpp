// Naming a finished game's result files and copying the team logos beside them.
#include "game/writers/ResultNames.h"

#include "game/seams/GameFiles.h"

#include "data/roster/TeamList.h"
#include "platform/db/DbError.h"
#include "platform/sys/Paths.h"
#include "program/Program.h"
#include "reports/kit/Names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Works out where a finished game's result files go and what they are called, and sees that their
// folder exists. NameResultFiles gathers the settings from Program into a ResultNaming, and
// resultNamesFor turns that into paths without touching disk or database, so it can be run again
// for another number. An exhibition game tries numbers until exhibitionNumberTaken finds one free.
// After that come the folder, the internet guest's logos and, last, the counter, which lives both
// in program.rules and in the season's LeagueRules table, so a folder that cannot be made uses up
// no number.
struct Prefixes {
    const char* workbook;
    const char* scoreSheet;
    const char* boxScore;
};

constexpr Prefixes PlainPrefixes{"GameResults", "ScoreSheet", "BoxScore"};
constexpr Prefixes TourneyPrefixes{"TourneyGameResults", "TourneyScoreSheet", "TourneyBoxScore"};
constexpr Prefixes PostSeasonPrefixes{"PostSeasonGameResults", "PostSeasonScoreSheet", "PostSeasonBoxScore"};

// The workbook is written as an .xlsx package, and named so that spreadsheets open it as one.
constexpr char WorkbookExtension[] = ".xlsx";

// The guest is tested first, so a tournament type left in the settings has no effect on the
// guest's names. The letters are compared exactly: "P" in tournament mode gives
// "PostSeasonBoxScore", while "p" or an empty type falls through to the plain "BoxScore".
Prefixes prefixesOf(const ResultNaming& naming)
{
    if (naming.internetGuest || !naming.tourneyMode)
        return PlainPrefixes;
    if (naming.tourneyType == QLatin1String("T") || naming.tourneyType == QLatin1String("D"))
        return TourneyPrefixes;
    if (naming.tourneyType == QLatin1String("P"))
        return PostSeasonPrefixes;
    return PlainPrefixes;
}

QString resultsFolder(const ResultNaming& naming)
{
    // The guest's folder does not depend on a season, so seasonName is not read for it.
    if (naming.internetGuest)
        return joinPath(naming.dataPath, QStringLiteral("\\DATA08\\Internet Guest Game Results"));
    return joinPath(naming.dataPath, QStringLiteral("\\DATA08\\%1\\Game Results").arg(naming.seasonName));
}

// The logo's own file name; empty for a path that names no file.
QString logoFileName(const QString& logoPath)
{
    // lastIndexOf gives -1 when there is no backslash, and the + 1 then keeps the whole text.
    // "C:\Logos\Owls.bmp" gives "Owls.bmp", and a path ending in a backslash gives an empty name.
    QString name = logoPath.mid(logoPath.lastIndexOf(QLatin1Char('\\')) + 1);
    // Cuts at forward slashes as well, so "Logos/Owls.bmp" also ends as "Owls.bmp".
    name = QFileInfo(name).fileName();
    // "." and ".." name folders; joined to the results folder they would point at it or at its
    // parent instead of at a file in it.
    return name == QLatin1String(".") || name == QLatin1String("..") ? QString() : name;
}

// Sets `path` and `file` together, and only at the end; each early return leaves both as the
// caller passed them, which for CopyResultLogos is empty. A failure is added to `notCopied`, which
// both teams share.
void copyLogo(GameFiles& files, const QString& folder, const QString& source, QString& path, QString& file,
    QStringList& notCopied)
{
    const QString name = logoFileName(source);
    if (name.isEmpty())
        return;
    const QString copy = QDir(folder).filePath(name);
    if (!files.copyUnlessThere(source, copy)) {
        // Only a source that is really a file is reported. A logo path that leads nowhere, or to a
        // folder, is passed over in silence as a team without a logo.
        if (QFileInfo(source).isFile())
            notCopied << QStringLiteral("The team logo \"%1\" could not be copied to \"%2\": check the disk; the "
                                        "result files show no logo for that team.")
                             .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(copy));
        return;
    }
    path = copy;
    file = name;
}

// Selecting the team changes the roster's current team, so the order of calls matters: the side
// asked for last stays selected. When the index selects no team, the ID comes from the game's own
// team record.
QString teamIdOf(Program& program, Side side)
{
    const GameSide& team = program.game.side(side);
    if (SelectTeamByIndex(program.roster, team.TeamIdx))
        return program.roster.SelTeamID;
    return team.Team.teamID;
}

// An exhibition's files are named as the season's games' are, so its number could be that of
// a scheduled game between the same two teams, or of files already in the folder; written under
// it, they would replace that game's box score and score sheet. The internet guest's folder holds
// no scheduled game's files, and its own season is not the one played: only its files count there.
// Raises DbError when the schedule cannot be read: no number is known to be free then.
bool exhibitionNumberTaken(Program& program, GameFiles& files, const ResultNaming& naming, const ResultNames& names)
{
    // Only the paths named for this format and these files are filled in, so only they are looked
    // for. With the text format and just the box score wanted, the one path tested is
    // TextBoxScorePath.
    for (const QString& path : {names.ExcelResultsPath, names.HtmlScoreSheetPath, names.HtmlBoxScorePath,
             names.TextScoreSheetPath, names.TextBoxScorePath})
        if (!path.isEmpty() && files.exists(path))
            return true;
    // From here on only the schedule is left to ask, and it counts for neither of these games.
    if (naming.tourneyMode || naming.internetGuest)
        return false;
    // Visitors and home are matched in that order because the file name holds them in that order:
    // game 12 of A at B cannot clash with game 12 of B at A. COUNT(*) yields a row even when
    // nothing matches, so a free number reads as 0.
    return seasonDatabase(program)
               .scalar(QStringLiteral("SELECT COUNT(*) FROM Schedule WHERE GameID = ? AND VisitorTeamIndex = ? "
                                      "AND HomeTeamIndex = ?"),
                   {naming.nextResultsFile, program.game.Visitor.TeamIdx, program.game.Home.TeamIdx})
               .toInt64()
        > 0;
}

} // namespace

std::optional<ResultFormat> resultFormatOf(const QString& letter)
{
    // The match is exact, so a lower-case "x" gives no format.
    if (letter == QLatin1String("X"))
        return ResultFormat::Excel;
    if (letter == QLatin1String("H"))
        return ResultFormat::Html;
    if (letter == QLatin1String("T"))
        return ResultFormat::Text;
    return std::nullopt;
}

ResultNames resultNamesFor(const ResultNaming& naming)
{
    ResultNames names;
    // The folder and the number stay empty too, not just the paths.
    if (!naming.saveScoreSheet && !naming.saveBoxScore)
        return names;
    names.folder = resultsFolder(naming);
    names.ResultsGameNumber = QString::number(naming.exhibition ? naming.nextResultsFile : naming.gameID);
    const Prefixes prefixes = prefixesOf(naming);
    const auto path = [&](const char* prefix, const char* extension) {
        return QDir(names.folder)
            .filePath(QLatin1String(prefix) + fileNamePart(naming.visitorTeamID) + QLatin1Char('@')
                + fileNamePart(naming.homeTeamID) + names.ResultsGameNumber + QLatin1String(extension));
    };
    const bool kept = !naming.internetGuest; // the schedule row keeps the names
    switch (naming.format) {
    case ResultFormat::Excel:
        names.ExcelResultsPath = path(prefixes.workbook, WorkbookExtension);
        names.ExcelResultsFile = names.ExcelResultsPath;
        break;
    case ResultFormat::Html:
    case ResultFormat::Text: {
        // HTML and text differ only in the extension and in the fields they fill. The references
        // below choose those fields once, so the code after them serves both formats.
        const bool html = naming.format == ResultFormat::Html;
        const char* extension = html ? ".htm" : ".txt";
        QString& scoreSheet = html ? names.HtmlScoreSheetPath : names.TextScoreSheetPath;
        QString& boxScore = html ? names.HtmlBoxScorePath : names.TextBoxScorePath;
        if (naming.saveScoreSheet) {
            scoreSheet = path(prefixes.scoreSheet, extension);
            if (kept)
                names.ScoreSheetResultsFile = scoreSheet;
        }
        if (naming.saveBoxScore) {
            boxScore = path(prefixes.boxScore, extension);
            if (kept)
                names.BoxScoreResultsFile = boxScore;
        }
        break;
    }
    }
    return names;
}

ResultLogos CopyResultLogos(
    GameFiles& files, const QString& folder, const QString& visitorLogo, const QString& homeLogo)
{
    // A folder it cannot make leaves each logo uncopied, which is told with the logo's name.
    (void)files.makeFolder(folder);
    ResultLogos logos;
    // The visitors come first, so their line also stands first in notCopied when neither logo can
    // be copied.
    copyLogo(files, folder, visitorLogo, logos.VisitorLogoPath, logos.VisitorLogoFile, logos.notCopied);
    copyLogo(files, folder, homeLogo, logos.HomeLogoPath, logos.HomeLogoFile, logos.notCopied);
    return logos;
}

NamedResults NameResultFiles(
    Program& program, GameFiles& files, ResultFormat format, bool saveScoreSheet, bool saveBoxScore, bool includeLogos)
{
    NamedResults named;
    // Leaves before teamIdOf runs, so the roster's selected team is not disturbed when no file is
    // wanted.
    if (!saveScoreSheet && !saveBoxScore)
        return named;
    const bool guest = program.app.InternetGuest;
    ResultNaming naming;
    naming.dataPath = program.app.DataPath;
    naming.seasonName = program.season.ActiveSeasonName;
    naming.internetGuest = guest;
    naming.tourneyMode = program.rules.TourneyMode != 0;
    naming.tourneyType = program.rules.TourneyType;
    // The visitors are looked up before the home team, which therefore ends up as the roster's
    // current team. For the guest, teamIdOf is not called and the roster's selection stays as it
    // was.
    naming.visitorTeamID = guest ? program.game.Visitor.Team.teamID : teamIdOf(program, Side::Visitor);
    naming.homeTeamID = guest ? program.game.Home.Team.teamID : teamIdOf(program, Side::Home);
    naming.exhibition = program.pregame.ExhibitionGame;
    naming.gameID = program.pregame.CurrentGameID;
    naming.nextResultsFile = program.rules.NextResultsFile;
    naming.format = format;
    naming.saveScoreSheet = saveScoreSheet;
    naming.saveBoxScore = saveBoxScore;
    named.names = resultNamesFor(naming);
    // A scheduled game skips the search and keeps its gameID, so saving it again leads to the same
    // file names.
    if (naming.exhibition) {
        try {
            // The number is part of each name, so the names are built again for each number tried.
            // If the counter stands at 12, files of 12 exist and 13 is a scheduled game of these
            // teams, the game takes 14 and the counter is later saved as 15. Only naming's copy of
            // the number moves here.
            while (exhibitionNumberTaken(program, files, naming, named.names)) {
                ++naming.nextResultsFile;
                named.names = resultNamesFor(naming);
            }
        } catch (const DbError& error) {
            // Drops the names built for the number that could not be checked, so that nobody
            // writes files under it.
            named.names = {};
            named.failure = QStringLiteral("The season's schedule could not be read, so the exhibition's result files "
                                           "cannot be numbered: %1")
                                .arg(error.message());
            return named;
        }
    }

    // The names stay filled in on this failure, so the caller must look at `failure` and not only
    // at the paths. The counter has not moved, and the next attempt starts from the same number.
    if (!files.makeFolder(named.names.folder)) {
        named.failure
            = QStringLiteral("The folder \"%1\" cannot be made.").arg(QDir::toNativeSeparators(named.names.folder));
        return named;
    }
    // A text file, or an HTML box score without the score sheet, leads to no copying here, and
    // neither does a game that is not the guest's.
    const bool guestLogos
        = guest && includeLogos && (format == ResultFormat::Excel || (format == ResultFormat::Html && saveScoreSheet));
    if (guestLogos)
        named.logos = CopyResultLogos(
            files, named.names.folder, program.game.Visitor.Team.LogoPath, program.game.Home.Team.LogoPath);

    if (naming.exhibition) {
        try {
            // The database is written before the value in memory. If execute throws, the
            // assignment is skipped and both keep the old number; the names remain usable, and a
            // later exhibition's search passes over this number if its files are there.
            seasonDatabase(program).execute(
                QStringLiteral("UPDATE LeagueRules SET NextResultsFile = ?"), {naming.nextResultsFile + 1});
            program.rules.NextResultsFile = naming.nextResultsFile + 1;
        } catch (const DbError& error) {
            named.failure = QStringLiteral("The next results number cannot be saved: %1").arg(error.what());
        }
    }
    return named;
}
