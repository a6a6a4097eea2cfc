#pragma once
// What assistive technology (a screen reader, through AT-SPI) is told about the program's windows
// and controls. UI thread only.

#include <QWidget>

#include "platform/toolkit/WindowDefinition.h"

namespace cinevora {

// Makes the program's top-level windows known as windows (a plain QWidget would be announced as
// a filler). Once per process; later calls do nothing.
void InstallWindowAccessibility();

// Gives `widget` the definition's accessible name and description; an empty one keeps what Qt
// derives itself (a window's title, a button's caption, a label's text).
void ApplyAccessibleTexts(QWidget& widget, const Text& name, const Text& description);

}  // namespace cinevora
