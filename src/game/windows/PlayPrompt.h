// What the play controls of the game screen say and allow for the sheet in force: the caption of
// the play button, the prompt line, and which of the other play buttons may be pressed.
#pragma once

#include "state/game/Side.h"

#include <QString>

#include <optional>

struct GameSettings;
struct GameState;

inline const QString FirstPlayCaption = QStringLiteral("Roll &Dice");
inline const QString FirstBanner
    = QStringLiteral("Click Roll Dice or Press Enter for game play, click other buttons as needed.");
inline const QString AfterPressBanner
    = QStringLiteral("Click Play Result or Press ALT+R for game play, click other buttons as needed.");
inline const QString ComputerCaption = QStringLiteral("Computer &Result");
inline const QString GameOverCaption = QStringLiteral("Game Over");

// How this machine stands in the game: outside internet play it manages both sides and throws.
struct PlayStanding {
    bool internet = false;
    bool holdsControl = true;
};

struct PlayPrompt {
    std::optional<QString> caption; // the play button's, "&" before "Result"; none: unchanged
    std::optional<QString> banner; // none: unchanged
    bool manualRoll = true;
    bool intentionalWalk = false;
    bool bunt = false;
    bool steal = false;
    bool quickPlay = false;
    bool previousPlay = false;
};

// The prompt the sheet in force (play.SheetCode) sets when it is put in force.
PlayPrompt sheetPrompt(const GameState& game, const GameSettings& settings, PlayStanding standing);

// What the bases and outs allow whatever the sheet: a steal with a runner on, a bunt with a
// runner on and fewer than two outs.
bool stealPossible(const GameState& game);
bool buntPossible(const GameState& game);

// Whether the Lineup button may open the lineup window for the side the batting order shows: on
// the pitcher's chart, for a side this machine manages whose substitutions a person makes or
// whose computer's changes are shown, while this machine holds control, and not while the other
// side bats against a new pitcher of the shown side who has faced nobody.
bool lineupButtonEnabled(
    const GameState& game, Side shown, const GameSettings& settings, PlayStanding standing, bool managesShown);

// The play button's caption without its access key, as the prompt rules compare it.
QString plainCaption(const QString& caption);
