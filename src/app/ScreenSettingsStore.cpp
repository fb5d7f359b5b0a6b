// The ScreenSettings row and its members.
#include "app/ScreenSettingsStore.h"

#include "data/SettingNumber.h"
#include "data/schema/CommonSchema.h"
#include "platform/db/Database.h"
#include "program/Program.h"

#include <limits>

namespace {

// Ties one window's three columns to their members by pointer, so that loading and saving walk the
// same table and cannot drift apart. The types matter: height and width are signed 16-bit, the
// state an unsigned byte, and the ranges checked on loading follow them.
struct ScreenFields {
    const char* screen;
    qint16 ScreenSettings::*height;
    qint16 ScreenSettings::*width;
    quint8 ScreenSettings::*state;
};

using S = ScreenSettings;

// In the order the fields are read and written.
const ScreenFields screenFields[] = {
    {"Main", &S::MainH, &S::MainW, &S::MainS},
    {"Team", &S::TeamH, &S::TeamW, &S::TeamS},
    {"TeamStats", &S::TeamStatsH, &S::TeamStatsW, &S::TeamStatsS},
    {"Lineup", &S::LineupH, &S::LineupW, &S::LineupS},
    {"League", &S::LeagueH, &S::LeagueW, &S::LeagueS},
    {"LeagueStats", &S::LeagueStatsH, &S::LeagueStatsW, &S::LeagueStatsS},
    {"Game", &S::GameH, &S::GameW, &S::GameS},
    {"GameResults", &S::GameResultsH, &S::GameResultsW, &S::GameResultsS},
    {"GameLog", &S::GameLogH, &S::GameLogW, &S::GameLogS},
    {"Standings", &S::StandingsH, &S::StandingsW, &S::StandingsS},
    {"TeamvsTeam", &S::TeamvsTeamH, &S::TeamvsTeamW, &S::TeamvsTeamS},
    {"BattingLeaders", &S::BattingLeadersH, &S::BattingLeadersW, &S::BattingLeadersS},
    {"PitchingLeaders", &S::PitchingLeadersH, &S::PitchingLeadersW, &S::PitchingLeadersS},
    {"Injury", &S::InjuryH, &S::InjuryW, &S::InjuryS},
    {"ChartEditor", &S::ChartEditorH, &S::ChartEditorW, &S::ChartEditorS},
    {"ScoreSheet", &S::IncludeLogosResults, &S::IncludeLogosTeamStats, &S::ScoreSheetS},
    {"BoxScore", &S::BoxScoreH, &S::BoxScoreW, &S::BoxScoreS},
};

// Joins the window's name and the column's letter: "Main" with 'H' gives "MainH". A name in the
// table must therefore match its columns exactly.
QString fieldName(const char* screen, char letter)
{
    return QString::fromLatin1(screen) + QLatin1Char(letter);
}

} // namespace

QStringList LoadScreenSettings(Program& program)
{
    auto rs = program.CommonDb->openRecordset(QStringLiteral("SELECT * FROM ScreenSettings"));
    rs.moveFirst();
    // The table's definition is built once and supplies each column's default, the stand-by for a
    // field that holds no number.
    static const TableDef table = screenSettingsTable().def;
    QStringList unreadable;
    // A value edited by hand that does not fit its field would end the start over a window's state.
    const auto number = [&](const QString& name, qint64 low, qint64 high) {
        return settingNumber(rs.field(name), table.field(name)->defaultValue.toInt64(), low, high,
            QStringLiteral("ScreenSettings.") + name, unreadable);
    };
    // The bounds are those of qint16, so the cast cannot wrap: 40000 comes back as 32767, not as a
    // negative height.
    const auto integer = [&](const QString& name) {
        return qint16(number(name, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
    };
    ScreenSettings& screens = program.screens;
    for (const auto& fields : screenFields) {
        screens.*fields.height = integer(fieldName(fields.screen, 'H'));
        screens.*fields.width = integer(fieldName(fields.screen, 'W'));
        // A state is held to 0 to 255 before it is narrowed, so -1 becomes 0 and not 255.
        screens.*fields.state = quint8(number(fieldName(fields.screen, 'S'), 0, std::numeric_limits<quint8>::max()));
    }
    // This switch belongs to no window's trio, so it is read apart from the loop, and written
    // apart in SaveScreenSettings.
    screens.CondensedBoxScore = rs.field(QStringLiteral("CondensedBoxScore")).toFlag();
    return unreadable;
}

void SaveScreenSettings(Program& program)
{
    auto rs = program.CommonDb->openTable(QStringLiteral("ScreenSettings"));
    // The row is edited in place: it must be the current one before edit(), and nothing set below
    // is kept until update().
    rs.moveFirst();
    rs.edit();
    const ScreenSettings& screens = program.screens;
    for (const auto& fields : screenFields) {
        rs.setField(fieldName(fields.screen, 'H'), screens.*fields.height);
        rs.setField(fieldName(fields.screen, 'W'), screens.*fields.width);
        rs.setField(fieldName(fields.screen, 'S'), screens.*fields.state);
    }
    // The member is a number while the column is a Yes/No, hence the comparison: any value but 0
    // is written as Yes.
    rs.setField(QStringLiteral("CondensedBoxScore"), screens.CondensedBoxScore != 0);
    rs.update();
}
