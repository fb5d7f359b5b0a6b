// ScreenSettings: the one row of saved window states, in the common database.
#include "data/schema/CommonSchema.h"

const std::vector<QString>& screenSettingsScreens()
{
    static const std::vector<QString> screens = {
        "Main",
        "Team",
        "TeamStats",
        "Lineup",
        "League",
        "LeagueStats",
        "Game",
        "GameResults",
        "GameLog",
        "Standings",
        "TeamvsTeam",
        "BattingLeaders",
        "PitchingLeaders",
        "Injury",
        "ChartEditor",
        "ScoreSheet",
        "BoxScore",
    };
    return screens;
}

TableSchema screenSettingsTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("ScreenSettings");
    for (const auto& screen : screenSettingsScreens()) {
        // The score sheet's height and width hold the two include-team-logo switches.
        const int logos = screen == QLatin1String("ScoreSheet") ? 1 : 0;
        table.def.fields.push_back(integerField(screen + QLatin1Char('H'), logos));
        table.def.fields.push_back(integerField(screen + QLatin1Char('W'), logos));
        table.def.fields.push_back(byteField(screen + QLatin1Char('S'), 0));
    }
    table.def.fields.push_back(yesNoField("CondensedBoxScore", false));
    table.rows = {SeedRow{}};
    return table;
}
