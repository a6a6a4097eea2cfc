#pragma once
// What the context menu of a box of download links offers for one of its lines, so that a link
// can be copied or opened without selecting it exactly, and a thunder:// link, which nothing on
// this desktop opens, can be turned into the address it wraps.

#include <vector>

#include "platform/toolkit/WindowDefinition.h"
#include "text/Text.h"

namespace cinevora {

// For the link of `line` (CP936; see LinkOfLine): "复制地址" copies it and "打开" opens it with
// the desktop's handler; a thunder:// link is opened through its real address, and gets a third
// entry "复制真实地址" that copies that address. An entry with nothing to act on (a line that
// holds no link, a thunder link that does not decode) is there but disabled. Pure; thread-safe.
std::vector<LineAction> DownloadLinkActions(const Text& line);

}  // namespace cinevora
