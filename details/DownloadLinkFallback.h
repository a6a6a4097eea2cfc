#pragma once
// What the link box shows for a movie whose download section holds no links.

#include "details/LinkBoxWrites.h"
#include "platform/inet/InternetService.h"
#include "program/SiteProfile.h"

namespace cinevora {

// Fetches the movie page at `pageAddress` once more and, when it points to a separate download
// page, looks at that page instead (every text sought is `profile`'s). Then the link box gets the
// page's first thunder link as its whole content ("下载地址： thunder://..." without a line end), or
// else, for a "迅雷快传" resource, a notice followed by the resource's address, or else "没有找到下载资源地址"
// (also when nothing could be fetched). The presence of each text is tested with regard to case,
// the cuts ignore ASCII case. Called by DownloadLinkExtractor only. Any thread; blocks while it
// downloads.
LinkBoxWrites DownloadLinkFallback(InternetService& inet, const SiteProfile& profile,
                                   const Text& pageAddress);

// What the link box gets when the page offers no download at all: "没有找到下载资源地址".
Text NoDownloadNotice();

}  // namespace cinevora
