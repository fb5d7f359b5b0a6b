// The internet guest's question about 1-click results when its setting and the host's differ.
#pragma once

class Prompter;
struct Program;

// On the internet guest whose 1-click results setting differs from the host's (NetState's
// OpponentAutoClick): asks whether to follow the host for this game and sets ComputerMgrAutoClick
// by the answer. The session puts the person's own setting back when it ends. Elsewhere nothing
// is asked.
void AskOneClickResults(Program& program, Prompter& prompter);
