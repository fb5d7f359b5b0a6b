// The program's entry: one Program, its main window, the event loop.
#include "app/ProgramRun.h"
#include "platform/sys/StandardStreams.h"
#include "transfer/lahman/AccessConversion.h"

#include <QString>

#include <cstring>

int main(int argc, char** argv)
{
    holdClosedStandardStreams();
    // Re-run as the reader of an Access file: no window, no event loop (see AccessConversion.h).
    if (argc == 4 && std::strcmp(argv[1], accessConversionArgument) == 0)
        return runAccessConversion(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    return runProgram(argc, argv);
}
