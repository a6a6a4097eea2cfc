#include "program/SiteProfile.h"

#include <string>
#include <string_view>

#include "platform/codepage/Codepage.h"

namespace cinevora {
namespace {

Text Blanks(int count) { return Text(static_cast<std::size_t>(count), ' '); }

SiteProfile MakeBuiltInProfile() {
  SiteProfile p;
  // The 1080p folder is spelt "/1080p/" while its button reads "1018P", and the 720p folder has
  // a capital P: both are what the site really uses.
  p.categoryPaths = {"/ys/", "/bd/", "/1080p/", "/720P/", "/3d/"};
  p.firstPage = "{site_base}{category}";
  p.otherPages = "{site_base}{category}index_{page}.htm";

  // The listing markup is cut by its exact indentation: the blank runs tell the date table
  // (26/28/30 blanks) from the link table (23/26/28 blanks) that surround each entry.
  p.title = {".jpg\" alt=\"", "\" width=\"120\" height=\"150\" border=\"0\" "};
  p.date = {Blanks(26) + "<tbody>\r\n" + Blanks(28) + "<tr>\r\n" + Blanks(30) + "<td>",
            "</td>\r\n" + Blanks(28) + "</tr>\r\n" + Blanks(26) + "</tbody>\r\n" + Blanks(24) +
                "</table></td>"};
  p.link = {Blanks(23) + "<tbody>\r\n" + Blanks(26) + "<tr>\r\n" + Blanks(28) + "<td><a href=\"",
            "\" target=\"_blank\"><img src=\""};

  // The poster is the picture right behind the page's advertising script; the description starts
  // at the same picture tag and runs to the first ".jpg" picture that ends a paragraph line.
  p.poster = {"</script></div><p><img alt=\"\" src=\"", "\" /></p>\r"};
  p.description = {"<p><img alt=\"\" src=\"", ".jpg\" /></p>\r"};
  p.promoAnchor = "<a target=\"_blank\" href=\"{promo_link_url}\">{promo_link_url}";
  p.siteAnchor = Gbk("<A href=\"{site_base}\" target=_blank>电影下载</A>");
  p.picturePrefix = "<img alt=\"\" src=\"{picture_base}/tupian/";

  p.downloadSection = {Gbk("【下载地址】"), Gbk("下载帮助")};
  p.downloadLink = {"<a href=\"", "\">"};
  // The anchor to a separate download page ends its table cell on its own line; the cut stops
  // before the anchor's text, so the address it yields keeps its ".htm".
  p.downloadPageSign = Gbk(".htm\">点击进入下载地址</a></td>\r");
  p.downloadPageAnchor = {"<a target=\"_blank\" href=\"", Gbk("\">点击进入下载地址</a></td>")};
  p.thunderLink = {"thunder://", "\">"};
  p.quickShareSign = Gbk("迅雷快传");
  p.quickShareAnchor = {"<a target=\"_blank\" href=\"", Gbk("\">迅雷快传</a></td>\r")};
  return p;
}

}  // namespace

const SiteProfile& BuiltInSiteProfile() {
  static const SiteProfile profile = MakeBuiltInProfile();
  return profile;
}

Text FillPlaceholders(const Text& pattern, std::initializer_list<Placeholder> placeholders) {
  Text filled;
  std::size_t pos = 0;
  while (pos < pattern.size()) {
    const std::size_t open = pattern.find('{', pos);
    const std::size_t close = open == Text::npos ? Text::npos : pattern.find('}', open);
    if (close == Text::npos) break;
    const std::string_view name(pattern.data() + open + 1, close - open - 1);
    filled.append(pattern, pos, open - pos);
    const Placeholder* match = nullptr;
    for (const Placeholder& p : placeholders) {
      if (name == p.name) match = &p;
    }
    if (match != nullptr) {
      filled += match->value;
      pos = close + 1;
    } else {
      filled += '{';
      pos = open + 1;
    }
  }
  filled.append(pattern, pos);
  return filled;
}

Text ListingAddress(const SiteProfile& profile, const Text& siteBase, const Text& categoryPath,
                    int page) {
  const Text number = std::to_string(page);
  return FillPlaceholders(page <= 1 ? profile.firstPage : profile.otherPages,
                          {{"site_base", siteBase}, {"category", categoryPath}, {"page", number}});
}

}  // namespace cinevora
