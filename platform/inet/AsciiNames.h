#pragma once
// Names of the protocol (schemes, header names, proxy-list keys) compare without regard to the
// case of their ASCII letters.

#include <strings.h>

#include <string_view>

namespace cinevora {

// Whether `a` and `b` are the same bytes but for the case of ASCII letters.
inline bool SameAsciiName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace cinevora
