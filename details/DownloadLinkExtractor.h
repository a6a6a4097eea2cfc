#pragma once
// The download links of a movie, as the writes that fill DetailsWindow's link box.

#include "details/LinkBoxWrites.h"
#include "platform/inet/InternetService.h"
#include "program/SiteProfile.h"

namespace cinevora {

// Fetches the movie page at `pageAddress` (anew: nothing is shared with the reader) and appends one
// line "下载地址<n>： <link>" CR LF per link of the page's download section (`profile`'s downloadSection
// and downloadLink markers), numbered from 1 in page order. A section without links (also a page
// that cannot be fetched) hands over to DownloadLinkFallback. Every outcome is a write to the link
// box; nothing is reported otherwise and nothing is kept between calls. Any thread; blocks while it
// downloads.
LinkBoxWrites DownloadLinkExtractor(InternetService& inet, const SiteProfile& profile,
                                    const Text& pageAddress);

}  // namespace cinevora
