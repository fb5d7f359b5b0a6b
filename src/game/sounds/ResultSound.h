// The sounds of a settled play when it is shown without the field animation: bat, glove, slide
// and swing, then the crowd.
#pragma once

#include "state/game/Side.h"

#include <QString>

class GameSoundPlayer;
struct GameSounds;

// What the result's sounds depend on.
struct ResultSoundPlay {
    QString ResultCode;
    QString MgrDecisionOutcome; // "Safe", "Safe*", "SafeErr", "Err", "Out", "Out*" or empty
    QString StealError; // "E" on a steal attempt that carries an error
    Side batting = Side::Visitor;
    int VisitorRuns = 0; // the score after the play
    int HomeRuns = 0;
    int RunsOnPlay = 0;
    bool OutRecorded = false;
    bool UserSounds = false; // the user's file of each event in place of the built-in choice
};

// Plays the result's script: the first rule that matches (a manager decision and a steal error
// before the result code) chooses its sounds, each picked by a throw of 1..50 or the user's file
// of its event; most scripts end, while the visitors bat, with the home crowd's reaction to an
// out.
void playResultSounds(const ResultSoundPlay& play, const GameSounds& userSounds, GameSoundPlayer& player);
