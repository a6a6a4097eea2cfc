#pragma once
// The context menu of an edit box whose definition has line actions: the definition's entries for
// the line under the pointer, then the box's usual ones (copy, select all, ...), so Ctrl+C and
// the rest keep working. UI thread only.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <vector>

#include "platform/toolkit/WindowDefinition.h"

namespace cinevora {

using LineActions = std::function<std::vector<LineAction>(const Text& line)>;

// The menu offers `actions` of the line under the pointer (the block's text, that is one line of
// the box's content).
void AttachLineMenu(QPlainTextEdit& edit, LineActions actions);
// The menu offers `actions` of the whole content.
void AttachLineMenu(QLineEdit& edit, LineActions actions);

}  // namespace cinevora
