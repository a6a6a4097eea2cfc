#pragma once
// The four base addresses the program builds its requests from.

#include "text/Text.h"

namespace cinevora {

struct SiteAddresses {
  Text updateBase{};    // update server: scheme and host
  Text siteBase{};      // movie site: scheme and host, no trailing slash
  Text pictureBase{};   // picture host: scheme, host and port, no trailing slash
  Text promoLinkUrl{};  // a promotional link ending in a slash

  bool operator==(const SiteAddresses&) const = default;
};

}  // namespace cinevora
