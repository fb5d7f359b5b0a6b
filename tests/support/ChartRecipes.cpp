// Fixed chart recipes for test teams.
#include "support/ChartRecipes.h"

#include "platform/db/Database.h"
#include "state/game/ActiveChart.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

// Writes thirty-cell charts from constant tables into season rows that must already exist, since
// each write is an UPDATE and adds no row. A variation starts as a copy of the league-average
// table and has a few cells replaced before it is stored. The charts pass through setCells, which
// stores one chart in one statement, for a whole team or a single player depending on the key
// column. The ratings and chances beside the charts go in by statements of their own.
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

// `index` is a position in the table, 0..29, not a chart number: index 4 is chart number 14. It is
// used unchecked.
struct CellChange {
    int index;
    RecipeCell cell;
};

// These lists are tied to the order of their base table. Here chart number 14 turns from a single
// into a home run, and 32 and 35 from singles into strikeouts.
const CellChange PowerChanges[] = {{4, {"HR", G}}, {25, {"K", B}}, {22, {"K", B}}};
const CellChange ContactChanges[] = {{10, {"1", G}}, {20, {"1", G}}, {13, {"1", G}}};
// The three cells replaced are blank Green ones in PitcherRecipe; the reliever's list takes the
// first two of them.
const CellChange AceChanges[] = {{13, {"K", G}}, {15, {"G", R}}, {22, {"F", R}}};
const CellChange RelieverChanges[] = {{13, {"K", G}}, {15, {"G", R}}};

// Table and column names cannot be bound as parameters, so `table`, `prefix` and `where` are
// joined into the SQL text and must be plain identifiers.
void setCells(Database& db, const QString& table, const QString& prefix, const RecipeCell (&cells)[30],
    const QString& where, const Value& key)
{
    QStringList assignments;
    Params values;
    // With the prefix vsL, k = 0 fills vsL10 and vsL10Color, and k = 29 vsL39 and vsL39Color.
    // Values are pushed in the order of the question marks, text before colour.
    for (int k = 0; k < 30; ++k) {
        const QString field = prefix + QString::number(k + 10);
        assignments << field + " = ?" << field + "Color = ?";
        values.push_back(QString::fromLatin1(cells[k].text));
        values.push_back(qint64(cells[k].colour));
    }
    // The key is the 61st and last value, as the WHERE clause holds the last question mark.
    values.push_back(key);
    db.execute("UPDATE " + table + " SET " + assignments.join(", ") + " WHERE " + where + " = ?", values);
}

void setChart(
    Database& db, const QString& table, const QString& prefix, const RecipeCell (&cells)[30], const QString& teamId)
{
    setCells(db, table, prefix, cells, QStringLiteral("teamID"), teamId);
}

template <std::size_t N>
void changed(RecipeCell (&cells)[30], const RecipeCell (&from)[30], const CellChange (&changes)[N])
{
    std::copy(std::begin(from), std::end(from), std::begin(cells));
    for (const CellChange& change : changes)
        cells[change.index] = change.cell;
}

} // namespace

void giveBatterRecipe(Database& season, qint32 playerID, ChartRecipe recipe)
{
    RecipeCell cells[30];
    if (recipe == ChartRecipe::Power)
        changed(cells, BatterRecipe, PowerChanges);
    else if (recipe == ChartRecipe::Contact)
        changed(cells, BatterRecipe, ContactChanges);
    else
        std::copy(std::begin(BatterRecipe), std::end(BatterRecipe), std::begin(cells));
    setCells(season, "ZOLTBatters", "vsL", cells, "playerID", playerID);
    setCells(season, "ZOLTBatters", "vsR", cells, "playerID", playerID);
    // One number serves as both ratings. Ace and Reliever, which have no batter's variation, get
    // 30 and the league-average cells.
    const int walks = recipe == ChartRecipe::Contact ? 25 : recipe == ChartRecipe::Power ? 35 : 30;
    season.execute("UPDATE ZOLTBatters SET BBRating = ?, SORating = ? WHERE playerID = ?", {walks, walks, playerID});
}

void givePitcherRecipe(Database& season, qint32 playerID, ChartRecipe recipe)
{
    RecipeCell cells[30];
    double outs = 0.55;
    if (recipe == ChartRecipe::Ace) {
        changed(cells, PitcherRecipe, AceChanges);
        outs = 0.65;
    } else if (recipe == ChartRecipe::Reliever) {
        changed(cells, PitcherRecipe, RelieverChanges);
        outs = 0.6;
    } else {
        std::copy(std::begin(PitcherRecipe), std::end(PitcherRecipe), std::begin(cells));
    }
    setCells(season, "ZOLTPitchers", "pitch", cells, "playerID", playerID);
    // The other two chances follow from the first: a reliever's 0.6 gives 0.2 and 0.06.
    season.execute("UPDATE ZOLTPitchers SET OutChance = ?, SOChance = ?, HRReduceChance = ? WHERE playerID = ?",
        {outs, outs / 3, outs / 10, playerID});
}

// Overwrites the charts of the whole team, so a single player's recipe has to be given after this
// call or its cells are lost.
void giveLeagueAverageCharts(Database& season, const QString& teamId)
{
    setChart(season, "ZOLTBatters", "vsL", BatterRecipe, teamId);
    setChart(season, "ZOLTBatters", "vsR", BatterRecipe, teamId);
    season.execute("UPDATE ZOLTBatters SET BBRating = 30, SORating = 30 WHERE teamID = ?", {teamId});
    setChart(season, "ZOLTPitchers", "pitch", PitcherRecipe, teamId);
    setChart(season, "ZOLTPitchers", "Bat", PitcherBattingRecipe, teamId);
    season.execute("UPDATE ZOLTPitchers SET BBRating = 0, SORating = 0 WHERE teamID = ?", {teamId});
}
