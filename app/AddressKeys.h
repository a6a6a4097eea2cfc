#pragma once
// The four run-time addresses and the names each one goes by in the places it can be set: the
// command line, the environment and the settings file.

#include <array>
#include <cstddef>

#include "program/SiteAddresses.h"

namespace cinevora {

struct AddressKey {
  const char* option;       // "--site-base"
  const char* environment;  // "CINEVORA_SITE_BASE"
  const char* setting;      // "site_base", in the settings file's [addresses] group
  bool isLink;              // a link ends in a slash; a base does not
  Text SiteAddresses::*field;
};

inline constexpr std::size_t ADDRESS_KEY_COUNT = 4;

inline constexpr std::array<AddressKey, ADDRESS_KEY_COUNT> ADDRESS_KEYS{{
    {"--update-base", "CINEVORA_UPDATE_BASE", "update_base", false, &SiteAddresses::updateBase},
    {"--site-base", "CINEVORA_SITE_BASE", "site_base", false, &SiteAddresses::siteBase},
    {"--picture-base", "CINEVORA_PICTURE_BASE", "picture_base", false, &SiteAddresses::pictureBase},
    {"--promo-link-url", "CINEVORA_PROMO_LINK_URL", "promo_link_url", true,
     &SiteAddresses::promoLinkUrl},
}};

}  // namespace cinevora
