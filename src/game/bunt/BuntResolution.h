// The bunt on the bases: runners, runs, hits, errors and extra outs of a settled bunt cell.
#pragma once

class GameEngine;

// Applies play.ResultCode and play.BuntPlayCode of the bunt chart's throw to the batting side for
// play.BuntType ("S" sacrifice, "Z" squeeze), rewriting the result where the bunt becomes a
// sacrifice with the batter safe ("SH" with "SHF" or "SHE"), a fielder's choice or a ground out.
// A foul with two strikes runs the two-strike bunt decision; a missed squeeze puts the runner's
// steal of home in force; a missed sacrifice is a strike; a squeeze grounded into with runners on
// first and third hands the play to the defence's decision. Then the bunt is over: BuntType,
// HumanChoice and SecondBuntAttempt are cleared (not after a two-strike foul or a missed squeeze).
void ResolveBuntPlay(GameEngine& engine);
