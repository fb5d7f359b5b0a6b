// "Clear Internet Log" of the host and join windows.
#pragma once

class QWidget;
struct Program;

// Whether the internet log of the data folder exists (the button is enabled only then).
bool internetLogExists(const Program& program);

// Asks, with the log's size, and deletes the log on Yes; true when it was deleted.
[[nodiscard]] bool clearInternetLog(Program& program);
