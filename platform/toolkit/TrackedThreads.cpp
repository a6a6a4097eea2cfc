#include "platform/toolkit/TrackedThreads.h"

#include <condition_variable>
#include <mutex>

#include "platform/toolkit/DetachedThread.h"

namespace cinevora {

// Counts the started routines that have not returned yet. Each thread holds a reference, so the
// last decrement may safely come after this object, and the toolkit, are gone.
struct TrackedThreads::Count {
  std::mutex mutex;
  std::condition_variable allDone;
  int started = 0;
  int running = 0;
  bool failStarts = false;
};

TrackedThreads::TrackedThreads() : count_(std::make_shared<Count>()) {}

TrackedThreads::~TrackedThreads() = default;

void TrackedThreads::Start(std::function<void()> routine) {
  {
    std::lock_guard lock(count_->mutex);
    if (count_->failStarts) return;  // as a system out of threads: the routine is dropped
    ++count_->started;
    ++count_->running;
  }
  const bool started = StartDetachedThread([counter = count_, routine = std::move(routine)]() mutable {
    if (routine) routine();
    routine = nullptr;  // its captures go before anyone learns that the thread is done
    std::lock_guard lock(counter->mutex);
    if (--counter->running == 0) counter->allDone.notify_all();
  });
  if (started) return;
  std::lock_guard lock(count_->mutex);
  --count_->started;
  if (--count_->running == 0) count_->allDone.notify_all();
}

void TrackedThreads::FailStarts(bool fail) {
  std::lock_guard lock(count_->mutex);
  count_->failStarts = fail;
}

bool TrackedThreads::WaitForAll(std::chrono::milliseconds timeout) {
  std::unique_lock lock(count_->mutex);
  return count_->allDone.wait_for(lock, timeout, [&] { return count_->running == 0; });
}

int TrackedThreads::Started() {
  std::lock_guard lock(count_->mutex);
  return count_->started;
}

}  // namespace cinevora
