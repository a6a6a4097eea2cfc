#include "details/DownloadLinkFallback.h"

#include "platform/codepage/Codepage.h"
#include "text/AnsiText.h"
#include "web/TextBetween.h"
#include "web/WebAccess.h"

namespace cinevora {
namespace {

constexpr char ANCHOR_START[] = "<a target=\"_blank\" href=\"";

}  // namespace

LinkBoxWrites DownloadLinkFallback(InternetService& inet, const Text& pageAddress) {
  Text page = WebAccess(inet, pageAddress);

  // The anchor to a separate download page ends its table cell on its own line; the cut stops
  // before the anchor's text, so the address it yields keeps its ".htm".
  if (ContainsText(page, Gbk(".htm\">点击进入下载地址</a></td>\r"))) {
    const Text downloadPage = TextBetween(page, ANCHOR_START, Gbk("\">点击进入下载地址</a></td>"));
    page = WebAccess(inet, downloadPage);
  }

  if (ContainsText(page, "thunder://")) {
    return {{false, Gbk("下载地址： thunder://") + TextBetween(page, "thunder://", "\">")}};
  }
  if (ContainsText(page, Gbk("迅雷快传"))) {
    const Text address = TextBetween(page, ANCHOR_START, Gbk("\">迅雷快传</a></td>\r"));
    return {{true, Gbk("该资源为迅雷快传,请手动负责地址在浏览器打开即可下载\r\n") + address}};
  }
  return {{true, Gbk("没有找到下载资源地址")}};
}

}  // namespace cinevora
