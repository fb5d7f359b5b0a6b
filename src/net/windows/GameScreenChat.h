// The game screen's "Opponent Actions" in an internet game: the opponent's notices, newest on
// top, fed from the game's link to the other copy.
#pragma once

class InternetChat;
class InternetPlay;
class frmGame;
struct GameScreenLinks;

// Shows each notice the link hands on in the screen's txtChatMsg; a notice that makes this copy
// wait disables the play controls and the control button until the game decides them again.
// Every notice enables the screen and shows it.
void plugGameScreenChat(frmGame& screen, InternetPlay& play, InternetChat& chat);
// The same for the game screens made with these links: once a screen has made its engine with a
// live internet link, its notices are shown from the chat.
void plugGameScreenChat(GameScreenLinks& links, InternetChat& chat);
