#pragma once
// What a run of the program was given: the site's addresses, the site profile and the user's
// proxy, each already chosen from the command line, the environment and the user's files.

#include "platform/inet/UserProxy.h"
#include "program/SiteAddresses.h"
#include "program/SiteProfile.h"

namespace cinevora {

struct RunChoices {
  SiteAddresses addresses;
  SiteProfile profile = BuiltInSiteProfile();
  UserProxy proxy{};
};

}  // namespace cinevora
