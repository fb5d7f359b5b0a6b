#include "fuzz/FuzzTargetSupport.h"

#include "app/TarquelApplication.h"
#include "platform/db/FileSync.h"

#include <cstdio>
#include <cstdlib>

namespace {

TarquelApplication* application = nullptr;

} // namespace

void startFuzzApplication()
{
    if (application)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    setDatabaseFileSync(false);
    // Its own arguments: Qt takes the ones it knows out of the list it is given, and libFuzzer
    // reads its own after this has run.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    application = new TarquelApplication(argc, argv);
    // libFuzzer ends the run with exit(): the application goes first, and with it the copies the
    // entries keep and their temporary data folders.
    std::atexit([] {
        delete application;
        application = nullptr;
    });
}

void reportFaults(const char* target, const QStringList& faults)
{
    if (faults.isEmpty())
        return;
    std::fprintf(stderr, "%s: the input broke %lld properties:\n", target, static_cast<long long>(faults.size()));
    for (const QString& fault : faults)
        std::fprintf(stderr, "  %s\n", fault.toLocal8Bit().constData());
    std::abort();
}
