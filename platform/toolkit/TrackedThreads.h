#pragma once
// The threads the headless toolkit's StartThread runs: real detached threads, started as the
// screen toolkit starts them, but counted so that a test can wait until every routine started so
// far has returned. Thread-safe.

#include <chrono>
#include <functional>
#include <memory>

namespace cinevora {

class TrackedThreads {
 public:
  TrackedThreads();
  // Threads may still be finishing when this goes: each keeps the shared count alive, so
  // destroying it after their routines returned is safe.
  ~TrackedThreads();

  // Runs `routine` on a new detached thread and counts it. While starts fail (FailStarts), or
  // when the system cannot start a thread, the routine is dropped unrun and not counted.
  void Start(std::function<void()> routine);
  // While set, Start behaves as on a system that cannot start another thread.
  void FailStarts(bool fail);
  // True once every routine started so far has returned; false on timeout.
  bool WaitForAll(std::chrono::milliseconds timeout);
  int Started();

 private:
  struct Count;  // shared with the started threads, so it outlives this if need be
  std::shared_ptr<Count> count_;
};

}  // namespace cinevora
