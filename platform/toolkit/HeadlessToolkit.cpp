/*
 * Holds the in-memory windows and the toolkit services for tests. Windows and their controls are
 * built from definitions, looked up by name and kind, and closed through their onDestroy callback.
 * The services record what they were asked to do. onCreate and onDestroy are copied under mutex_
 * and run after it is released, so they may call back into the toolkit. File writes and font
 * checks do their work outside the lock and record only the outcome under it.
 */
#include "platform/toolkit/HeadlessToolkit.h"

#include <algorithm>

#include "platform/inet/PlainDownload.h"
#include "platform/toolkit/FileReplace.h"
#include "platform/toolkit/ToolkitRules.h"

namespace cinevora {

HeadlessToolkit::HeadlessToolkit(InternetService& inet) : inet_(inet) {}

HeadlessToolkit::~HeadlessToolkit() = default;

HeadlessToolkit::Window* HeadlessToolkit::FindWindow(std::string_view window) {
  const auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

HeadlessToolkit::Control* HeadlessToolkit::Find(std::string_view window, std::string_view control,
                                                std::initializer_list<ControlKind> kinds) {
  Window* w = FindWindow(window);
  if (w == nullptr) return nullptr;
  const auto it = w->controls.find(control);
  if (it == w->controls.end()) return nullptr;
  const ControlKind kind = it->second.definition.kind;
  // A control whose kind is not in `kinds` comes back as nullptr, exactly like a missing one, so
  // callers need no separate kind check.
  return std::find(kinds.begin(), kinds.end(), kind) == kinds.end() ? nullptr : &it->second;
}

// --- Windows -------------------------------------------------------------------------------------

void HeadlessToolkit::LoadWindow(const WindowDefinition& definition) {
  std::function<void()> onCreate;
  {
    std::lock_guard lock(mutex_);
    if (Window* loaded = FindWindow(definition.name)) {
      // Loading a window name that is already loaded only counts a raise. The new definition is
      // ignored and onCreate does not run again.
      ++loaded->raises;
      return;
    }
    Window window;
    window.definition = definition;
    // Controls live in the `controls` map keyed by name. Because emplace does not overwrite, a
    // duplicate control name keeps only its first definition.
    window.definition.controls.clear();
    for (const ControlDefinition& c : definition.controls) {
      Control control;
      control.definition = c;
      control.textBackgroundColour = c.backgroundColour;
      // A negative period is stored as 0, meaning stopped. A timer defined with a positive period
      // counts as started once when the window loads.
      control.definition.timerPeriod = std::max(c.timerPeriod, 0);
      control.timerStarts = control.definition.timerPeriod > 0 ? 1 : 0;
      window.controls.emplace(c.name, std::move(control));
    }
    windows_.emplace(definition.name, std::move(window));
    // Any load clears a loop result left by an earlier close of the last window. MessageLoopResult
    // therefore holds 0 only while no window has been loaded since that close.
    loopResult_.reset();
    onCreate = definition.onCreate;
  }
  if (onCreate) onCreate();
}

bool HeadlessToolkit::IsWindowLoaded(std::string_view window) {
  std::lock_guard lock(mutex_);
  return FindWindow(window) != nullptr;
}

int HeadlessToolkit::RunMessageLoop() { return 0; }

void HeadlessToolkit::EndProgram(int exitCode) {
  std::lock_guard lock(mutex_);
  if (!exitCode_) exitCode_ = exitCode;
}

bool HeadlessToolkit::CloseWindow(std::string_view window) {
  std::function<void()> onDestroy;
  {
    std::lock_guard lock(mutex_);
    Window* w = FindWindow(window);
    if (w == nullptr || w->closing) return false;
    // Setting closing before onDestroy runs makes a nested or concurrent CloseWindow on the same
    // window return false.
    w->closing = true;  // a close from inside onDestroy must not say goodbye twice
    onDestroy = w->definition.onDestroy;
  }
  // onDestroy runs while the window is still in the table, so it can read and change its controls.
  if (onDestroy) onDestroy();
  std::lock_guard lock(mutex_);
  // The window is looked up again instead of reusing w, because onDestroy ran without the lock and
  // the map may have changed meanwhile.
  const auto it = windows_.find(window);
  if (it != windows_.end()) windows_.erase(it);
  if (windows_.empty()) loopResult_ = 0;
  return true;
}
// --- Services ------------------------------------------------------------------------------------

int HeadlessToolkit::MessageBox(const Text& text, int style) { return boxes_.Show(text, style); }

void HeadlessToolkit::StartThread(std::function<void()> routine) { threads_.Start(std::move(routine)); }

// The test thread plays the user-interface thread only while it injects events, so a worker's
// routine runs where it is called, like an event handler.
void HeadlessToolkit::RunOnUiThread(const std::function<void()>& routine) { routine(); }

bool HeadlessToolkit::WriteFile(const std::string& path,
                                const std::vector<std::span<const std::uint8_t>>& blocks) {
  // The file is written before the lock is taken, so a slow write does not block other toolkit
  // calls. The record keeps the outcome whether or not the write succeeded.
  const bool succeeded = ReplaceFileContents(path, blocks);
  std::lock_guard lock(mutex_);
  writes_.push_back(FileWriteRecord{path, succeeded});
  return succeeded;
}

void HeadlessToolkit::OpenUrl(const Text& url) {
  std::lock_guard lock(mutex_);
  urls_.push_back(url);
}

FontHandle HeadlessToolkit::AddFontFromMemory(std::span<const std::uint8_t> fontFile) {
  // Rejected bytes return 0 without using up a handle number, so the handles of accepted fonts run
  // 1, 2, 3 and so on.
  if (!LooksLikeFontFile(fontFile)) return 0;
  std::lock_guard lock(mutex_);
  liveFonts_.push_back(nextFont_);
  // The handle just added to liveFonts_ is returned before the counter moves on, so the first font
  // gets 1 and the next gets 2.
  return nextFont_++;
}

void HeadlessToolkit::RemoveFont(FontHandle handle) {
  std::lock_guard lock(mutex_);
  const auto it = std::find(liveFonts_.begin(), liveFonts_.end(), handle);
  if (it == liveFonts_.end()) return;  // 0, unknown or already removed
  liveFonts_.erase(it);
  removedFonts_.push_back(handle);
}

Bytes HeadlessToolkit::PlainDownload(const Text& url) { return cinevora::PlainDownload(inet_, url); }

}  // namespace cinevora
