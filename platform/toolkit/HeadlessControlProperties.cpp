// HeadlessToolkit: the properties of windows and controls.

#include "platform/toolkit/HeadlessToolkit.h"
#include "platform/toolkit/ToolkitRules.h"

namespace cinevora {


// --- Properties ----------------------------------------------------------------------------------

void HeadlessToolkit::SetWindowTitle(std::string_view window, const Text& title) {
  // Each property accessor here follows one pattern. It takes the toolkit mutex and looks up the
  // window or control. When the window is not loaded or the control is missing, a setter does
  // nothing and a getter returns an empty value.
  std::lock_guard lock(mutex_);
  if (Window* w = FindWindow(window)) w->definition.title = title;
}

Text HeadlessToolkit::GetWindowTitle(std::string_view window) {
  std::lock_guard lock(mutex_);
  const Window* w = FindWindow(window);
  return w ? w->definition.title : Text();
}

void HeadlessToolkit::SetCaption(std::string_view window, std::string_view control, const Text& caption) {
  std::lock_guard lock(mutex_);
  // Find also filters by kind, so a caption sent to a control whose kind is not in CAPTIONED_KINDS
  // is dropped, just like one sent to an unknown name.
  if (Control* c = Find(window, control, CAPTIONED_KINDS)) c->definition.caption = caption;
}

Text HeadlessToolkit::GetCaption(std::string_view window, std::string_view control) {
  std::lock_guard lock(mutex_);
  const Control* c = Find(window, control, CAPTIONED_KINDS);
  return c ? c->definition.caption : Text();
}

void HeadlessToolkit::SetVisible(std::string_view window, std::string_view control, bool visible) {
  std::lock_guard lock(mutex_);
  if (Control* c = Find(window, control, SHOWN_KINDS)) c->definition.visible = visible;
}

bool HeadlessToolkit::IsVisible(std::string_view window, std::string_view control) {
  std::lock_guard lock(mutex_);
  const Control* c = Find(window, control, SHOWN_KINDS);
  // A missing control, or one whose kind is not in SHOWN_KINDS, reads as hidden rather than
  // visible.
  return c != nullptr && c->definition.visible;
}

void HeadlessToolkit::SetFontFace(std::string_view window, std::string_view control, const Text& face) {
  std::lock_guard lock(mutex_);
  // The stored face is whatever EffectiveFontFace turns the request into, so GetFontFace returns
  // that result and not necessarily the face that was passed.
  if (Control* c = Find(window, control, LETTERED_KINDS)) c->definition.font.face = EffectiveFontFace(face);
}

Text HeadlessToolkit::GetFontFace(std::string_view window, std::string_view control) {
  std::lock_guard lock(mutex_);
  const Control* c = Find(window, control, LETTERED_KINDS);
  return c ? c->definition.font.face : Text();
}

void HeadlessToolkit::SetTimerPeriod(std::string_view window, std::string_view timer, int milliseconds) {
  std::lock_guard lock(mutex_);
  if (Control* c = Find(window, timer, {ControlKind::Timer})) {
    // TimerPeriodChange compares the current and requested periods and says whether anything
    // changes and which period to store. When nothing changes, both the period and the start count
    // are left alone.
    const TimerChange change = TimerPeriodChange(c->definition.timerPeriod, milliseconds);
    if (!change.changes) return;
    c->definition.timerPeriod = change.period;
    // Only a positive stored period counts as a start or restart. A period of 0 means stopped, and
    // Tick then finds no handler for the timer.
    if (change.period > 0) ++c->timerStarts;
  }
}

int HeadlessToolkit::GetTimerPeriod(std::string_view window, std::string_view timer) {
  std::lock_guard lock(mutex_);
  const Control* c = Find(window, timer, {ControlKind::Timer});
  // A missing timer and a stopped timer both read as 0.
  return c ? c->definition.timerPeriod : 0;
}

void HeadlessToolkit::SetListTextColour(std::string_view window, std::string_view list, Colour colour) {
  std::lock_guard lock(mutex_);
  if (Control* c = Find(window, list, {ControlKind::ListView})) c->definition.textColour = colour;
}

void HeadlessToolkit::SetListTextBackgroundColour(std::string_view window, std::string_view list, Colour colour) {
  std::lock_guard lock(mutex_);
  // The text background is kept on the Control beside the definition, not in it. LoadWindow seeds
  // it from the definition's backgroundColour, so until it is set it equals the list background.
  if (Control* c = Find(window, list, {ControlKind::ListView})) c->textBackgroundColour = colour;
}

void HeadlessToolkit::SetListBackgroundColour(std::string_view window, std::string_view list, Colour colour) {
  std::lock_guard lock(mutex_);
  if (Control* c = Find(window, list, {ControlKind::ListView})) c->definition.backgroundColour = colour;
}

Colour HeadlessToolkit::GetListTextColour(std::string_view window, std::string_view list) {
  std::lock_guard lock(mutex_);
  const Control* c = Find(window, list, {ControlKind::ListView});
  // Colour 0 is Rgb(0, 0, 0), black, so a missing list reads the same as a list really set to
  // black text.
  return c ? c->definition.textColour : 0;
}

Colour HeadlessToolkit::GetListTextBackgroundColour(std::string_view window, std::string_view list) {
  std::lock_guard lock(mutex_);
  const Control* c = Find(window, list, {ControlKind::ListView});
  return c ? c->textBackgroundColour : 0;
}

Colour HeadlessToolkit::GetListBackgroundColour(std::string_view window, std::string_view list) {
  std::lock_guard lock(mutex_);
  const Control* c = Find(window, list, {ControlKind::ListView});
  return c ? c->definition.backgroundColour : 0;
}

void HeadlessToolkit::SetPicture(std::string_view window, std::string_view box, const Bytes& encoded) {
  std::lock_guard lock(mutex_);
  // The encoded bytes are stored exactly as given and are not decoded or checked here.
  if (Control* c = Find(window, box, {ControlKind::PictureBox})) c->definition.picture = encoded;
}

Bytes HeadlessToolkit::GetPicture(std::string_view window, std::string_view box) {
  std::lock_guard lock(mutex_);
  const Control* c = Find(window, box, {ControlKind::PictureBox});
  return c ? c->definition.picture : Bytes();
}

void HeadlessToolkit::SetEditText(std::string_view window, std::string_view edit, const Text& content) {
  std::lock_guard lock(mutex_);
  // An edit box keeps its content in the caption field, which is where ControlState shows it.
  if (Control* c = Find(window, edit, {ControlKind::EditBox})) c->definition.caption = content;
}

void HeadlessToolkit::AppendEditText(std::string_view window, std::string_view edit, const Text& text) {
  std::lock_guard lock(mutex_);
  // Appending adds onto the stored content. For example, content "ab" followed by an append of
  // "cd" reads back as "abcd".
  if (Control* c = Find(window, edit, {ControlKind::EditBox})) c->definition.caption += text;
}

Text HeadlessToolkit::GetEditText(std::string_view window, std::string_view edit) {
  std::lock_guard lock(mutex_);
  const Control* c = Find(window, edit, {ControlKind::EditBox});
  return c ? c->definition.caption : Text();
}

}  // namespace cinevora
