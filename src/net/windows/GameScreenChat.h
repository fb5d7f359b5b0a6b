// The game screen's "Opponent Actions" in an internet game: the opponent's notices, newest on
// top, fed from the game's link to the other copy.
#pragma once

class InternetChat;
class InternetPlay;
class frmGame;

// Shows each notice the link hands on in the screen's txtChatMsg; a notice that makes this copy
// wait disables the play controls and the control button until the game decides them again.
// Every notice enables the screen and shows it.
void plugGameScreenChat(frmGame& screen, InternetPlay& play, InternetChat& chat);
