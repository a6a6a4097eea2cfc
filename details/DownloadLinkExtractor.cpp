/*
 * Cuts the download section out of a freshly fetched movie page, collects every link between the
 * profile's markers and numbers them into link-box lines. When no link is found, it falls back to
 * DownloadLinkFallback.
 */
#include "details/DownloadLinkExtractor.h"

#include <string>
#include <vector>

#include "details/DownloadLinkFallback.h"
#include "platform/codepage/Codepage.h"
#include "text/ExtractBetweenAll.h"
#include "web/TextBetween.h"
#include "web/WebAccess.h"

namespace cinevora {

LinkBoxWrites DownloadLinkExtractor(InternetService& inet, const SiteProfile& profile,
                                    const Text& pageAddress) {
  std::vector<Text> links;
  const Text page = WebAccess(inet, pageAddress);
  const Text section =
      TextBetween(page, profile.downloadSection.left, profile.downloadSection.right);
  ExtractBetweenAll(section, profile.downloadLink.left, profile.downloadLink.right, links);
  if (links.empty()) return DownloadLinkFallback(inet, profile, pageAddress);
  const Text label = Gbk("下载地址");
  const Text separator = Gbk("： ");
  LinkBoxWrites writes;
  for (std::size_t i = 0; i < links.size(); ++i) {
    // Every write appends; the second link, for example, gives 下载地址2： followed by the link and CR
    // LF, after the first line.
    writes.push_back({true, label + std::to_string(i + 1) + separator + links[i] + "\r\n"});
  }
  return writes;
}

}  // namespace cinevora
