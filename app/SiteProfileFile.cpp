/*
 * Maps the site profile to and from a JSON document of groups of texts. The KEYS table ties each
 * "group.name" to an accessor of one SiteProfile text, and SiteProfileJson walks it to print the
 * profile. ApplySiteProfileJson checks each top-level entry through ApplyCategories or ApplyGroup,
 * writing into a copy, and commits only when all pass. ApplySiteProfileFile feeds a file's bytes
 * to it, and ChooseSiteProfile picks which file, if any, applies over the built-in profile.
 */
#include "app/SiteProfileFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "platform/codepage/Codepage.h"

namespace cinevora {
namespace {

using Json = nlohmann::ordered_json;

// One text value of the profile as the file names it: "<group>.<name>".
struct ProfileKey {
  const char* group;
  const char* name;
  // Returns a reference into the profile passed, so one table serves both reading and writing.
  Text& (*field)(SiteProfile&);
  bool needsPage = false;  // a page address pattern: it must hold {page}
};

// Lambdas without captures convert to the plain function pointer that `field` holds.
#define PROFILE_FIELD(expression) [](SiteProfile& p) -> Text& { return p.expression; }

// In the order the printed profile shows them: the listing, the movie page, its download links.
const ProfileKey KEYS[] = {
    {"listing", "first_page", PROFILE_FIELD(firstPage)},
    {"listing", "other_pages", PROFILE_FIELD(otherPages), true},
    {"listing", "title_before", PROFILE_FIELD(title.left)},
    {"listing", "title_after", PROFILE_FIELD(title.right)},
    {"listing", "date_before", PROFILE_FIELD(date.left)},
    {"listing", "date_after", PROFILE_FIELD(date.right)},
    {"listing", "link_before", PROFILE_FIELD(link.left)},
    {"listing", "link_after", PROFILE_FIELD(link.right)},
    {"movie_page", "poster_before", PROFILE_FIELD(poster.left)},
    {"movie_page", "poster_after", PROFILE_FIELD(poster.right)},
    {"movie_page", "description_before", PROFILE_FIELD(description.left)},
    {"movie_page", "description_after", PROFILE_FIELD(description.right)},
    {"movie_page", "promo_anchor", PROFILE_FIELD(promoAnchor)},
    {"movie_page", "site_anchor", PROFILE_FIELD(siteAnchor)},
    {"movie_page", "picture_prefix", PROFILE_FIELD(picturePrefix)},
    {"downloads", "section_start", PROFILE_FIELD(downloadSection.left)},
    {"downloads", "section_end", PROFILE_FIELD(downloadSection.right)},
    {"downloads", "link_before", PROFILE_FIELD(downloadLink.left)},
    {"downloads", "link_after", PROFILE_FIELD(downloadLink.right)},
    {"downloads", "download_page_sign", PROFILE_FIELD(downloadPageSign)},
    {"downloads", "download_page_before", PROFILE_FIELD(downloadPageAnchor.left)},
    {"downloads", "download_page_after", PROFILE_FIELD(downloadPageAnchor.right)},
    {"downloads", "thunder_before", PROFILE_FIELD(thunderLink.left)},
    {"downloads", "thunder_after", PROFILE_FIELD(thunderLink.right)},
    {"downloads", "quick_share_sign", PROFILE_FIELD(quickShareSign)},
    {"downloads", "quick_share_before", PROFILE_FIELD(quickShareAnchor.left)},
    {"downloads", "quick_share_after", PROFILE_FIELD(quickShareAnchor.right)},
};

#undef PROFILE_FIELD

constexpr char CATEGORIES[] = "categories";

// The group is part of the match: link_before exists in both listing and downloads.
const ProfileKey* FindKey(const std::string& group, const std::string& name) {
  for (const ProfileKey& key : KEYS) {
    if (group == key.group && name == key.name) return &key;
  }
  return nullptr;
}

bool IsGroup(const std::string& name) {
  for (const ProfileKey& key : KEYS) {
    if (name == key.group) return true;
  }
  return false;
}

// The value as GBK text in `text`; otherwise what is wrong with it.
std::string ToProfileText(const Json& value, Text& text) {
  if (!value.is_string()) return std::string("must be a text, not ") + value.type_name();
  const std::string& utf8 = value.get_ref<const std::string&>();
  // An empty text is refused, and this holds for category paths as well as markers.
  if (utf8.empty()) return "must not be empty";
  if (utf8.find('\0') != std::string::npos) return "must not contain a NUL character";
  text = Gbk(utf8);
  // The conversion substitutes "?" for what GBK cannot hold; the way back shows it.
  if (AnsiToUtf8(text) != utf8) return "holds characters that GBK cannot hold";
  return {};
}

std::string ApplyCategories(const Json& value, SiteProfile& profile) {
  const std::string prefix = std::string(CATEGORIES) + ": ";
  // The list must be complete, with exactly CATEGORY_COUNT entries, so one path cannot be changed
  // alone.
  if (!value.is_array() || value.size() != CATEGORY_COUNT) {
    return prefix + "must be a list of " + std::to_string(CATEGORY_COUNT) +
           " folder paths, in the order of the category buttons";
  }
  for (std::size_t i = 0; i < CATEGORY_COUNT; ++i) {
    // Paths before a faulty entry are already written into the profile passed, which is why the
    // caller hands in a copy.
    if (const std::string problem = ToProfileText(value[i], profile.categoryPaths[i]);
        !problem.empty()) {
      return std::string(CATEGORIES) + "[" + std::to_string(i) + "]: " + problem;
    }
  }
  return {};
}

std::string ApplyGroup(const std::string& group, const Json& values, SiteProfile& profile) {
  if (!values.is_object()) return group + ": must be an object of texts";
  // Stops at the first bad entry, in the file's own order, since ordered_json keeps that order.
  for (const auto& [name, value] : values.items()) {
    const std::string where = group + "." + name + ": ";
    const ProfileKey* key = FindKey(group, name);
    if (key == nullptr) return where + "unknown key";
    Text& field = key->field(profile);
    if (const std::string problem = ToProfileText(value, field); !problem.empty()) {
      return where + problem;
    }
    // Checked after the conversion; "{page}" is ASCII, so its GBK bytes are the same.
    if (key->needsPage && field.find("{page}") == Text::npos) {
      return where + "the page pattern must hold the page number as {page}";
    }
  }
  return {};
}

}  // namespace

std::string SiteProfileJson(const SiteProfile& profile) {
  // Copied because the KEYS accessors take a non-const profile.
  SiteProfile copy = profile;
  Json document = Json::object();
  Json& categories = document[CATEGORIES] = Json::array();
  for (const Text& path : profile.categoryPaths) categories.push_back(AnsiToUtf8(path));
  // ordered_json keeps insertion order, so the output lists categories, then listing, movie_page
  // and downloads, each with its keys in KEYS order.
  for (const ProfileKey& key : KEYS) document[key.group][key.name] = AnsiToUtf8(key.field(copy));
  return document.dump(2) + "\n";
}

std::string ApplySiteProfileJson(const std::string& json, SiteProfile& profile) {
  Json document;
  try {
    document = Json::parse(json);
  } catch (const Json::parse_error& error) {
    // The library's own text names the line and column; its "[json.exception...]" tag does not
    // help a user.
    const std::string what = error.what();
    // Keeps what follows the first "] ", the end of the library's tag; a message without one is
    // kept whole.
    const std::size_t tag = what.find("] ");
    return "not valid JSON: " + (tag == std::string::npos ? what : what.substr(tag + 2));
  }
  if (!document.is_object()) return "must be a JSON object";
  // All changes go into this copy, so any early return leaves `profile` untouched.
  SiteProfile changed = profile;
  for (const auto& [name, value] : document.items()) {
    std::string problem;
    if (name == CATEGORIES) {
      problem = ApplyCategories(value, changed);
    } else if (IsGroup(name)) {
      problem = ApplyGroup(name, value, changed);
    } else {
      problem = name + ": unknown key";
    }
    if (!problem.empty()) return problem;
  }
  profile = std::move(changed);
  return {};
}

std::string ApplySiteProfileFile(const std::string& path, SiteProfile& profile) {
  // Binary mode keeps the bytes exactly as written for the JSON parser.
  std::ifstream file(path, std::ios::binary);
  struct stat status {};
  // Opening a folder can succeed on Linux, so stat tells it apart. When opening failed, errno
  // still holds the reason from the open.
  if (!file || (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))) {
    return std::string("cannot be read: ") + (file ? "it is a folder" : std::strerror(errno));
  }
  std::ostringstream content;
  content << file.rdbuf();
  return ApplySiteProfileJson(content.str(), profile);
}

std::optional<SiteProfile> ChooseSiteProfile(const std::optional<std::string>& commandLinePath,
                                             const EnvironmentLookup& environment,
                                             const std::string& defaultPath,
                                             std::vector<std::string>& complaints) {
  std::string path = defaultPath;
  if (commandLinePath) {
    path = *commandLinePath;
  } else if (const auto named = environment("CINEVORA_SITE_PROFILE"); named && !named->empty()) {
    path = *named;
  } else if (struct stat status {}; stat(defaultPath.c_str(), &status) != 0) {
    return BuiltInSiteProfile();  // no file of the user's: normal
  }
  SiteProfile profile = BuiltInSiteProfile();
  const std::string problem = ApplySiteProfileFile(path, profile);
  if (problem.empty()) return profile;
  complaints.push_back("cinevora: site profile " + path + ": " + problem +
                       (commandLinePath ? "" : "; using the built-in profile"));
  // A failed command-line file gives nullopt, and its complaint then lacks the note about the
  // built-in profile.
  if (commandLinePath) return std::nullopt;
  return BuiltInSiteProfile();
}

}  // namespace cinevora
