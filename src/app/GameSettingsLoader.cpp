// The GameSettings row and the settings file.
#include "app/GameSettingsLoader.h"

#include "app/ScreenSettingsStore.h"
#include "data/SettingNumber.h"
#include "data/schema/CommonSchema.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/sys/IniFile.h"
#include "platform/sys/Paths.h"
#include "program/GameSettingsFields.h"
#include "program/InternetPort.h"
#include "program/Program.h"
#include "settings/game/GameSettingsForm.h"

#include <algorithm>
#include <limits>

namespace {

using G = GameSettings;

// Ties a GameSettings column to the QString member that holds its path, so one loop in
// LoadGameSettings fills them all. The between-innings sounds are not listed here: their columns
// are numbered and go into an array.
struct SoundField {
    const char* name;
    QString G::*member;
};

const SoundField soundFields[] = {
    {"IntroSound", &G::IntroSound},
    {"LeagueOrgDropSound", &G::LeagueOrgDropSound},
    {"LineupDropSound", &G::LineupDropSound},
    {"LineupRemoveSound", &G::LineupRemoveSound},
    {"AnthemCASound", &G::AnthemCASound},
    {"AnthemUSSound", &G::AnthemUSSound},
    {"AnthemOtherSound", &G::AnthemOtherSound},
    {"SeventhInnStretchSound", &G::SeventhInnStretchSound},
};

QString field(const char* name)
{
    return QString::fromLatin1(name);
}

// The value, which must not be Null.
const Value& required(const Recordset& rs, const QString& name)
{
    // Reading goes through here when a Null has no sensible substitute: the DbError names the
    // column and ends the whole load.
    const Value& value = rs.field(name);
    if (value.isNull())
        throw DbError(DbErrorCode::NullValue, QStringLiteral("Invalid use of Null in GameSettings.%1.").arg(name));
    return value;
}

// The value, or the default when the field is Null or holds an empty text.
Value withDefault(const Recordset& rs, const char* name, const Value& fallback)
{
    // Only Null and a text of no characters count as missing. A text of blanks, or one that is no
    // number, is handed on as it stands, for the caller's own conversion to judge.
    const Value& value = rs.field(field(name));
    if (value.isNull() || (value.isText() && value.toText().isEmpty()))
        return fallback;
    return value;
}

// Cuts a stored text to exactly one character: "Box" gives "B" and an empty text gives a blank, so
// code reading the setting finds a character there. A Null still raises.
QString oneCharacter(const Recordset& rs, const char* name)
{
    const QString text = required(rs, field(name)).toText();
    return text.isEmpty() ? QStringLiteral(" ") : text.left(1);
}

// A stored file name, kept to its last part so that the file stays in its folder.
QString bareFileName(const QString& stored)
{
    // The later of the two separators wins, so mixed paths work too: in "C:\Sounds\a.wav" the last
    // one is at 9 and "a.wav" remains. With no separator both searches give -1, and mid(0) keeps
    // the whole name.
    const qsizetype slash = std::max(stored.lastIndexOf(QLatin1Char('\\')), stored.lastIndexOf(QLatin1Char('/')));
    return stored.mid(slash + 1);
}

QString soundPath(const Program& program, const Value& stored)
{
    const QString name = bareFileName(stored.toText());
    // No name must give no path; otherwise the setting would point at the "Sound Files" folder
    // itself. Whether a named file exists is not checked here.
    if (name.isEmpty())
        return QString();
    return joinPath(program.app.DataPath, QStringLiteral("\\Sound Files")) + QLatin1Char('/') + name;
}

bool readVqmFunctionsMode(const Program& program)
{
    const QString data08 = joinPath(program.app.DataPath, QStringLiteral("\\DATA08"));
    // The file is optional, and its absence means the mode is off. The name is matched without
    // regard to case, since the disk's file system may tell "VQMMAINVQM.INI" from this spelling.
    const auto path = findFileIgnoringCase(data08, QStringLiteral("VQMmainVQM.ini"));
    if (!path)
        return false;
    // Only the first three characters count, and in capitals: "YES" and "YES, all" turn the mode
    // on, "Yes" does not.
    const QString value
        = IniFile::load(*path).value(QStringLiteral("Section1"), QStringLiteral("VQMFunctions"), QString());
    return !value.isEmpty() && value.left(3) == QLatin1String("YES");
}

// The numbers the Game Play Settings window chooses from a list, read into its range; one that
// cannot be read takes the value a new data folder is given.
class ListedNumbers {
public:
    explicit ListedNumbers(const Recordset& rs)
        : rs_(rs)
    {
    }
    // The stored value comes from the caller, so that a column with a default can pass through
    // withDefault first; name serves for the fallback and for the entry in unreadable.
    qint64 whole(const Value& stored, const char* name, qint64 low, qint64 high)
    {
        return settingNumber(stored, shipped(name).toInt64(), low, high, qualified(name), unreadable);
    }
    double fraction(const char* name, double low, double high)
    {
        return settingFraction(
            required(rs_, field(name)), shipped(name).toDouble(), low, high, qualified(name), unreadable);
    }

    // Another whole number of the row: one that is no number takes its new-folder value and is
    // named; one beyond its field's kind still raises when it is taken as that kind.
    Value number(const char* name)
    {
        // The widest range there is means nothing is pulled into bounds here: a number too large
        // for its member is left for the caller's toLong or toInteger to refuse.
        return Value(whole(
            required(rs_, field(name)), name, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()));
    }

    // The field's value in a new data folder.
    static Value shipped(const char* name)
    {
        // The table definition is built once, on the first call. The field found is used without a
        // test, so name must be a column of gameSettingsTable.
        static const TableDef table = gameSettingsTable().def;
        return table.field(field(name))->defaultValue;
    }

    // Filled in the order the fields are read; LoadGameSettings returns it once everything is
    // loaded.
    QStringList unreadable;

private:
    static QString qualified(const char* name) { return QStringLiteral("GameSettings.%1").arg(field(name)); }

    // Held by reference: the recordset must outlive this object.
    const Recordset& rs_;
};

} // namespace

QStringList LoadGameSettings(Program& program)
{
    auto rs = program.CommonDb->openRecordset(QStringLiteral("SELECT * FROM GameSettings"));
    rs.moveFirst();
    // The members are written straight into the program as they are read, so a DbError halfway
    // leaves the earlier fields loaded and the later ones as they were.
    GameSettings& s = program.settings;
    ListedNumbers listed(rs);

    // The flags marked Later wait until DBVersion is known, because an older layout lacks their
    // columns and required would raise.
    for (const auto& flag : SettingsFlagFields)
        if (flag.use != SettingsFlagUse::Later)
            s.*flag.member = required(rs, field(flag.name)).toFlag();
    // The narrowing to quint8 comes after the value has been brought into range, so it cannot wrap
    // a large stored number round to a small one.
    s.PlayResultDelay
        = quint8(listed.whole(required(rs, QStringLiteral("PlayResultDelay")), "PlayResultDelay", 0, MaxResultDelay));
    s.DefaultChartType = oneCharacter(rs, "DefaultChartType");
    s.ResultsFormat = oneCharacter(rs, "ResultsFormat");
    for (const auto& colour : SettingsColorPairs) {
        s.*colour.backMember = listed.number(colour.back).toLong();
        s.*colour.foreMember = listed.number(colour.fore).toLong();
    }
    // A Null or empty size quietly takes the new-folder value; a text that is no number takes it
    // too, but is also named in unreadable.
    const auto fontSize = [&](const char* name, int high) {
        return qint16(listed.whole(withDefault(rs, name, ListedNumbers::shipped(name)), name, MinFontSize, high));
    };
    s.PlayByPlayFontSize = fontSize("PlayByPlayFontSize", MaxFontSize);
    s.ScoreBoardFontSize = fontSize("ScoreBoardFontSize", MaxScoreBoardFontSize);
    s.ReportsFontSize = fontSize("ReportsFontSize", MaxFontSize);
    s.UseReportColors = s.GameAnimationLite;
    // The column holds 1 for shown, while the member uses -1 for true; every other number means
    // hidden.
    s.ShowBanner = listed.number("FieldZ").toLong() == 1 ? -1 : 0;
    s.MainMenuImage = bareFileName(rs.field(QStringLiteral("MainMenuImage")).toText());

    for (const auto& sound : soundFields)
        s.*sound.member = soundPath(program, rs.field(field(sound.name)));
    // Counting starts at 1 so that column Sound1 lands in Sound[1]; element 0 is not touched.
    for (int n = 1; n <= BetweenInningsSoundCount; ++n)
        s.Sound[size_t(n)] = soundPath(program, rs.field(QStringLiteral("Sound%1").arg(n)));
    s.AnthemDuration = listed.number("AnthemDuration").toInteger();
    s.SoundDuration = listed.number("SoundDuration").toInteger();
    s.InternetPauseTime
        = quint8(listed.whole(withDefault(rs, "InternetPauseTime", ListedNumbers::shipped("InternetPauseTime")),
            "InternetPauseTime", 0, MaxOpponentWait));
    s.AddressEchoUrl = withDefault(rs, "AddressEchoUrl", QString()).toText();

    s.DBVersion = required(rs, QStringLiteral("DBVersion")).toInteger();
    if (s.DBVersion > 1) {
        for (const auto& flag : SettingsFlagFields)
            if (flag.use == SettingsFlagUse::Later)
                s.*flag.member = required(rs, field(flag.name)).toFlag();
        s.GameAniSpeed2 = listed.fraction("GameAniSpeed2", AnimationSpeeds.front(), AnimationSpeeds.back());
        s.InternetLocalPort = listed.number("InternetLocalPort").toLong();
        // A port that cannot be used is also replaced in the row, so the next start reads a usable
        // one. This stays inside the version test because only the later layouts are known to have
        // the column.
        const qint32 usable = usableInternetPort(s.InternetLocalPort);
        if (usable != s.InternetLocalPort)
            program.CommonDb->execute(QStringLiteral("UPDATE GameSettings SET InternetLocalPort = ?"), {Value(usable)});
    }
    // Runs for each layout: with DBVersion 1 nothing was read, and the value already in the
    // settings is what gets checked.
    s.InternetLocalPort = usableInternetPort(s.InternetLocalPort);

    program.app.VQMFunctionsMode = readVqmFunctionsMode(program);
    return listed.unreadable + LoadScreenSettings(program);
}

QString mainMenuPicturePath(const Program& program)
{
    const QString folder = joinPath(program.app.DataPath, QStringLiteral("\\Ballpark Images"));
    if (!program.settings.MainMenuImage.isEmpty())
        if (const auto chosen = findFileIgnoringCase(folder, program.settings.MainMenuImage))
            return *chosen;
    // The answer is a path even when the default picture is missing too, so the caller must be
    // ready for a file that does not exist.
    return findFileIgnoringCase(folder, QStringLiteral("BallparkArlington2.JPG"))
        .value_or(folder + QStringLiteral("/BallparkArlington2.JPG"));
}
