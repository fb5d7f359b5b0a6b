/*
 * Prepares descriptors 0 to 2 and the handling of SIGPIPE for the whole process, through two calls
 * that share no state.
 */
#include "platform/sys/StandardStreams.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

void noticeNothing(int) { }

} // namespace

void holdClosedStandardStreams()
{
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // Only EBADF means closed; an open descriptor is left untouched.
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() gives the lowest free number, the one just found closed.
        const int held = open("/dev/null", descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        // A descriptor that landed on another number is given back, not leaked.
        if (held != -1 && held != descriptor)
            close(held);
    }
}

void outliveLostReaders()
{
    struct sigaction current = {};
    if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
        return;
    struct sigaction caught = {};
    caught.sa_handler = noticeNothing;
    // System calls the signal interrupts resume where they can.
    caught.sa_flags = SA_RESTART;
    sigemptyset(&caught.sa_mask);
    sigaction(SIGPIPE, &caught, nullptr);
}
