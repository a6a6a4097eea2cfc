#pragma once
// The five categories of the movie site, in the order of MainWindow's button grid, and the
// constants of a listing-page run: how many rows a page gives and up to which page a bad page ends
// the run. The markers and page addresses come from the site profile.

#include <string>
#include <vector>

#include "platform/toolkit/WindowDefinition.h"
#include "program/SiteProfile.h"
#include "text/Text.h"

namespace cinevora {

struct CategoryEntry {
  std::string button;  // the button's control name in MainWindow (UTF-8, like every control name)
  Text caption;        // the button's caption (GBK)
  Text path;           // the built-in profile's folder of the listing pages, with both slashes
  Colour listColour;   // the movie list's colours while this category is shown
  int hue, saturation, brightness;  // the skin tint of this category
};

// The five entries, built once; safe to call from any thread.
const std::vector<CategoryEntry>& CategoryTable();

// Rows taken from each listing page, however many entries it lists.
inline constexpr int ROWS_PER_PAGE = 10;
// Listing pages per category run.
inline constexpr int LISTING_PAGES = 10;
// A page up to this number whose titles and dates disagree ends the run; later ones are skipped.
inline constexpr int LAST_ABORTING_PAGE = 3;

// The built-in profile's marker pairs of the three list columns.
const MarkerPair& TitleMarkers();  // column 0: the poster's alternative text
const MarkerPair& DateMarkers();   // column 1: the entry's date cell
const MarkerPair& LinkMarkers();   // column 2: the movie page's address

// The listing pages' folder of `entry` in `profile`: the path at the entry's place in the table
// (the entry's own path for an entry that is not in it).
Text CategoryPath(const CategoryEntry& entry, const SiteProfile& profile);

// The address of listing page `page` (1 to LISTING_PAGES) of `entry` under `siteBase` in the
// built-in profile: the category folder itself for page 1, "index_<page>.htm" inside it for the
// others.
Text ListingPageAddress(const Text& siteBase, const CategoryEntry& entry, int page);

}  // namespace cinevora
