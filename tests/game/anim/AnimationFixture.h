// A field laid out as the game screen lays out its default park, a step sink that records every
// frame, and hooks that script the sound throws and record what the animation played, for the
// tests of the play animation's routes.
#pragma once

#include "game/anim/AnimationHooks.h"
#include "game/anim/FieldMarkers.h"
#include "game/anim/PlayAnimator.h"
#include "game/seams/AnimationPlay.h"
#include "state/game/AnimationMemory.h"
#include "state/gamedata/GameSounds.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <optional>
#include <vector>

namespace animtest {

// The park picture and the default marker places, in twips of the window.
inline constexpr ParkBounds Park{3240, 120, 11055};

inline FieldMarkers defaultField()
{
    const struct {
        Marker marker;
        int top;
        int left;
    } places[] = {{Marker::Pitcher, 5210, 5230}, {Marker::Catcher, 6740, 5050}, {Marker::FirstBase, 4445, 8050},
        {Marker::SecondBase, 3920, 6655}, {Marker::ThirdBase, 4460, 2740}, {Marker::ShortStop, 3950, 4165},
        {Marker::LeftField, 3050, 1975}, {Marker::CentreField, 2495, 4780}, {Marker::RightField, 2960, 7585},
        {Marker::LeftBox, 6305, 6115}, {Marker::RightBox, 6305, 4120}, {Marker::Runner1, 4805, 7060},
        {Marker::Runner2, 4220, 5275}, {Marker::Runner3, 4985, 2980}};
    FieldMarkers field;
    field.park = Park;
    for (const auto& place : places) {
        MarkerState& m = field[place.marker];
        m.top = place.top + Park.top;
        m.left = place.left + Park.left;
        m.visible = place.marker <= Marker::RightField;
    }
    // Where the pitch leaves the ball: beside the right-handed batter, near the plate.
    field[Marker::Ball] = {field[Marker::RightBox].top, field[Marker::Catcher].left + 650, false, {}, -1};
    return field;
}

// The frames of an animation, one per step's pause.
class RecordingSteps : public StepSink {
public:
    std::vector<FieldMarkers> frames;
    std::vector<double> pauses;
    std::vector<FieldMarkers> endings; // a nested animation's first
    void wait(const FieldMarkers& field, double seconds) override
    {
        frames.push_back(field);
        pauses.push_back(seconds);
    }
    void ended(const FieldMarkers& field) override { endings.push_back(field); }
};

// Sound throws from a script (1 when it runs out); every file, crowd call and flag recorded.
class RecordingHooks : public AnimationHooks {
public:
    std::deque<int> rolls;
    int rollsMade = 0;
    QStringList played; // file names, in order; "crowd" for a crowd reaction
    std::vector<bool> crowdCalls; // whether the crowd had cheered already, per call
    int narrated = 0;
    int narratedAtFrame = -1;
    const RecordingSteps* steps = nullptr;
    bool handedBack = false;
    bool resultSound = false;

    int roll50() override
    {
        ++rollsMade;
        if (rolls.empty())
            return 1;
        const int roll = rolls.front();
        rolls.pop_front();
        return roll;
    }
    void playFile(const QString& name) override { played << name; }
    void playPath(const QString& path, int) override { played << path; }
    void wait(double) override { }
    void crowdSound(bool crowdCheered) override
    {
        crowdCalls.push_back(crowdCheered);
        played << QStringLiteral("crowd");
    }
    void narrateHomeRunSecondLine() override
    {
        ++narrated;
        if (steps)
            narratedAtFrame = int(steps->frames.size());
    }
    void infieldHitHandedBack() override { handedBack = true; }
    bool resultSoundPlayed() const override { return resultSound; }
    void setResultSoundPlayed() override { resultSound = true; }
};

// Where a marker ends: the base whose spot it stands on (1..3, 4 home), 0 between bases, -1 hidden.
class AnimationTest : public ::testing::Test {
protected:
    AnimationTest()
    {
        field = defaultField();
        hooks.steps = &steps;
        play.BaseRunnerAnimation = true;
        play.GameSounds = true;
        play.GameAniSpeed2 = 1;
        play.userSounds = &userSounds;
        setBatter(Marker::RightBox, 3);
    }

    void setBatter(Marker box, int runRating)
    {
        field[Marker::LeftBox].visible = box == Marker::LeftBox;
        field[Marker::RightBox].visible = box == Marker::RightBox;
        field[Marker::LeftBox].runRating = field[Marker::RightBox].runRating = runRating;
        field[box].caption = QStringLiteral("Batter 3");
    }
    // Runners on the bases given (1..3), each with run rating `rating`.
    void runnersOn(std::initializer_list<int> bases, int rating = 3)
    {
        for (int base : bases) {
            MarkerState& runner = field[runnerLabel(base)];
            runner.visible = true;
            runner.runRating = rating;
            runner.caption = QStringLiteral("Runner%1 %2").arg(base).arg(rating);
        }
    }
    static Marker runnerLabel(int base) { return Marker(int(Marker::Runner1) + base - 1); }
    static Marker fielderMarker(const char* position)
    {
        const char* positions[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
        for (int k = 0; k < 9; ++k)
            if (QLatin1String(position) == QLatin1String(positions[k]))
                return Marker(k);
        return Marker::Ball;
    }

    // Runs the animation of `name`; the field keeps what the tail leaves.
    void animate(const char* name)
    {
        play.AnimationName = QLatin1String(name);
        start = field;
        PlayAnimator(field, play, memory, hooks, steps).AnimatePlay();
    }

    // The field as the play left it, before the labels went back.
    const FieldMarkers& last() const { return steps.endings.front(); }
    // The spot of base 1..3 (the runner labels' places) or 4 (home, the catcher's place).
    std::pair<int, int> spot(int base) const
    {
        const MarkerState& m = base == 4 ? start[Marker::Catcher] : start[runnerLabel(base)];
        return {m.top, m.left};
    }
    // The base a marker stands on in a frame: within `near` twips of a base's spot (1..3, 4
    // home), 0 elsewhere, -1 when hidden.
    int baseOf(const FieldMarkers& frame, Marker m, int near = 200) const
    {
        const MarkerState& marker = frame[m];
        if (!marker.visible)
            return -1;
        for (int base = 1; base <= 4; ++base) {
            const auto [top, left] = spot(base);
            if (std::abs(marker.top - top) <= near && std::abs(marker.left - left) <= near)
                return base;
        }
        return 0;
    }
    int frameCount() const { return int(steps.frames.size()); }

    FieldMarkers field;
    FieldMarkers start;
    AnimationPlay play;
    AnimationMemory memory;
    RecordingHooks hooks;
    RecordingSteps steps;
    GameSounds userSounds;
};

} // namespace animtest
