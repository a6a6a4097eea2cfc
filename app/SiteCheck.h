#pragma once
// The site check: which of the profile's markers still cut the site's pages, for the user whose
// catalogue comes up empty.

#include <optional>
#include <ostream>
#include <string>

#include "platform/inet/InternetService.h"
#include "program/SiteAddresses.h"
#include "program/SiteProfile.h"

namespace cinevora {

// For each category of `profile` (or only `categoryPath`, UTF-8, when given): fetches listing
// page 1, reports for each listing marker pair how many texts it cut and the first of them, then
// fetches the movie page of the first row and reports whether the poster address, the
// description and the download section were found, how many links the section holds and, when
// none, what the fallback found. Ends each category with one verdict line that names the
// markers that did not match. The report goes to `report` (UTF-8), one progress line per request
// to `progress`. Returns 0 when every category gave at least one complete row and its movie page
// a poster address and a link (or a fallback result), else 1. Any thread; blocks while the
// requests run one after another.
int CheckSite(InternetService& inet, const SiteAddresses& addresses, const SiteProfile& profile,
              const std::optional<std::string>& categoryPath, std::ostream& report,
              std::ostream& progress);

}  // namespace cinevora
