// Running a call that may never return, for at most a given time.
#pragma once

#include <functional>

// Runs the call on a thread of its own and waits up to waitMs for it; true when it returned in
// time. A call still running is left to finish, or not, on its own: it must not use anything the
// caller may have freed by then.
bool callWithin(std::function<void()> call, int waitMs);
