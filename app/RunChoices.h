#pragma once
// What a run of the program was given: the site's addresses and the site profile, each already
// chosen from the command line, the environment and the user's files.

#include "program/SiteAddresses.h"
#include "program/SiteProfile.h"

namespace cinevora {

struct RunChoices {
  SiteAddresses addresses;
  SiteProfile profile = BuiltInSiteProfile();
};

}  // namespace cinevora
