#pragma once
// The site profile: every text the program cuts the movie site's pages with, and the addresses
// of its listing pages. The built-in profile fits the site as the program was written for it; a
// user's profile file (read in app/) changes some of the values when the site changes its markup.

#include <array>
#include <cstddef>
#include <initializer_list>

#include "text/Text.h"

namespace cinevora {

// A left and right marker, byte-exact, blank runs and CR LF included.
struct MarkerPair {
  Text left;
  Text right;

  bool operator==(const MarkerPair&) const = default;
};

inline constexpr std::size_t CATEGORY_COUNT = 5;

// Every text is GBK. Address patterns and site-naming rows hold placeholders that are filled in
// when they are used: {site_base}, {picture_base}, {promo_link_url}, {category} and {page}.
struct SiteProfile {
  // The listing pages' folder of each category, in the order of MainWindow's button grid.
  std::array<Text, CATEGORY_COUNT> categoryPaths;
  Text firstPage;   // address of listing page 1
  Text otherPages;  // address of listing page n from 2 on; holds {page}

  MarkerPair title;  // listing: the poster's alternative text, column 0
  MarkerPair date;   // listing: the entry's date cell, column 1
  MarkerPair link;   // listing: the movie page's address, column 2

  MarkerPair poster;       // movie page: the poster's address
  MarkerPair description;  // movie page: the description
  // Markup in the description that names the site, removed from it.
  Text promoAnchor;    // the promotional anchor with its text
  Text siteAnchor;     // the site's own anchor
  Text picturePrefix;  // what stands before a still's file name

  MarkerPair downloadSection;    // the part of the movie page that lists the links
  MarkerPair downloadLink;       // one link in that section
  Text downloadPageSign;         // a movie page that links to a separate download page has this
  MarkerPair downloadPageAnchor; // ... and the separate page's address between these
  MarkerPair thunderLink;        // the first thunder link of a page, its left marker kept
  Text quickShareSign;           // a quick-share resource's page has this
  MarkerPair quickShareAnchor;   // ... and the resource's address between these

  bool operator==(const SiteProfile&) const = default;
};

// The profile of the site as the program was written for it. Built once; safe on any thread.
const SiteProfile& BuiltInSiteProfile();

// `pattern` with every {name} of the placeholders given replaced by its value; other text, an
// unknown placeholder included, stays as it is. Thread-safe.
struct Placeholder {
  const char* name;  // without braces: "site_base"
  const Text& value;
};
Text FillPlaceholders(const Text& pattern, std::initializer_list<Placeholder> placeholders);

// The address of listing page `page` (1 and up) of the category folder `categoryPath` under
// `siteBase`, after `profile`'s page patterns. Thread-safe.
Text ListingAddress(const SiteProfile& profile, const Text& siteBase, const Text& categoryPath,
                    int page);

}  // namespace cinevora
