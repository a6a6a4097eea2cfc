/*
 * Strips a description by running a fixed table of exact replacements over it in turn, each pass
 * working on the previous result. The profile rows that name the site get their placeholders
 * filled from the addresses before they are searched for.
 */
#include "details/DescriptionMarkup.h"

#include <utility>

#include "platform/codepage/Codepage.h"
#include "text/AnsiText.h"

namespace cinevora {

Text StripDescriptionMarkup(Text description, const SiteAddresses& addresses,
                            const SiteProfile& profile) {
  // Fills site_base, picture_base and promo_link_url in a profile row, so the searched text
  // carries the program's real addresses rather than the placeholders.
  const auto named = [&addresses](const Text& row) {
    return FillPlaceholders(row, {{"site_base", addresses.siteBase},
                                  {"picture_base", addresses.pictureBase},
                                  {"promo_link_url", addresses.promoLinkUrl}});
  };
  // The order matters: "<br />" must give its CR to the line end before the paragraph tags go.
  const std::pair<Text, Text> replacements[] = {
      {"<br />\r", "\r\n"},
      {named(profile.promoAnchor), ""},
      {"<p>", ""},
      {Gbk("影片截图"), ""},
      {"</p>", ""},
      {"&hellip;", ""},
      {"&nbsp;", ""},
      {"</a>", ""},
      {Gbk("下载地址"), ""},
      {"&middot;", ""},
      {named(profile.siteAnchor), ""},
      {named(profile.picturePrefix), ""},
  };
  for (const auto& [searched, replacement] : replacements)
    description = ReplaceAll(description, searched, replacement);
  return description;
}

}  // namespace cinevora
