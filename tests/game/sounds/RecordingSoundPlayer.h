// A sound player for tests: the throws come from a script, and every sound and wait is written
// down in order ("CheerMed.wav", "wait 0.8", "/music/a.mid for 20").
#pragma once

#include "game/sounds/GameSoundPlayer.h"

#include <QStringList>

#include <deque>

namespace soundtest {

class RecordingSoundPlayer : public GameSoundPlayer {
public:
    std::deque<int> rolls;
    int rollsMade = 0;
    QStringList heard;

    int roll50() override
    {
        ++rollsMade;
        if (rolls.empty())
            return 50;
        const int roll = rolls.front();
        rolls.pop_front();
        return roll;
    }
    void playFile(const QString& name) override { heard << name; }
    void playPath(const QString& path, int seconds) override
    {
        heard << QStringLiteral("%1 for %2").arg(path).arg(seconds);
    }
    void wait(double seconds) override { heard << QStringLiteral("wait %1").arg(seconds); }
};

} // namespace soundtest
