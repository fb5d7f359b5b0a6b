// The sounds of a result shown without the animation: the script each rule chooses, the
// throws that pick its files, and the crowd's reactions by side and score.
#include "RecordingSoundPlayer.h"

#include "game/sounds/ResultSound.h"
#include "state/gamedata/GameSounds.h"

#include <gtest/gtest.h>

using soundtest::RecordingSoundPlayer;

namespace {

struct ScriptCase {
    const char* code;
    Side batting;
    std::initializer_list<int> rolls;
    QStringList heard;
    bool out = false;
    int runs = 0; // on the play
    int visitorRuns = 0;
    int homeRuns = 0;
    const char* decision = "";
};

QStringList heardFor(const ScriptCase& c, const GameSounds& user = {}, bool userSounds = false)
{
    RecordingSoundPlayer player;
    player.rolls = c.rolls;
    const ResultSoundPlay play{QLatin1String(c.code), QLatin1String(c.decision), QString(), c.batting, c.visitorRuns,
        c.homeRuns, c.runs, c.out, userSounds};
    playResultSounds(play, user, player);
    return player.heard;
}

} // namespace

TEST(ResultSounds, EachResultPlaysItsScript)
{
    const Side V = Side::Visitor, H = Side::Home;
    const ScriptCase cases[] = {
        {"K", V, {15, 18}, {"Swing.wav", "CheerMed.wav"}, true},
        {"K", H, {41}, {"BuntOrTip.wav"}, true},
        {"BB", V, {26}, {"Catcher2.wav"}},
        {"1", V, {16}, {"BallHit2.wav"}},
        {"(2)", H, {39}, {"BaseHit.wav"}},
        {"3", H, {20, 35}, {"BallHitSolid1.wav", "CheerWithHorn.wav"}, false, 1, 5, 2},
        {"E", V, {16}, {"BallHit2.wav"}},
        {"F", V, {18, 34, 40}, {"BallHitSolid2.wav", "wait 1", "CatchBall3.wav", "CheeringLarge.wav"}, true},
        {"SH", V, {}, {"BuntOrTip.wav"}},
        {"SB", V, {30}, {"BaseSlide.wav"}},
        {"SB", H, {31, 26}, {"CatchBall2.wav", "Crowd cheering.wav"}},
        {"CS", V, {15, 25, 1}, {"BaseSlide.wav", "CheerMed.wav", "CheerMed.wav"}, true},
        {"CS", H, {16, 14}, {"CatchBall2.wav", "crowd down.wav"}, true},
        {"PK", H, {1, 36}, {"CatchBall1.wav"}, true},
        {"WP", V, {}, {}},
        // A fielder's choice: contact and glove, never the crowd.
        {"FC", V, {1, 50}, {"BallHitSolid2.wav", "wait 0.8", "CatchBall3.wav"}, true},
        // A ground out: the visitors' third throw, the home team's glove throw, end it early on 1..10.
        {"G", V, {16, 1, 10}, {"BallHit2.wav", "wait 0.8", "CatchBall1.wav"}, true},
        {"G", V, {16, 1, 11, 20, 1},
            {"BallHit2.wav", "wait 0.8", "CatchBall1.wav", "wait 0.7", "CatchBall2.wav", "CheerMed.wav"}, true},
        {"G", H, {16, 10}, {"BallHit2.wav", "wait 0.8", "CatchBall1.wav"}, true},
        {"G", H, {16, 11, 34}, {"BallHit2.wav", "wait 0.8", "CatchBall1.wav", "wait 0.7", "CatchBall3.wav"}, true},
        // A double play: up to four fielding sounds, then the cheer for the out and the double play.
        {"DP", V, {1, 1, 1, 11, 16, 40, 26},
            {"BallHitSolid2.wav", "wait 0.67", "CatchBall1.wav", "wait 0.67", "CatchBall1.wav", "wait 0.67",
                "CatchBall2.wav", "CheeringLarge.wav", "Crowd cheering.wav"},
            true},
        {"DP", H, {26, 1, 10}, {"BallHit2.wav", "wait 0.67", "CatchBall1.wav", "wait 0.6", "CatchBall1.wav"}, true},
        // Manager decisions come before the result code.
        {"(1)", V, {}, {"BaseSlide.wav"}, false, 0, 0, 0, "Safe*"},
        {"(1)", H, {15, 14}, {"BaseSlide.wav", "crowd down.wav"}, true, 0, 0, 0, "Out"},
    };
    for (const ScriptCase& c : cases)
        EXPECT_EQ(heardFor(c), c.heard) << c.code << " " << sideLetter(c.batting).toStdString() << " " << c.decision;
}

TEST(ResultSounds, TheCrowdReactsToRunsByTheScore)
{
    const Side V = Side::Visitor, H = Side::Home;
    const ScriptCase cases[] = {
        // A home single that ties cheers; one that leaves the home team behind does not.
        {"1", H, {1, 41}, {"BallHitSolid2.wav", "CheerWithHorn.wav"}, false, 1, 3, 3},
        {"1", H, {1, 41}, {"BallHitSolid2.wav"}, false, 1, 4, 3},
        // A visitors' single that only ties brings no boos; one that leads does.
        {"1", V, {1, 1}, {"BallHitSolid2.wav"}, false, 1, 3, 3},
        {"1", V, {1, 13}, {"BallHitSolid2.wav", "boos1.wav"}, false, 1, 4, 3},
        {"1", V, {1, 27}, {"BallHitSolid2.wav"}, false, 1, 4, 3},
        // A home run of the home team whose sound is the crowd's cheer plays nothing more.
        {"HR", H, {30}, {"hitcrowdcheer2.wav"}, false, 1, 0, 1},
        {"HR", H, {31, 17}, {"BallHitSolid1.wav", "CheeringLarge.wav"}, false, 1, 9, 1},
        {"SF", H, {1, 1, 16}, {"BallHitSolid2.wav", "wait 1", "CatchBall1.wav", "Crowd cheering.wav"}, true, 1, 2, 2},
        {"SF", V, {1, 1, 1}, {"BallHitSolid2.wav", "wait 1", "CatchBall1.wav", "CheerMed.wav"}, true, 1, 2, 2},
    };
    for (const ScriptCase& c : cases)
        EXPECT_EQ(heardFor(c), c.heard) << c.code << " " << sideLetter(c.batting).toStdString() << " " << c.runs << " "
                                        << c.visitorRuns << "-" << c.homeRuns;
}

TEST(ResultSounds, TheUsersFilesReplaceTheBuiltInChoiceButTheThrowsAreMadeAllTheSame)
{
    GameSounds user;
    user.SoundVisitorGOFC = QStringLiteral("grounder.wav");
    user.SoundVisitorGOFCGlove1 = QStringLiteral("glove.wav");
    user.SoundVisitorGOFCGlove2 = QStringLiteral("glove2.wav");
    user.SoundHomeGoodPlay = QStringLiteral("home crowd.wav");
    user.SoundHomeSingle = QStringLiteral("home single.wav");
    RecordingSoundPlayer player;
    player.rolls = {1, 1, 11, 1};
    playResultSounds({QStringLiteral("G"), {}, {}, Side::Visitor, 0, 0, 0, true, true}, user, player);
    EXPECT_EQ(player.heard,
        (QStringList{"grounder.wav", "wait 0.8", "glove.wav", "wait 0.7", "glove2.wav", "home crowd.wav"}))
        << "the good play is the fielding side's";
    EXPECT_EQ(player.rollsMade, 5);

    RecordingSoundPlayer home;
    playResultSounds({QStringLiteral("1"), {}, {}, Side::Home, 0, 0, 0, false, true}, user, home);
    EXPECT_EQ(home.heard, QStringList{"home single.wav"});
}

TEST(ResultSounds, AStealErrorSoundsAsAnError)
{
    RecordingSoundPlayer player;
    playResultSounds({QStringLiteral("SB"), {}, QStringLiteral("E"), Side::Home, 0, 0, 0, false, false}, {}, player);
    EXPECT_EQ(player.heard, QStringList{"BuntOrTip.wav"});
}
