/*
 * Builds a link line's context-menu entries: copy and open for any link, plus a decoded real
 * address for thunder links. Each entry is enabled only when its address is usable.
 */
#include "details/DownloadLinkMenu.h"

#include "platform/codepage/Codepage.h"
#include "web/LinkAddress.h"

namespace cinevora {

std::vector<LineAction> DownloadLinkActions(const Text& line) {
  const Text link = LinkOfLine(line);
  const bool isLink = IsLinkAddress(link);
  LineAction copy{Gbk("复制地址"), LineAction::Kind::CopyText, link, isLink};
  if (!IsThunderLink(link)) {
    return {copy, LineAction{Gbk("打开"), LineAction::Kind::OpenUrl, link, isLink}};
  }
  const Text real = ThunderRealAddress(link);
  return {copy, LineAction{Gbk("打开"), LineAction::Kind::OpenUrl, real, !real.empty()},
          LineAction{Gbk("复制真实地址"), LineAction::Kind::CopyText, real, !real.empty()}};
}

}  // namespace cinevora
