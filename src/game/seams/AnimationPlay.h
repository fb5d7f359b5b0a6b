// What an animation reads of the play it shows: its name and codes, the fielders, the throws
// that choose a path, the side at bat, and the animation and sound settings.
#pragma once

#include "state/game/ChartSheet.h"
#include "state/game/Side.h"

#include <QString>

struct GameSounds;

struct AnimationPlay {
    QString AnimationName;
    QString ResultCode;
    QString FieldingPlayCode; // "G*" marks a ground out on which the runners advance
    ChartSheet SheetCode = ChartSheet::None; // Bunt while the bunt chart settles the play
    QString ErrorCode; // "E", "E+", "E++", "ED" or empty
    QString MgrDecisionOutcome; // "Safe", "Safe*", "SafeErr", "Err", "Out", "Out*"
    QString StealTarget; // "2", "3" or "H"
    QString PlayFielderPos; // "P", "C", "1B", ... "RF"
    QString ErrorThrowPlay; // the force play of a two-base error: "PlayAtSecond", "PlayAtHome", empty
    QString ForceThrowFielder; // who covers second on a force there: "2B", "SS" or empty
    QString BuntTypeAtThrow; // "S" sacrifice, "Z" squeeze, empty for none
    int HitPercent = 0; // the play's second percentile throw, 1..100
    int MDRunnerTargetBase = 0; // the base a manager-decision runner runs to (2, 3, 4 home); 0 none
    Side batting = Side::Visitor;
    int Outs = 0;
    bool OutRecorded = false;
    // The batting side's runners on first and second as base running has left them.
    bool SideRunnerOnFirst = false;
    bool SideRunnerOnSecond = false;

    bool BaseRunnerAnimation = false; // move the batter and runner labels
    bool GameSounds = false; // the built-in sounds
    bool UserGamePlaySounds = false; // the user's file of each event
    double GameAniSpeed2 = 1; // each step waits 0.055 times this many seconds
    const ::GameSounds* userSounds = nullptr; // the user's files; none plays nothing

    bool visitorsBatting() const { return batting == Side::Visitor; }
};
