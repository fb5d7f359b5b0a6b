// The scripts of a result's sounds.
#include "game/sounds/ResultSound.h"

#include "game/codes/ResultCodes.h"
#include "game/sounds/BuiltInSounds.h"
#include "game/sounds/GameSoundPlayer.h"
#include "game/sounds/SoundEvents.h"

#include <QStringList>

namespace {

using namespace BuiltInSound;

// In these tables each number is the last throw of its band, so the limits rise and end at 50. A
// single sounds BallHitSolid2 on 1 to 15, BallHit2 on 16 to 25 and BaseHit on 26 to 50.
constexpr SoundBands SingleBands = {{15, BallHitSolid2}, {25, BallHit2}, {50, BaseHit}};
constexpr SoundBands DoubleBands = {{12, BallHitSolid1}, {25, BallHitSolid2}, {38, BallHitSolid3}, {50, BaseHit}};
constexpr SoundBands LongHitBands = {{20, BallHitSolid1}, {30, BallHitSolid2}, {50, BallHitSolid3}};
constexpr SoundBands HomeTeamHomeRunBands = {{30, HitCrowdCheer}, {50, BallHitSolid1}};
constexpr SoundBands GroundBallBands = {{15, BallHitSolid2}, {50, BallHit2}};
constexpr SoundBands FlyBallBands = {{18, BallHitSolid2}, {50, BallHit2}};
constexpr SoundBands DoublePlayBands = {{25, BallHitSolid2}, {50, BallHit2}};
constexpr SoundBands StrikeoutBands = {{15, Swing}, {40, Catcher1}, {50, BuntOrTip}};
constexpr SoundBands WalkBands = {{25, Catcher1}, {50, Catcher2}};
constexpr SoundBands ManagerOutBands = {{15, BaseSlide}, {50, CatchBall2}};
constexpr SoundBands StolenBaseBands = {{30, BaseSlide}, {50, CatchBall2}};
constexpr SoundBands SmallCheerBands = {{25, CheerMed}, {50, CrowdCheering}};
constexpr SoundBands OutCheerBands = {{18, CheerMed}, {39, CrowdCheering}, {50, CheeringLarge}};
constexpr SoundBands SingleRunsBands = {{15, CheerMed}, {40, CrowdCheering}, {50, CheerWithHorn}};
constexpr SoundBands DoubleRunsBands = {{10, CheerMed}, {24, CrowdCheering}, {37, CheeringLarge}, {50, CheerWithHorn}};
constexpr SoundBands LongHitRunsBands = {{16, CrowdCheering}, {34, CheeringLarge}, {50, CheerWithHorn}};
constexpr SoundBands VisitorRunsBands = {{13, Boos}, {26, CrowdDown}, {50, nullptr}};
// Silent at both ends: only throws 14 to 35 groan, 22 of the 50.
constexpr SoundBands GroanBands = {{13, nullptr}, {35, CrowdDown}, {50, nullptr}};

// Names for the last argument of hit, which says whether the score can keep the home crowd quiet.
constexpr bool HomeMustNotTrail = true;
constexpr bool WhateverTheScore = false;

// A glove's throws of 1..10 end a ground-ball or double-play script early.
constexpr int ShortScriptRoll = 10;

// Plays the sounds of one result in sequence. The helpers make the throws and pick between the
// user's file and a built-in one; run chooses which helpers are called and in what order. Changing
// the number or order of throws shifts the sounds picked afterwards from the same stream.
class Script {
public:
    // Keeps references only, so the three arguments must outlive the script.
    Script(const ResultSoundPlay& play, const GameSounds& user, GameSoundPlayer& player)
        : play_(play)
        , user_(user)
        , player_(player)
    {
    }

    // The first branch that fits wins. A manager's decision is tested before the result code, so a
    // single on which a runner is put out ("Out") sounds as the out, not as the hit. A steal error
    // comes between the safe and the out decisions.
    void run()
    {
        const QString& code = play_.ResultCode;
        const QString& decision = play_.MgrDecisionOutcome;
        const auto is = [&](std::initializer_list<TextCode> codes) { return isOneOf(code, codes); };
        if (decision == TextCode("Safe*") || decision == TextCode("Safe") || decision == TextCode("SafeErr")
            || decision == TextCode("Err")) {
            single(SoundEvent::MDSafe, BaseSlide);
            visitorsEnd();
        } else if (play_.StealError == ResultCode::Error) {
            single(SoundEvent::Error, BuntOrTip);
            visitorsEnd();
        } else if (decision == TextCode("Out*") || decision == TextCode("Out")) {
            step(SoundEvent::MDOut, ManagerOutBands);
            visitorsEnd();
            // With the user's files on, this makes its throw but plays nothing.
            homeGroan(false);
        } else if (is({ResultCode::OutfieldSinglePlus, ResultCode::SingleStar, ResultCode::SinglePlus,
                       ResultCode::OutfieldSingle, ResultCode::Single})) {
            // For singles and doubles the home crowd cheers runs only when its team is level or
            // ahead after the play; a triple's runs are cheered at any score.
            hit(SoundEvent::Single, SingleBands, SingleRunsBands, HomeMustNotTrail);
        } else if (is({ResultCode::OutfieldDouble, ResultCode::DoubleStar, ResultCode::Double})) {
            hit(SoundEvent::Double, DoubleBands, DoubleRunsBands, HomeMustNotTrail);
        } else if (code == ResultCode::Triple) {
            hit(SoundEvent::Triple, LongHitBands, LongHitRunsBands, WhateverTheScore);
        } else if (code == ResultCode::HomeRun) {
            homeRun();
        } else if (code == ResultCode::Error) {
            step(SoundEvent::Error, GroundBallBands);
            visitorsEnd();
        } else if (is({ResultCode::SacrificeFly, ResultCode::OutfieldSacrificeFly, ResultCode::Fly,
                       ResultCode::OutfieldFly})) {
            step(SoundEvent::FOSF, FlyBallBands);
            // Leaves time between the bat and the glove.
            player_.wait(1);
            step(SoundEvent::FOSFGlove, CatchBands);
            visitorsEnd();
            // Only the home side's scoring sacrifice fly is cheered: a run that makes it 3-3 is,
            // one that makes it 2-3 is not.
            if (is({ResultCode::SacrificeFly, ResultCode::OutfieldSacrificeFly}) && !visitors() && homeRunsCount())
                step(SoundEvent::RunsScored, SingleRunsBands);
        } else if (is({ResultCode::Ground, ResultCode::GroundStar, ResultCode::FieldersChoice})) {
            groundBall();
        } else if (code == ResultCode::Strikeout) {
            step(SoundEvent::SO, StrikeoutBands);
            visitorsEnd();
        } else if (code == ResultCode::Walk) {
            step(SoundEvent::BB, WalkBands);
            visitorsEnd();
        } else if (code == ResultCode::DoublePlay) {
            doublePlay();
        } else if (code == ResultCode::SacrificeHit) {
            single(SoundEvent::Bunt, BuntOrTip);
            visitorsEnd();
        } else if (code == ResultCode::StolenBase) {
            step(SoundEvent::SB, StolenBaseBands);
            visitorsEnd();
            if (!visitors()) {
                // There is no user's file for this cheer; with the user's files on the throw is
                // still made and nothing is heard.
                const int roll = player_.roll50();
                if (!play_.UserSounds)
                    playBuiltIn(bandFile(SmallCheerBands, roll));
            }
        } else if (code == ResultCode::CaughtStealing) {
            step(SoundEvent::CS, ManagerOutBands);
            if (visitors()) {
                // This cheer comes in any case; visitorsEnd adds another when an out was recorded.
                goodPlay(SmallCheerBands);
                visitorsEnd();
            } else {
                // Differs from homeGroan in that the user's files have a sound here, the visitors'
                // good-play file. GroanBands serves only as a yes or no for both sources, so
                // throws outside 14 to 35 are silent either way.
                const int roll = player_.roll50();
                if (bandFile(GroanBands, roll))
                    play_.UserSounds ? playUser(userSound(user_, Side::Visitor, SoundEvent::GoodPlay))
                                     : playBuiltIn(CrowdDown);
            }
        } else if (code == ResultCode::PickedOff) {
            step(SoundEvent::PK, CatchBands);
            visitorsEnd();
            // The built-in groan can follow here even when the user's files are on.
            homeGroan(true);
        } else {
            // A result with no script of its own still gets the home crowd's reaction to an out by
            // the visitors.
            visitorsEnd();
        }
    }

private:
    bool visitors() const { return play_.batting == Side::Visitor; }
    // Runs scored on the play, and the home team not behind after it.
    bool homeRunsCount() const { return play_.RunsOnPlay >= 1 && play_.HomeRuns >= play_.VisitorRuns; }

    void playBuiltIn(const char* file)
    {
        // A band of silence leaves played_ at the file before.
        if (!file)
            return;
        played_ = QLatin1String(file);
        player_.playFile(played_);
    }
    void playUser(const QString& file)
    {
        played_ = file;
        player_.playFile(file);
    }
    // A step of one built-in file: no throw.
    void single(SoundEvent event, const char* file)
    {
        if (play_.UserSounds)
            playUser(userSound(user_, play_.batting, event));
        else
            playBuiltIn(file);
    }
    // A step of bands: a throw, then the user's file of the event or the band's file.
    int step(SoundEvent event, SoundBands bands)
    {
        // The throw is made even when the user's file makes it unnecessary, so both settings use
        // up the stream alike. It is returned because the ground-ball and double-play scripts
        // decide on it again.
        const int roll = player_.roll50();
        if (play_.UserSounds)
            playUser(userSound(user_, play_.batting, event));
        else
            playBuiltIn(bandFile(bands, roll));
        return roll;
    }
    // The home crowd's cheer: the fielding side's good-play file, or a band.
    void goodPlay(SoundBands bands)
    {
        const int roll = player_.roll50();
        // The file is always the home side's, since this is called only while the visitors bat.
        if (play_.UserSounds)
            playUser(userSound(user_, Side::Home, SoundEvent::GoodPlay));
        else
            playBuiltIn(bandFile(bands, roll));
    }
    // The home crowd's reaction to the visitors' out, and to a double play.
    void visitorsEnd()
    {
        // Does nothing when the home team bats, so the branches can call it without testing the
        // side. A visitors' double play with an out recorded draws two cheers, one from each test
        // below.
        if (!visitors())
            return;
        if (play_.OutRecorded)
            goodPlay(OutCheerBands);
        if (play_.ResultCode == ResultCode::DoublePlay)
            goodPlay(SmallCheerBands);
    }
    // The home crowd groans at a home runner put out; with `evenWithUserSounds` also when the
    // user's files are in use.
    void homeGroan(bool evenWithUserSounds)
    {
        if (visitors())
            return;
        // Thrown before the test of the user's files, so the stream moves on even when no groan is
        // allowed.
        const int roll = player_.roll50();
        if (!play_.UserSounds || evenWithUserSounds)
            playBuiltIn(bandFile(GroanBands, roll));
    }
    void hit(SoundEvent event, SoundBands hitBands, SoundBands runsBands, bool homeMustNotTrail)
    {
        step(event, hitBands);
        if (visitors()) {
            visitorRuns();
            visitorsEnd();
            return;
        }
        // With one run in on a single, 4-5 from the home side's view stays quiet and 5-5 is
        // cheered. A triple skips the comparison.
        if (play_.RunsOnPlay >= 1 && (!homeMustNotTrail || play_.HomeRuns >= play_.VisitorRuns))
            step(SoundEvent::RunsScored, runsBands);
    }
    void visitorRuns()
    {
        // The visitors must lead after the play: a run that ties it at 3-3 draws nothing, one that
        // makes it 4-3 does.
        if (play_.RunsOnPlay >= 1 && play_.VisitorRuns > play_.HomeRuns)
            step(SoundEvent::RunsScored, VisitorRunsBands);
    }
    void homeRun()
    {
        step(SoundEvent::HR, visitors() ? LongHitBands : HomeTeamHomeRunBands);
        if (visitors()) {
            visitorRuns();
            // On throws 1 to 30 the home team's home run has already played HitCrowdCheer, and a
            // second cheer would double it. On 31 to 50 only the bat was heard, so the cheer
            // follows. A user's file normally has another name, so the runs-scored file follows
            // it.
            visitorsEnd();
        } else if (played_ != QLatin1String(HitCrowdCheer)) {
            step(SoundEvent::RunsScored, LongHitRunsBands);
        }
    }
    void groundBall()
    {
        step(SoundEvent::GOFC, GroundBallBands);
        player_.wait(0.8);
        const int glove = step(SoundEvent::GOFCGlove1, CatchBands);
        // A fielder's choice ends at the first glove, without the second catch or the crowd's
        // reaction.
        if (play_.ResultCode == ResultCode::FieldersChoice)
            return;
        // The visitors get a throw of their own, while the home side reuses the glove's. A home
        // glove throw of 8 plays CatchBall1 and ends the script; 30 plays CatchBall2 and goes on
        // to the second glove.
        const int decides = visitors() ? player_.roll50() : glove;
        // Leaving here also skips visitorsEnd, so a short ground ball by the visitors draws no
        // cheer.
        if (decides <= ShortScriptRoll)
            return;
        player_.wait(0.7);
        step(SoundEvent::GOFCGlove2, CatchBands);
        visitorsEnd();
    }
    void doublePlay()
    {
        step(SoundEvent::DP, DoublePlayBands);
        player_.wait(0.67);
        step(SoundEvent::DPGlove1, CatchBands);
        player_.wait(visitors() ? 0.67 : 0.6);
        const int pivot = step(SoundEvent::DPGlove2, CatchBands);
        // Decided as for a ground ball, but a throw of 1 to 10 drops only the third glove; the
        // crowd still reacts.
        const int decides = visitors() ? player_.roll50() : pivot;
        if (decides > ShortScriptRoll) {
            player_.wait(0.67);
            step(SoundEvent::DPGlove3, CatchBands);
        }
        visitorsEnd();
    }

    const ResultSoundPlay& play_;
    const GameSounds& user_;
    GameSoundPlayer& player_;
    // Lets homeRun tell whether the bat's sound was HitCrowdCheer.
    QString played_; // the file played last
};

} // namespace

void playResultSounds(const ResultSoundPlay& play, const GameSounds& userSounds, GameSoundPlayer& player)
{
    // The script lives only for this statement, within the lifetime of the arguments it refers to.
    Script(play, userSounds, player).run();
}
