// Telling the user, through the program's message boxes, what a season's journal could not write,
// with the choice to discard its damaged entries.
#pragma once

struct Program;
class Database;
struct UnwrittenJournal;

// Nothing when nothing is left. Otherwise the message (UnwrittenJournal::text), and where entries
// are damaged the question whether to discard them, No the default; Yes discards them
// (DiscardDamagedJournalEntries) and tells what is still left, if anything. Answers whether the
// season may play and post now.
[[nodiscard]] bool TellUnwrittenJournal(Program& program, Database& season, const UnwrittenJournal& left);
