// Fixed chart recipes for test teams.
#include "support/ChartRecipes.h"

#include "game/state/ActiveChart.h"
#include "platform/db/Database.h"

#include <QStringList>

namespace {

struct RecipeCell {
    const char* text;
    std::uint32_t colour;
};

constexpr std::uint32_t G = ChartColour::Green, B = ChartColour::Blue, R = ChartColour::Red, Y = ChartColour::Yellow,
                        W = ChartColour::White;

// Chart numbers 10..39. About half the throws swing over to the batter; the defence's cells
// 10..15, strikeouts, outs (ground and fly outs, as generated pitcher's charts hold), walks, a hit
// batsman, a wild pitch, an error and home-run words.
constexpr RecipeCell PitcherRecipe[30]
    = {{"D", G}, {"D", G}, {"D", G}, {"D", G}, {"D", G}, {"D", G}, {"K", B}, {"H", Y}, {"G", R}, {"WP", Y}, {"BB", Y},
        {" ", B}, {"G", R}, {" ", G}, {"F", R}, {" ", G}, {" ", Y}, {"K", G}, {"G", R}, {"1+", G}, {" ", B}, {"G", R},
        {" ", G}, {" ", G}, {" ", G}, {" ", G}, {"F", R}, {" ", G}, {"HR", G}, {"E", W}};

// Hits on 85 of 216 throws, strikeouts, walks, a hit batsman, outs of every kind and an error.
constexpr RecipeCell BatterRecipe[30]
    = {{"HR", G}, {"3", G}, {"2", G}, {"DP", R}, {"1", G}, {"SF", R}, {"2", G}, {"BB", Y}, {" ", B}, {"E", W},
        {"HR", G}, {"G", R}, {"1", G}, {"F", R}, {"1+", G}, {"G", R}, {" ", B}, {"2", G}, {"FC", R}, {"H", Y}, {"K", B},
        {"F", R}, {"1", G}, {"G", R}, {"F", R}, {"1", G}, {"G", R}, {"F", W}, {"(1)", G}, {"DP", R}};

// A pitcher at the plate: mostly strikeouts and outs.
constexpr RecipeCell PitcherBattingRecipe[30]
    = {{"1", G}, {"G", R}, {"F", R}, {" ", B}, {"G", R}, {"F", R}, {" ", B}, {"G", R}, {" ", B}, {"2", G}, {" ", B},
        {"G", R}, {"F", R}, {" ", B}, {"1", G}, {"G", R}, {" ", B}, {"DP", R}, {"F", R}, {"1", G}, {" ", B}, {"G", R},
        {" ", B}, {"F", R}, {" ", B}, {"G", R}, {"1", G}, {"F", R}, {"G", R}, {"E", W}};

void setChart(
    Database& db, const QString& table, const QString& prefix, const RecipeCell (&cells)[30], const QString& teamId)
{
    QStringList assignments;
    Params values;
    for (int k = 0; k < 30; ++k) {
        const QString field = prefix + QString::number(k + 10);
        assignments << field + " = ?" << field + "Color = ?";
        values.push_back(QString::fromLatin1(cells[k].text));
        values.push_back(qint64(cells[k].colour));
    }
    values.push_back(teamId);
    db.execute("UPDATE " + table + " SET " + assignments.join(", ") + " WHERE teamID = ?", values);
}

} // namespace

void giveLeagueAverageCharts(Database& season, const QString& teamId)
{
    setChart(season, "ZOLTBatters", "vsL", BatterRecipe, teamId);
    setChart(season, "ZOLTBatters", "vsR", BatterRecipe, teamId);
    season.execute("UPDATE ZOLTBatters SET BBRating = 30, SORating = 30 WHERE teamID = ?", {teamId});
    setChart(season, "ZOLTPitchers", "pitch", PitcherRecipe, teamId);
    setChart(season, "ZOLTPitchers", "Bat", PitcherBattingRecipe, teamId);
    season.execute("UPDATE ZOLTPitchers SET BBRating = 0, SORating = 0 WHERE teamID = ?", {teamId});
}
