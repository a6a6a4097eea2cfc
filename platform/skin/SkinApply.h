#pragma once
// Showing skin colours on the application's windows, inside the skin library.

#include "platform/skin/SkinColours.h"

namespace cinevora {

// Shows `colours` as the application palette and the skin's style sheet (see SkinWidgetSheets.h),
// which repaints every open window and applies to every later one. Does nothing when the process
// has no QApplication (or the library is built without Qt). Any thread: off the application's
// thread the work is queued to it and this returns at once.
void ApplySkin(const SkinColours& colours);

}  // namespace cinevora
