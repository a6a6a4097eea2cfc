#pragma once
// The writes that fill DetailsWindow's link box, made off the user-interface thread and replayed
// on it in order.

#include <vector>

#include "text/Text.h"

namespace cinevora {

struct LinkBoxWrite {
  bool append;  // true: `text` goes at the end of the content; false: it replaces the content
  Text text;
};

using LinkBoxWrites = std::vector<LinkBoxWrite>;

}  // namespace cinevora
