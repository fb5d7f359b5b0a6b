// Team rows of the Lahman import.
#include "transfer/lahman/import/TeamImport.h"

#include "platform/sys/Paths.h"
#include "transfer/lahman/import/ImportRun.h"

#include <QDir>

#include <algorithm>

namespace {

// Builds the team row of one imported club and the computer manager row that goes with it.
// ImportTeam reports progress, derives the names and, when team colours are wanted, looks up
// colours and a picture before it appends to the two tables held by the run. The lookups it uses
// don't fail on an unknown club: they fall back to plain colours, the last word of the name or no
// picture.
struct FranchiseColors {
    // A row with one code, such as {"ANA"}, leaves the second pointer null, so a reader must test
    // it before comparing.
    const char* franchIds[2];
    // In the order home background, home text, road background, road text: "BOS" is red 0x0000D9
    // on white at home.
    TeamColors colors;
};

// Colour numbers with red in the low byte: 0x0000FF is red.
const FranchiseColors colorTable[] = {
    {{"ANA"}, {0xFFFFFF, 0x000080, 0xC0C0C0, 0x000080}},
    {{"BAL"}, {0x000000, 0x0080FF, 0x0080FF, 0x000000}},
    {{"BOS"}, {0xFFFFFF, 0x0000D9, 0xC0C0C0, 0x0000D9}},
    {{"CHW"}, {0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000}},
    {{"CLE"}, {0x0000D9, 0x000000, 0x000000, 0x0000D9}},
    {{"DET"}, {0x400000, 0x1763FF, 0x1763FF, 0x400000}},
    {{"KCR"}, {0xFFFFFF, 0xD90000, 0xC0C0C0, 0xD90000}},
    {{"MIN"}, {0xFFFFFF, 0x1E0398, 0xC0C0C0, 0x1E0398}},
    {{"NYY"}, {0xFFFFFF, 0x800000, 0xC0C0C0, 0x800000}},
    {{"OAK"}, {0x008000, 0x00FFFF, 0x00FFFF, 0x008000}},
    {{"SEA"}, {0x804000, 0x00FFFF, 0xC0C0C0, 0xA00000}},
    {{"TBA", "TBD"}, {0x6C6C00, 0x000000, 0x000000, 0x6C6C00}},
    {{"TEX"}, {0xA00000, 0x0505D1, 0xC0C0C0, 0x0505D1}},
    {{"TOR"}, {0x5B2E00, 0x8000FF, 0xC0C0C0, 0x5B2E00}},
    {{"ARI"}, {0xFF0080, 0xFFFF00, 0xFFFF00, 0xFF0080}},
    {{"ATL"}, {0xFFFFFF, 0x400080, 0xC0C0C0, 0x400080}},
    {{"CHC"}, {0xA00000, 0x0701F8, 0xC0C0C0, 0xA00000}},
    {{"CIN"}, {0xFFFFFF, 0x1515FF, 0xC0C0C0, 0x1515FF}},
    {{"COL"}, {0x000000, 0xFF0080, 0xFF0080, 0x000000}},
    {{"FLA"}, {0x000000, 0xFFFF00, 0xFFFF00, 0x000000}},
    {{"HOU"}, {0x800000, 0x008080, 0x008080, 0x800000}},
    {{"LAD"}, {0xFFFFFF, 0xFF0000, 0xC0C0C0, 0xFF0000}},
    {{"MIL"}, {0x8A0000, 0x00AE00, 0x00AE00, 0x8A0000}},
    {{"WSN", "MON"}, {0xA00000, 0x0000FF, 0xFF0000, 0x0000FF}},
    {{"NYM"}, {0xEB360A, 0x0080FF, 0x0080FF, 0xEB360A}},
    {{"PHI"}, {0xFFFFFF, 0x0000B9, 0xC0C0C0, 0x0000B9}},
    {{"PIT"}, {0x000000, 0x00FFFF, 0x00FFFF, 0x000000}},
    {{"SDP"}, {0xFFFFFF, 0x400040, 0x400040, 0x008080}},
    {{"SFG"}, {0x000000, 0x0335FC, 0x0335FC, 0x000000}},
    {{"STL"}, {0xFFFFFF, 0x0000FF, 0xC0C0C0, 0x0000FF}},
};

// Checked before the last-word rule, which would cut "Boston Red Sox" down to "Sox". The whole
// name must match, case included.
const struct {
    const char* name;
    const char* shortName;
} fixedShortNames[] = {
    {"Toronto Blue Jays", "Blue Jays"},
    {"Chicago White Sox", "White Sox"},
    {"Boston Red Sox", "Red Sox"},
    {"Kansas City Athletics", "Athletics"},
};

bool hasPictureSuffix(const QString& fileName)
{
    // The dot is part of each suffix, and "photo.jpeg" is refused because it ends in none of them.
    for (const char* suffix : {".jpg", ".bmp", ".gif"})
        if (fileName.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

TeamColors plainTeamColors()
{
    return {0xFFFFFF, 0x000000, 0x000000, 0xFFFFFF};
}

TeamColors teamColorsFor(const QString& franchId)
{
    // Both codes of a row give the same colours, so "WSN" and "MON" look alike.
    for (const auto& row : colorTable)
        for (const char* code : row.franchIds)
            if (code && franchId == QLatin1String(code))
                return row.colors;
    return plainTeamColors();
}

QString teamShortName(const QString& name)
{
    for (const auto& fixed : fixedShortNames)
        if (name == QLatin1String(fixed.name))
            return QString::fromLatin1(fixed.shortName);
    // In "Atlanta Braves" the last blank is at 7, so the text from 8 on, "Braves", is taken. A
    // name without a blank is returned whole.
    const qsizetype blank = name.lastIndexOf(QLatin1Char(' '));
    return blank < 0 ? name : name.mid(blank + 1);
}

QString teamFullName(int yearID, const QString& name, bool includeYear)
{
    // The name is filled in last, so a "%1" inside it would stay as it is and not be replaced by
    // the year.
    return includeYear ? QStringLiteral("%1 %2").arg(yearID).arg(name) : name;
}

std::optional<QString> findTeamPicture(const QString& teamImagesFolder, const QString& shortName)
{
    QString key = shortName;
    const qsizetype blank = key.indexOf(QLatin1Char(' '));
    // "Red Sox" becomes "RedSox" and so finds "BostonRedSox.bmp"; a second blank would stay in the
    // key.
    if (blank >= 0)
        key.remove(blank, 1);
    // The entries are bare file names, so the result carries no folder.
    QStringList pictures = QDir(teamImagesFolder).entryList(QDir::Files);
    pictures.erase(
        std::remove_if(pictures.begin(), pictures.end(), [](const QString& f) { return !hasPictureSuffix(f); }),
        pictures.end());
    // The order decides which picture wins when several contain the key: "Braves.bmp" comes before
    // "Braves2.bmp".
    std::sort(pictures.begin(), pictures.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString& picture : pictures)
        if (picture.contains(key, Qt::CaseInsensitive))
            return picture;
    return std::nullopt;
}

QString yearWithSign(int yearID)
{
    // A negative year brings its own minus sign, which takes the place of the blank: 1985 gives "
    // 1985", -5 gives "-5".
    return (yearID < 0 ? QString() : QStringLiteral(" ")) + QString::number(yearID);
}

QString teamImportCaption(int yearID, const QString& name)
{
    // The blank after "Importing" and the one for the year's sign together make the double blank
    // in the caption.
    return QStringLiteral("Importing ") + yearWithSign(yearID) + QLatin1Char(' ') + name.trimmed()
        + QStringLiteral(" - Please Wait");
}

void ImportTeam(ImportRun& run, const LahmanTeamEntry& club)
{
    run.progress.report(
        {teamImportCaption(club.yearID, club.name), run.ImportProgressCount, run.ImportBattingRowTotal});
    run.ChosenTeamName = club.name.trimmed();
    const QString shortName = teamShortName(club.name);
    // These defaults stand when the colour option is off; the row then also gets an empty picture
    // name.
    TeamColors colors = plainTeamColors();
    QString imageFile;
    if (run.options.ImportSetTeamColors) {
        colors = teamColorsFor(club.franchID);
        imageFile
            = findTeamPicture(joinPath(run.dataPath, QStringLiteral("\\Team Images")), shortName).value_or(QString());
    }
    // The values go in by position, so the colours must keep the order home pair, road pair.
    run.zoltTeams.append({club.lgID, club.SeasonTeamID, club.divID, club.yearID,
        teamFullName(club.yearID, club.name, run.options.ImportIncludeYear), shortName, club.W, club.L,
        colors.HmBackClr, colors.HmForeClr, colors.RdBackClr, colors.RdForeClr, imageFile});
    // Carries the same SeasonTeamID as the team row above, which ties the two together.
    run.computerManager.append({club.SeasonTeamID});
}
