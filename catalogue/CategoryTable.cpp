/*
 * Builds the five category entries once, each taking the built-in profile's folder at its own
 * index, and maps an entry to a profile's folder or to a listing page's address.
 */
#include "catalogue/CategoryTable.h"

#include "platform/codepage/Codepage.h"

namespace cinevora {

const std::vector<CategoryEntry>& CategoryTable() {
  // The 1080p button's caption reads "1018P": it is what the window really shows.
  const auto& paths = BuiltInSiteProfile().categoryPaths;
  // A function-local static is built once, with the thread-safe initialisation C++ gives such
  // statics; later calls ignore paths.
  static const std::vector<CategoryEntry> table = {
      {"超级按钮_最新电影", Gbk("最新热门电影"), paths[0], Rgb(218, 84, 45), 150, 100, 0},
      {"超级按钮_BD高清", Gbk("BD高清"), paths[1], Rgb(12, 100, 233), -20, 0, 0},
      {"超级按钮_1018P", Gbk("1018P"), paths[2], Rgb(196, 0, 206), 30, 0, 0},
      {"超级按钮_720P", Gbk("720P"), paths[3], Rgb(214, 165, 1), -150, 0, 0},
      {"超级按钮_3D", Gbk("3D电影专区"), paths[4], Rgb(0, 163, 0), -80, 0, 0},
  };
  return table;
}

const MarkerPair& TitleMarkers() { return BuiltInSiteProfile().title; }
const MarkerPair& DateMarkers() { return BuiltInSiteProfile().date; }
const MarkerPair& LinkMarkers() { return BuiltInSiteProfile().link; }

Text CategoryPath(const CategoryEntry& entry, const SiteProfile& profile) {
  const std::vector<CategoryEntry>& table = CategoryTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Entries are matched by button name, so a copied entry still finds its index; the 720P entry,
    // for example, gives profile.categoryPaths[3].
    if (table[i].button == entry.button) return profile.categoryPaths[i];
  }
  return entry.path;
}

Text ListingPageAddress(const Text& siteBase, const CategoryEntry& entry, int page) {
  // Uses the entry's own path with the built-in profile, not CategoryPath's lookup.
  return ListingAddress(BuiltInSiteProfile(), siteBase, entry.path, page);
}

}  // namespace cinevora
