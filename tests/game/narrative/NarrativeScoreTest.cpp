// The narrative of runs and the score, the end of a half-inning and of the game, and lineup
// changes. Numbers are written signed: a blank stands in the sign's place.
#include "NarrativeFixture.h"

using namespace narrativetest;

namespace {

// Only names the suite; the score, the side at bat and the lineup change are arranged by the
// helpers below.
class NarrativeScore : public NarrativeFixture { };

// The scores are those after the play, with its runs already counted. The score before it follows
// by subtraction, so runsOnPlay must fit the side at bat: 3-2 with 2 runs means that the visitors
// trailed 1-2 and have just taken the lead.
void score(Program& p, int visitors, int home, int runsOnPlay = 0)
{
    p.game.Visitor.Runs = std::int16_t(visitors);
    p.game.Home.Runs = std::int16_t(home);
    p.game.play.RunsOnPlay = std::int16_t(runsOnPlay);
}

// The fixture starts with the visitors at bat. Without this call a row's runs would be credited to
// VIS and the half-inning would be their own.
void homeBats(Program& p)
{
    p.game.HalfInning = Side::Home;
}

// Fills in all three fields the LineupChange event is told from; the position alone decides
// between pinch hitter, pinch runner, reliever and fielder.
void change(Program& p, const char* player, const char* position)
{
    p.game.pbp.LineupChangeTeam = QStringLiteral("VIS");
    p.game.pbp.LineupChangePlayer = QLatin1String(player);
    p.game.pbp.LineupChangePosition = QLatin1String(position);
}

// 62 stars between two line breaks, as expected while the charts are not shown beside the text.
// NarrativeTellingTest.cpp covers the shorter line.
const QString Separator = "\r\n" + QString(62, QLatin1Char('*')) + "\r\n";

} // namespace

// RunsScored tells the runs and then, on a new line, what they did to the score: a tie, a new lead
// or just the numbers with the leader first.
TEST_F(NarrativeScore, RunsAndTheScoreAfterThem)
{
    // The blank in texts such as "  3- 2" belongs to the number, so it comes on top of the blank
    // between the words. Taking one out as a double would break the comparison.
    const Case cases[] = {
        {"grand slam", "HomeRunRBI", 1, [](Program& p) { p.game.play.RBIOnPlay = 4; },
            "\r\nIt's a Grand Slam for Adams! "},
        {"solo home run", "HomeRunRBI", 51, [](Program& p) { p.game.play.RBIOnPlay = 1; },
            "\r\nAdams gets a solo Home Run. "},
        {"two runs take the lead", "RunsScored", 1, [](Program& p) { score(p, 3, 2, 2); },
            "\r\n 2 runs score on the play. \r\nThe VIS take the lead  3- 2. "},
        {"one run ties it", "RunsScored", 51, [](Program& p) { score(p, 2, 2, 1); },
            "\r\nThe VIS score  a run on the play. \r\nIt's all knotted up at  2- 2. "},
        {"the visitors add on", "RunsScored", 1, [](Program& p) { score(p, 5, 1, 1); },
            "\r\n 1 run scores on the play. \r\nThat makes the score VIS  5, HOM  1. "},
        {"the visitors still trail", "RunsScored", 51, [](Program& p) { score(p, 2, 5, 2); },
            "\r\nThe VIS score  2 runs on the play. \r\nThe score is now HOM  5, VIS  2. "},
        {"the home side goes ahead", "RunsScored", 51,
            [](Program& p) {
                homeBats(p);
                // Home had 2 to the visitors' 3 before these 2 runs, so 4-3 is a change of lead.
                // The home score is given first because it is now the higher.
                score(p, 3, 4, 2);
            },
            "\r\nThe HOM score  2 runs on the play. \r\nThat puts the HOM out in front  4- 3. "},
        {"a home run goes straight to the score", "RunsScored", 1,
            [](Program& p) {
                score(p, 6, 1, 4);
                // The home run's own sentence has already covered the runs, so only the score
                // follows, although 4 runs are set on the play.
                p.game.play.ResultCode = QStringLiteral("HR");
            },
            "\r\nThat makes the score VIS  6, HOM  1. "},
        {"sacrifice fly", "RunsScored", 1,
            [](Program& p) {
                score(p, 1, 3, 1);
                // The batter's sacrifice fly is added last, on a third line, after the runs and
                // the score.
                p.game.play.ResultCode = QStringLiteral("(SF)");
            },
            "\r\n 1 run scores on the play. \r\nThat makes the score HOM  3, VIS  1. \r\nAdams gets a SF on the "
            "play. "},
    };
    check(cases);
}

// The middle and the end of an inning have keys of their own. WalkOff gives the home side's runs
// first and then words the ending by the play's result.
TEST_F(NarrativeScore, TheEndOfAHalfInningAndOfTheGame)
{
    const Case cases[] = {
        {"middle of the first, tied", "EndOfInningMiddle", 1, [](Program&) {},
            "\r\nIt's the middle of the  1st. The score is tied  0- 0. "},
        {"middle of the second, home ahead", "EndOfInningMiddle", 51,
            [](Program& p) {
                // An inning other than the first, to check the ending of the ordinal: 1 gives
                // "1st", 2 gives "2nd" and 3, in the row below, "3rd".
                p.game.Inning = 2;
                score(p, 1, 4);
            },
            "\r\nIt's the middle of the  2nd. The HOM lead by a score of  4 -  1. "},
        {"end of the third", "EndOfInning", 1,
            [](Program& p) {
                p.game.Inning = 3;
                homeBats(p);
                score(p, 3, 2);
            },
            "\r\nIt's the end of the  3rd. The score is VIS  3, HOM  2. "},
        {"through the first", "EndOfInning", 51, [](Program& p) { homeBats(p); },
            "\r\nWe've played through  1 Inning. It's all knotted up at  0- 0. "},
        {"end of the twenty-first", "EndOfInning", 1,
            [](Program& p) {
                p.game.Inning = 21;
                homeBats(p);
                score(p, 6, 6);
            },
            "\r\nIt's the end of the  21th. The score is tied  6- 6. "},
        {"walk-off single", "WalkOff", 1,
            [](Program& p) {
                homeBats(p);
                score(p, 4, 5, 1);
                // The result is matched with its brackets, "(1)", and told as a base hit. The
                // batter is Jones, since the home side is up.
                p.game.play.ResultCode = QStringLiteral("(1)");
            },
            "\r\nThe HOM win the game  5- 4 on a base hit from Jones!"},
        {"walk-off double", "WalkOff", 1,
            [](Program& p) {
                homeBats(p);
                score(p, 4, 6, 2);
                // The star after the 2 doesn't hide the double: "2*" is still an extra base hit.
                p.game.play.ResultCode = QStringLiteral("2*");
            },
            "\r\nThe HOM win the game  6- 4 on a extra base hit from Jones!"},
        {"walk-off home run", "WalkOff", 1,
            [](Program& p) {
                homeBats(p);
                score(p, 0, 1, 1);
                p.game.play.ResultCode = QStringLiteral("HR");
            },
            "\r\nThe HOM win the game  1- 0 on a Home Run from Jones!"},
        {"a bunt single is told as the play", "WalkOff", 1,
            [](Program& p) {
                homeBats(p);
                score(p, 2, 3, 1);
                p.game.play.ResultCode = QStringLiteral("1");
                // The bunt's sheet is what sets this row apart from a clean single: the result is
                // "1", but the ending is told as "that play", without Jones.
                p.game.play.SheetCode = ChartSheet::Bunt;
            },
            "\r\nThe HOM win the game  3- 2 on that play!"},
        {"a walk after a single is not told as a hit", "WalkOff", 1,
            [](Program& p) {
                homeBats(p);
                score(p, 2, 3, 1);
                // A stale single is left here on purpose while the result is a walk. If the ending
                // were chosen by this field, the text would credit Jones with a base hit.
                p.game.play.FieldingPlayCode = QStringLiteral("1"); // the last play handed to the fielders
                p.game.play.ResultCode = QStringLiteral("BB");
            },
            "\r\nThe HOM win the game  3- 2 on that play!"},
    };
    check(cases);
}

// Each change begins with the separator, which keeps it apart from the play before it. The new
// man's whole name is printed, and the throw only decides whether the team or the player comes
// first.
TEST_F(NarrativeScore, LineupChangesStandApart)
{
    const Case cases[] = {
        {"pinch hitter", "LineupChange", 1, [](Program& p) { change(p, "Sam Hill", "PH"); },
            Separator + "The VIS have brought in Sam Hill to pinch hit. "},
        {"pinch runner", "LineupChange", 51, [](Program& p) { change(p, "Sam Hill", "PR"); },
            Separator + "Sam Hill is entering the game as a pinch runner for the VIS. "},
        {"reliever", "LineupChange", 51, [](Program& p) { change(p, "Sam Hill", "P"); },
            Separator + "Sam Hill is entering the game as reliever for the VIS. "},
        {"fielder", "LineupChange", 1, [](Program& p) { change(p, "Sam Hill", "SS"); },
            Separator + "The VIS have brought in Sam Hill and he is going to play SS. "},
    };
    check(cases);
}
