/*
 * Looks for a download on the movie page, or on the download page it links to, in a fixed order. A
 * thunder link replaces the box's content, a quick-share address is appended after a notice, and
 * otherwise the no-download notice is appended.
 */
#include "details/DownloadLinkFallback.h"

#include "platform/codepage/Codepage.h"
#include "text/AnsiText.h"
#include "web/TextBetween.h"
#include "web/WebAccess.h"

namespace cinevora {
LinkBoxWrites DownloadLinkFallback(InternetService& inet, const SiteProfile& profile,
                                   const Text& pageAddress) {
  Text page = WebAccess(inet, pageAddress);

  if (ContainsText(page, profile.downloadPageSign)) {
    const Text downloadPage =
        TextBetween(page, profile.downloadPageAnchor.left, profile.downloadPageAnchor.right);
    page = WebAccess(inet, downloadPage);
  }

  const MarkerPair& thunder = profile.thunderLink;
  if (ContainsText(page, thunder.left)) {
    // The cut leaves out the left marker, so it is put back in front to rebuild the whole link.
    const Text link = thunder.left + TextBetween(page, thunder.left, thunder.right);
    return {{false, Gbk("下载地址： ") + link}};
  }
  if (ContainsText(page, profile.quickShareSign)) {
    const Text address =
        TextBetween(page, profile.quickShareAnchor.left, profile.quickShareAnchor.right);
    return {{true, Gbk("该资源为迅雷快传,请手动负责地址在浏览器打开即可下载\r\n") + address}};
  }
  return {{true, NoDownloadNotice()}};
}

Text NoDownloadNotice() { return Gbk("没有找到下载资源地址"); }

}  // namespace cinevora
