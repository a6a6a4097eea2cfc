/*
 * Computes the property rules that every toolkit shares from definitions and requested values
 * alone, with no window or toolkit state involved.
 */
#include "platform/toolkit/ToolkitRules.h"

#include <algorithm>
#include <array>

#include "platform/codepage/Codepage.h"

namespace cinevora {

// Labels, picture boxes and timers never take the focus, so they are left out; the rest keep
// definition order.
std::vector<std::string> TabOrder(const WindowDefinition& window) {
  std::vector<std::string> order;
  for (const ControlDefinition& control : window.controls) {
    if (control.kind == ControlKind::Button || control.kind == ControlKind::EditBox ||
        control.kind == ControlKind::ListView) {
      order.push_back(control.name);
    }
  }
  return order;
}

Text EffectiveFontFace(const Text& requested) {
  // The length counts CP936 bytes, not characters, so a 32-byte name falls back just as an empty
  // one does.
  if (!requested.empty() && requested.size() <= MAX_FONT_FACE_BYTES) return requested;
  return Gbk("宋体");
}

TimerChange TimerPeriodChange(int current, int requested) {
  // A negative request clamps to 0, so current 0 and requested -5 gives {false, 0}, and the
  // stopped timer is left alone.
  const int period = std::max(requested, 0);
  return TimerChange{period != current, period};
}

bool LooksLikeFontFile(std::span<const std::uint8_t> bytes) {
  // The sfnt version tags: TrueType 1.0, OpenType with CFF outlines, Apple's 'true', collections.
  static constexpr std::array<std::array<std::uint8_t, 4>, 4> kTags{{
      {0x00, 0x01, 0x00, 0x00}, {'O', 'T', 'T', 'O'}, {'t', 'r', 'u', 'e'}, {'t', 't', 'c', 'f'}}};
  // This length check also keeps the four-byte comparison below inside `bytes`.
  if (bytes.size() < 12) return false;  // shorter than the table directory's header
  return std::any_of(kTags.begin(), kTags.end(),
                     [&](const auto& tag) { return std::equal(tag.begin(), tag.end(), bytes.begin()); });
}

}  // namespace cinevora
