// The standard streams as a desktop, a file manager or a script may leave them: closed, or a pipe
// whose reader has gone.
#pragma once

// A process started with standard input, output or error closed hands those numbers to the next
// files it opens, so whatever it (or Qt, SQLite, SDL) writes to standard error lands in one of
// them. Each closed one is taken by /dev/null, opened the other way round so that reads and
// writes on it still fail as on a closed descriptor. Called first thing, before anything opens.
void holdClosedStandardStreams();

// Writes to a pipe whose reader has gone fail (EPIPE) instead of ending the process by its
// signal. The signal is caught, not ignored, so programs the process starts get it as usual; one
// ignored when the process started stays ignored. For the windowed program, whose messages
// nobody may be reading; the command-line tools end by the signal as other tools do.
void outliveLostReaders();
