/*
 * Answers each message box from a queue, a handler or a default answer, and keeps a record of
 * every box shown so tests can inspect them and wait for them. Show records the box and wakes any
 * waiter before the answer is chosen, so a test can see a box that is still waiting. It then
 * writes the answer into the record once NextAnswer returns.
 */
#include "platform/toolkit/HeadlessMessageBoxScript.h"

#include "platform/toolkit/Toolkit.h"

namespace cinevora {

namespace {

int DefaultAnswerFor(int style) {
  // MB_STYLE_YES_NO_QUESTION defaults to yes, and every other style defaults to OK.
  return style == MB_STYLE_YES_NO_QUESTION ? MB_RESULT_YES : MB_RESULT_OK;
}

}  // namespace

int HeadlessMessageBoxScript::NextAnswer(const Text& text, int style) {
  Handler handler;
  {
    std::lock_guard lock(mutex_);
    if (!queuedAnswers_.empty()) {
      const int answer = queuedAnswers_.front();
      queuedAnswers_.pop_front();
      return answer;
    }
    // A default set with SetDefaultAnswer replaces the style-based default for every style.
    if (!handler_) return defaultAnswer_.value_or(DefaultAnswerFor(style));
    // The handler is copied so it can be called after the lock is released, even if SetHandler
    // replaces it meanwhile.
    handler = handler_;
  }
  return handler(text, style);  // unlocked: the handler may block or call the toolkit
}

int HeadlessMessageBoxScript::Show(const Text& text, int style) {
  std::size_t index;
  {
    std::lock_guard lock(mutex_);
    // boxes_ only grows, so this index still names this box when the answer is written back, even
    // if other threads show boxes in the meantime.
    index = boxes_.size();
    boxes_.push_back(MessageBoxRecord{text, style, std::this_thread::get_id(), -1});
  }
  boxShown_.notify_all();
  const int answer = NextAnswer(text, style);
  std::lock_guard lock(mutex_);
  boxes_[index].answer = answer;
  return answer;
}

void HeadlessMessageBoxScript::QueueAnswers(std::initializer_list<int> answers) {
  std::lock_guard lock(mutex_);
  queuedAnswers_.insert(queuedAnswers_.end(), answers.begin(), answers.end());
}

void HeadlessMessageBoxScript::SetHandler(Handler handler) {
  std::lock_guard lock(mutex_);
  handler_ = std::move(handler);
}

void HeadlessMessageBoxScript::SetDefaultAnswer(int answer) {
  std::lock_guard lock(mutex_);
  defaultAnswer_ = answer;
}

std::vector<MessageBoxRecord> HeadlessMessageBoxScript::Boxes() {
  std::lock_guard lock(mutex_);
  return boxes_;
}

bool HeadlessMessageBoxScript::WaitForBoxes(std::size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return boxShown_.wait_for(lock, timeout, [&] { return boxes_.size() >= count; });
}

}  // namespace cinevora
