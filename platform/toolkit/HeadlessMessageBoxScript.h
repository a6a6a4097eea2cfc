#pragma once
// How the headless toolkit answers the program's message boxes, and what it showed. A box takes
// the next queued answer; when the queue is empty the handler (if set) answers; without either
// the default answer does (initially MB_RESULT_OK for the OK styles and MB_RESULT_YES for style
// 36, the buttons Enter would press). Thread-safe; the lock is never held while the handler runs,
// so it may block or call back into the toolkit.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "text/Text.h"

namespace cinevora {

// One message box as the program showed it.
struct MessageBoxRecord {
  Text text;
  int style = 0;
  std::thread::id thread;  // the thread that called MessageBox and waited for the answer
  int answer = -1;         // -1 while the box is still waiting for its answer
};

class HeadlessMessageBoxScript {
 public:
  using Handler = std::function<int(const Text& text, int style)>;

  // Records the box, then answers it on the calling thread, which waits for the answer.
  int Show(const Text& text, int style);

  void QueueAnswers(std::initializer_list<int> answers);
  void SetHandler(Handler handler);
  void SetDefaultAnswer(int answer);
  std::vector<MessageBoxRecord> Boxes();
  // True once at least `count` boxes have been shown (answered or not); false on timeout.
  bool WaitForBoxes(std::size_t count, std::chrono::milliseconds timeout);

 private:
  int NextAnswer(const Text& text, int style);

  std::mutex mutex_;
  std::condition_variable boxShown_;
  std::deque<int> queuedAnswers_;
  Handler handler_;
  std::optional<int> defaultAnswer_;
  std::vector<MessageBoxRecord> boxes_;
};

}  // namespace cinevora
