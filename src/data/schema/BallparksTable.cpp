// ZOLTBallparks: one row per ballpark: name, place, size, factors against the league, the park's
// own averages, adjustments, the effect chart, and the picture with its fourteen markers. The
// shipped parks are a neutral park and 1985 parks of real tendencies under invented names; their
// charts meet the targets that the ballpark editor works out from their factors.
#include "data/schema/ChartSeed.h"
#include "data/schema/CommonSchema.h"

#include <array>

namespace {

struct ParkSeed {
    const char* stadium;
    const char* location;
    int capacity;
    int year;
    std::array<int, 5> fences; // LF, CF, RF, left-centre gap, right-centre gap
    std::array<double, 5> factors; // hits, singles, doubles, triples, home runs
    std::array<double, 5> averages; // the same per plate appearance at the park; 0: none
    int defAdjustment;
    const char* picture;
    std::vector<ChartCellGroup> cells; // the effect chart
};

// Where the markers stand on the shipped pictures, in feet from home plate (x to the right,
// y towards centre field); the pictures draw one foot as one pixel, home plate at (368, 455) of
// a 737 x 500 picture, which the editor shows 15 twips to the pixel.
struct Marker {
    const char* name;
    int x;
    int y;
};
const Marker markers[] = {
    {"Pos1", 0, 60},
    {"Pos2", 0, -14},
    {"Pos3", 75, 95},
    {"Pos4", 35, 150},
    {"Pos5", -75, 95},
    {"Pos6", -35, 150},
    {"Pos7", -150, 260},
    {"Pos8", 0, 320},
    {"Pos9", 150, 260},
    {"PosBatterL", 14, 4},
    {"PosBatterR", -14, 4},
    {"PosRunner1B", 72, 52},
    {"PosRunner2B", 12, 122},
    {"PosRunner3B", -72, 52},
};
constexpr int HomeX = 368;
constexpr int HomeY = 455;
constexpr int TwipsPerPixel = 15;
constexpr int MarkerHalfWidth = 12; // pixels: a marker's label is placed by its top left corner
constexpr int MarkerHalfHeight = 8;

const ParkSeed parks[] = {
    // Neutral Park: targets hit 0, 1B 0, 2B 0, 3B 0, HR 0 (216ths)
    {"Neutral Park", "Anywhere, USA", 45000, 9999, {330, 400, 330, 375, 375}, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, 0,
        "NeutralPark.JPG",
        {{" ", Green,
            {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
                37, 38, 39}}}},
    // Lone Star Ballpark: targets hit 1, 1B 3, 2B 2, 3B 1, HR 2 (216ths)
    {"Lone Star Ballpark", "Arlington, Texas", 43500, 1985, {330, 400, 330, 380, 380}, {1.03, 1.02, 1.04, 1.1, 1.08},
        {0.236307913, 0.164085712, 0.0416700664, 0.00662175228, 0.0242672406}, 0, "BallparkArlington2.JPG",
        {{"1+", Green, {17}}, {"2", Green, {18}}, {"3", Green, {19}}, {"HR", Green, {29}},
            {" ", Green,
                {10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                    39}}}},
    // Monster Wall Park: targets hit 3, 1B 8, 2B 11, 3B -32, HR 1 (216ths)
    {"Monster Wall Park", "Boston, Massachusetts", 33500, 1985, {315, 390, 302, 379, 380},
        {1.06, 1.05, 1.25, 0.7, 1.05}, {0.243190668, 0.168911762, 0.0500842145, 0.00421384236, 0.0235931506}, 0,
        "MonsterWallPark.JPG",
        {{"1+", Green, {22}}, {"2", Green, {18, 31}}, {"(3)", Green, {24, 29, 34}}, {"HR", Green, {19}},
            {" ", Green,
                {10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 23, 25, 26, 27, 28, 30, 32, 33, 35, 36, 37, 38, 39}}}},
    // Launching Pad Stadium: targets hit 1, 1B -3, 2B 0, 3B -22, HR 7 (216ths)
    {"Launching Pad Stadium", "Atlanta, Georgia", 52000, 1985, {330, 402, 330, 385, 385}, {1.02, 0.98, 1, 0.85, 1.3},
        {0.234013661, 0.157650978, 0.0400673716, 0.00511680858, 0.0292105674}, 0, "LaunchingPadStadium.JPG",
        {{"(3)", Green, {16, 34}}, {"HR", Green, {19, 21}},
            {" ", Green,
                {10, 11, 12, 13, 14, 15, 17, 18, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 35, 36, 37, 38,
                    39}}}},
    // Windy Corner Park: targets hit 3, 1B 3, 2B 4, 3B 1, HR 3 (216ths)
    {"Windy Corner Park", "Chicago, Illinois", 37000, 1985, {355, 400, 353, 368, 368}, {1.05, 1.02, 1.08, 1.1, 1.15},
        {0.240896416, 0.164085712, 0.0432727613, 0.00662175228, 0.0258401173}, 0, "WindyCornerPark.JPG",
        {{"1+", Green, {17}}, {"2", Green, {16}}, {"3", Green, {19}}, {"HR", Green, {39}},
            {" ", Green,
                {10, 11, 12, 13, 14, 15, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
                    38}}}},
    // Dome Field: targets hit -3, 1B -6, 2B -15, 3B 1, HR -32 (216ths)
    {"Dome Field", "Houston, Texas", 45000, 1985, {340, 406, 340, 378, 378}, {0.93, 0.96, 0.9, 1.1, 0.7},
        {0.213365397, 0.154433611, 0.0360606344, 0.00662175228, 0.015728767}, 2, "DomeField.JPG",
        {{"(2)", Green, {33}}, {"3", Green, {19}}, {"(HR)", Green, {18, 24, 34}}, {"F", Red, {17}},
            {" ", Green,
                {10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 25, 26, 27, 28, 29, 30, 31, 32, 35, 36, 37, 38, 39}}}},
    // Bay Wind Park: targets hit -2, 1B -1, 2B -12, 3B 0, HR -22 (216ths)
    {"Bay Wind Park", "San Francisco, California", 58000, 1985, {335, 400, 335, 365, 365}, {0.96, 0.99, 0.92, 1, 0.85},
        {0.220248152, 0.159259661, 0.0368619818, 0.0060197748, 0.0190992171}, 0, "BayWindPark.JPG",
        {{"(2)", Green, {24}}, {"(HR)", Green, {16, 34}}, {"F", Red, {18}},
            {" ", Green,
                {10, 11, 12, 13, 14, 15, 17, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29, 30, 31, 32, 33, 35, 36, 37, 38,
                    39}}}},
};

} // namespace

TableSchema ballparksTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("ZOLTBallparks");
    auto& fields = table.def.fields;
    fields.push_back(counterField("parkID"));
    fields.push_back(textField("Stadium", 255, QString()));
    fields.push_back(textField("LOCATION", 255, QString()));
    fields.push_back(longField("Capacity", 0));
    fields.push_back(integerField("yearID", 0));
    for (const char* name : {"LFFence", "CFFence", "RFFence", "AlleyLF", "AlleyRF"})
        fields.push_back(plainField(name, FieldType::Integer));
    for (const char* name : {"HitRate", "SinglesRate", "DoublesRate", "TriplesRate", "HRRate"})
        fields.push_back(doubleField(name, 1));
    // A park that the program adds has no averages of its own: they read as 0.
    for (const char* name : {"HitAvg", "SinglesAvg", "DoublesAvg", "TriplesAvg", "HRAvg"})
        fields.push_back(doubleField(name, 0));
    for (const char* name : {"DefAdjustment", "PitcherTiredAdjustment", "SecondWindAdjustment"})
        fields.push_back(integerField(name, 0));
    fields.push_back(textField("ParkImageLoc", 255, QString()));
    for (const auto& marker : markers) {
        fields.push_back(longField(QStringLiteral("%1Top").arg(QLatin1String(marker.name)), 0));
        fields.push_back(longField(QStringLiteral("%1Left").arg(QLatin1String(marker.name)), 0));
    }
    for (int number = FirstChartNumber; number <= LastChartNumber; ++number) {
        fields.push_back(textField(QStringLiteral("Roll%1").arg(number), 10, QStringLiteral(" ")));
        fields.push_back(longField(QStringLiteral("Roll%1Color").arg(number), Green));
    }

    for (const auto& park : parks) {
        SeedRow row;
        auto add = [&](const QString& field, const Value& value) { row.values.emplace_back(field, value); };
        add("Stadium", park.stadium);
        add("LOCATION", park.location);
        add("Capacity", park.capacity);
        add("yearID", park.year);
        const char* fences[] = {"LFFence", "CFFence", "RFFence", "AlleyLF", "AlleyRF"};
        const char* rates[] = {"HitRate", "SinglesRate", "DoublesRate", "TriplesRate", "HRRate"};
        const char* averages[] = {"HitAvg", "SinglesAvg", "DoublesAvg", "TriplesAvg", "HRAvg"};
        for (size_t k = 0; k < 5; ++k) {
            add(fences[k], park.fences[k]);
            add(rates[k], park.factors[k]);
            add(averages[k], park.averages[k]);
        }
        add("DefAdjustment", park.defAdjustment);
        add("ParkImageLoc", park.picture);
        for (const auto& marker : markers) {
            add(QStringLiteral("%1Top").arg(QLatin1String(marker.name)),
                (HomeY - marker.y - MarkerHalfHeight) * TwipsPerPixel);
            add(QStringLiteral("%1Left").arg(QLatin1String(marker.name)),
                (HomeX + marker.x - MarkerHalfWidth) * TwipsPerPixel);
        }
        for (const auto& group : park.cells)
            for (int number : group.cellNumbers) {
                add(QStringLiteral("Roll%1").arg(number), group.text);
                add(QStringLiteral("Roll%1Color").arg(number), group.colour);
            }
        table.rows.push_back(std::move(row));
    }
    return table;
}
