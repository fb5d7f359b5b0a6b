// The end signals taken to the event loop through a pipe, the one thing a handler may safely do.
#include "platform/sys/EndSignals.h"

#include "platform/sys/SingleInstanceLock.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> AskingSignals{SIGTERM, SIGHUP, SIGINT};

int pipeRead = -1;
int pipeWrite = -1;
unsigned grace = 0;
volatile std::sig_atomic_t askedSignal = 0;

void onAskingSignal(int signal)
{
    // Asked again: the program is ended at once. Another signal has already been answered: a
    // system stopping a desktop session sends SIGHUP right behind its SIGTERM.
    if (askedSignal == signal)
        endAsSignalled(signal);
    if (askedSignal != 0)
        return;
    askedSignal = signal;
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    // A full pipe already holds a request: the program has been asked.
    [[maybe_unused]] const ssize_t written = ::write(pipeWrite, &byte, 1);
    alarm(grace);
    errno = savedErrno;
}

// The thread that should end the program did not come back to its events in time.
void onGraceOver(int)
{
    if (askedSignal != 0)
        endAsSignalled(askedSignal);
}

void handle(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

// A signal ignored when the program started stays so: run under nohup, the program outlives its
// terminal, and a shell starts a program in the background of a script with Ctrl+C ignored.
bool ignoredFromTheStart(int signal)
{
    struct sigaction current = {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

std::array<bool, AskingSignals.size()> taken{};

} // namespace

EndSignals::EndSignals(std::function<void(int signal)> asked, unsigned graceSeconds, QObject* parent)
    : QObject(parent)
    , asked_(std::move(asked))
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    pipeRead = ends[0];
    pipeWrite = ends[1];
    grace = graceSeconds;
    askedSignal = 0;
    notifier_ = new QSocketNotifier(qintptr(pipeRead), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::readSignals);
    handle(SIGALRM, onGraceOver);
    for (std::size_t i = 0; i < AskingSignals.size(); ++i) {
        taken[i] = !ignoredFromTheStart(AskingSignals[i]);
        if (taken[i])
            handle(AskingSignals[i], onAskingSignal);
    }
}

EndSignals::~EndSignals()
{
    if (!notifier_)
        return;
    for (std::size_t i = 0; i < AskingSignals.size(); ++i)
        if (taken[i])
            std::signal(AskingSignals[i], SIG_DFL);
    alarm(0);
    std::signal(SIGALRM, SIG_DFL);
    askedSignal = 0;
    ::close(pipeRead);
    ::close(pipeWrite);
    pipeRead = pipeWrite = -1;
}

void EndSignals::readSignals()
{
    unsigned char byte = 0;
    int first = 0;
    while (::read(pipeRead, &byte, 1) == 1)
        if (first == 0)
            first = byte;
    if (first != 0 && asked_)
        asked_(first);
}

// Safe in a signal handler: it calls only what a handler may call.
void endAsSignalled(int signal)
{
    alarm(0);
    giveBackHeldLocksAtOnce();
    std::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
    std::_Exit(128 + signal);
}
