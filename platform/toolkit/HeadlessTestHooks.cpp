// HeadlessToolkit: the test's side (the user's events, the message-box script, the records and
// the started threads).

#include "platform/toolkit/HeadlessToolkit.h"

namespace cinevora {

// --- The user's side -----------------------------------------------------------------------------

std::optional<std::function<void()>> HeadlessToolkit::HandlerOf(
    std::string_view window, std::string_view control, ControlKind kind,
    std::function<void()> ControlDefinition::*handler) {
  std::lock_guard lock(mutex_);
  const Control* c = Find(window, control, {kind});
  if (c == nullptr) return std::nullopt;
  // A timer with period 0 is stopped, so Tick on it fails just as it does for a missing timer.
  if (kind == ControlKind::Timer && c->definition.timerPeriod == 0) return std::nullopt;  // stopped
  // The handler is copied out under the lock and run by Deliver after the lock is released. This
  // lets the handler call back into the toolkit without deadlocking on mutex_.
  return c->definition.*handler;
}

bool HeadlessToolkit::Deliver(const std::optional<std::function<void()>>& handler) {
  // A missing or unreachable target returns false.
  if (!handler) return false;
  // A control that exists but has no bound handler still counts as delivered and returns true.
  if (*handler) (*handler)();
  return true;
}

bool HeadlessToolkit::Click(std::string_view window, std::string_view button) {
  return Deliver(HandlerOf(window, button, ControlKind::Button, &ControlDefinition::onClick));
}

bool HeadlessToolkit::DoubleClick(std::string_view window, std::string_view list) {
  return Deliver(HandlerOf(window, list, ControlKind::ListView, &ControlDefinition::onDoubleClick));
}

bool HeadlessToolkit::Tick(std::string_view window, std::string_view timer) {
  return Deliver(HandlerOf(window, timer, ControlKind::Timer, &ControlDefinition::onTimer));
}

void HeadlessToolkit::SelectRow(std::string_view window, std::string_view list, int row) {
  ListSelect(window, list, row);
}

bool HeadlessToolkit::PressCloseKey(std::string_view window) {
  {
    std::lock_guard lock(mutex_);
    const Window* w = FindWindow(window);
    // The lock is released before CloseWindow, which takes it again itself. If another thread
    // closes the window in between, CloseWindow returns false.
    if (w == nullptr || !w->definition.closesOnEscape) return false;
  }
  return CloseWindow(window);
}

// --- Message-box script --------------------------------------------------------------------------

void HeadlessToolkit::QueueMessageBoxAnswers(std::initializer_list<int> answers) { boxes_.QueueAnswers(answers); }

void HeadlessToolkit::SetMessageBoxHandler(MessageBoxHandler handler) { boxes_.SetHandler(std::move(handler)); }

void HeadlessToolkit::SetDefaultMessageBoxAnswer(int answer) { boxes_.SetDefaultAnswer(answer); }

std::vector<MessageBoxRecord> HeadlessToolkit::MessageBoxes() { return boxes_.Boxes(); }

bool HeadlessToolkit::WaitForMessageBoxes(std::size_t count, std::chrono::milliseconds timeout) {
  return boxes_.WaitForBoxes(count, timeout);
}

// --- Records -------------------------------------------------------------------------------------

std::optional<int> HeadlessToolkit::ExitCode() { return Locked(exitCode_); }

std::optional<int> HeadlessToolkit::MessageLoopResult() { return Locked(loopResult_); }

int HeadlessToolkit::RaiseCount(std::string_view window) {
  std::lock_guard lock(mutex_);
  const Window* w = FindWindow(window);
  // raises counts only repeated loads, so a window loaded once reports 0.
  return w ? w->raises : 0;
}

int HeadlessToolkit::TimerStarts(std::string_view window, std::string_view timer) {
  std::lock_guard lock(mutex_);
  const Control* c = Find(window, timer, {ControlKind::Timer});
  return c ? c->timerStarts : 0;
}

std::vector<Text> HeadlessToolkit::OpenedUrls() { return Locked(urls_); }

std::vector<FileWriteRecord> HeadlessToolkit::FileWrites() { return Locked(writes_); }

std::vector<FontHandle> HeadlessToolkit::LiveFonts() { return Locked(liveFonts_); }

std::vector<FontHandle> HeadlessToolkit::RemovedFonts() { return Locked(removedFonts_); }

// Unlike Find, this lookup applies no kind filter, so a control of any kind can be inspected. The
// definition is returned as a copy made under the lock.
std::optional<ControlDefinition> HeadlessToolkit::ControlState(std::string_view window, std::string_view control) {
  std::lock_guard lock(mutex_);
  Window* w = FindWindow(window);
  if (w == nullptr) return std::nullopt;
  const auto it = w->controls.find(control);
  if (it == w->controls.end()) return std::nullopt;
  return it->second.definition;
}

// --- Threads -------------------------------------------------------------------------------------

bool HeadlessToolkit::WaitForThreads(std::chrono::milliseconds timeout) { return threads_.WaitForAll(timeout); }

int HeadlessToolkit::ThreadsStarted() { return threads_.Started(); }

void HeadlessToolkit::FailThreadStarts(bool fail) { threads_.FailStarts(fail); }

}  // namespace cinevora
