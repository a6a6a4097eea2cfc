#pragma once
// The addresses this build was configured with.

#include "program/SiteAddresses.h"

namespace cinevora {

// The CINEVORA_*_BASE cache variables of the build. Never fails.
SiteAddresses ConfiguredSiteAddresses();

}  // namespace cinevora
