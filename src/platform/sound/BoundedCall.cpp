// A call on a thread of its own, waited for up to a time.
#include "platform/sound/BoundedCall.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

struct Completion {
    std::mutex mutex;
    std::condition_variable returned;
    bool done = false;
};

} // namespace

bool callWithin(std::function<void()> call, int waitMs)
{
    auto completion = std::make_shared<Completion>();
    std::thread([completion, call = std::move(call)] {
        call();
        const std::lock_guard lock(completion->mutex);
        completion->done = true;
        completion->returned.notify_all();
    }).detach();
    std::unique_lock lock(completion->mutex);
    return completion->returned.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return completion->done; });
}
