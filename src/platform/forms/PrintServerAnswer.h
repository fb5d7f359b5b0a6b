// What the print server answered to the job Qt's print support sent last on this thread.
#pragma once

#include <QString>

// Qt hands a finished page to the print server and does not look at the answer, so a printer
// that refuses jobs, or a server that stopped, loses the page without a word. This reads the
// answer from the print server's client library: its message when the server refused or could
// not be reached, else empty (also where that library is not loaded).
QString printServerRefusal();
