// The site profile: the printed built-in profile, a user's file over it, the files that are
// refused, which file a run uses, and the catalogue cutting a changed site with a changed profile.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CatalogueFixture.h"
#include "app/SiteProfileFile.h"
#include "platform/codepage/Codepage.h"
#include "text/AnsiText.h"

namespace cinevora::test {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

// Every text of the profile set to something no real profile holds.
SiteProfile Scrambled() {
  // Each text is set to "?", so any key a loaded file fails to set leaves a "?" behind and makes
  // the comparison with the built-in profile fail.
  SiteProfile p;
  for (Text& path : p.categoryPaths) path = "?";
  for (Text* text : {&p.firstPage, &p.otherPages, &p.title.left, &p.title.right, &p.date.left,
                     &p.date.right, &p.link.left, &p.link.right, &p.poster.left, &p.poster.right,
                     &p.description.left, &p.description.right, &p.promoAnchor, &p.siteAnchor,
                     &p.picturePrefix, &p.downloadSection.left, &p.downloadSection.right,
                     &p.downloadLink.left, &p.downloadLink.right, &p.downloadPageSign,
                     &p.downloadPageAnchor.left, &p.downloadPageAnchor.right,
                     &p.thunderLink.left, &p.thunderLink.right, &p.quickShareSign,
                     &p.quickShareAnchor.left, &p.quickShareAnchor.right}) {
    *text = "?";
  }
  return p;
}

TEST(SiteProfileFileTest, PrintedBuiltInProfileLoadsBackByteForByte) {
  const std::string printed = SiteProfileJson(BuiltInSiteProfile());
  // The blank runs and line ends of the listing markers survive as JSON escapes.
  EXPECT_THAT(printed, HasSubstr("\"date_before\": \"" + std::string(26, ' ') +
                                 "<tbody>\\r\\n" + std::string(28, ' ') + "<tr>\\r\\n"));
  // The download heading is printed as its UTF-8 characters, not as escapes.
  EXPECT_THAT(printed, HasSubstr("\"section_start\": \"【下载地址】\""));

  // Loaded over a profile where every value is wrong, it must set every value.
  SiteProfile loaded = Scrambled();
  // An empty string means the file loaded without a problem.
  ASSERT_EQ(ApplySiteProfileJson(printed, loaded), "");
  EXPECT_TRUE(loaded == BuiltInSiteProfile());
  // Multi-line markers come back whole: CRLF line ends, with 28, 26 and 24 spaces of indentation
  // between the tags.
  EXPECT_EQ(loaded.date.right, "</td>\r\n" + std::string(28, ' ') + "</tr>\r\n" +
                                   std::string(26, ' ') + "</tbody>\r\n" + std::string(24, ' ') +
                                   "</table></td>");
  // A marker that ends in a lone carriage return must keep it.
  EXPECT_EQ(loaded.poster.right, "\" /></p>\r");
  // Profile texts are held in GBK, so the expected value is converted.
  EXPECT_EQ(loaded.quickShareSign, Gbk("迅雷快传"));
  // Index 3 keeps the upper-case P of /720P/.
  EXPECT_EQ(loaded.categoryPaths[3], "/720P/");
}

// A JSON text applied over the built-in profile, and the problem it must yield.
struct FileCase {
  const char* name;
  const char* json;
  const char* problem;  // "" for a file that loads
};

// Each problem names its key path as group.key or categories[index]. Examples: a trailing comma is
// not valid JSON; the categories list must hold exactly 5 non-empty paths; other_pages must
// contain {page}; an emoji fails because every text must be expressible in GBK.
const FileCase kFileCases[] = {
    {"OnlyTheNamedValueChanges", R"({"listing": {"date_before": "<td class=\"date\">"}})", ""},
    {"UnknownGroup", R"({"listings": {}})", "listings: unknown key"},
    {"UnknownKey", R"({"listing": {"titel_before": "x"}})", "listing.titel_before: unknown key"},
    {"WrongType", R"({"movie_page": {"poster_after": 3}})",
     "movie_page.poster_after: must be a text, not number"},
    {"GroupNotAnObject", R"({"downloads": "x"})", "downloads: must be an object"},
    {"EmptyMarker", R"({"downloads": {"section_end": ""}})",
     "downloads.section_end: must not be empty"},
    {"PagePatternWithoutPage", R"({"listing": {"other_pages": "{site_base}{category}2.htm"}})",
     "listing.other_pages: the page pattern must hold the page number as {page}"},
    {"FourCategories", R"({"categories": ["/a/", "/b/", "/c/", "/d/"]})",
     "categories: must be a list of 5"},
    {"EmptyCategory", R"({"categories": ["/a/", "/b/", "", "/d/", "/e/"]})",
     "categories[2]: must not be empty"},
    {"NotGbk", R"({"listing": {"title_before": "😀"}})",
     "listing.title_before: holds characters that GBK cannot hold"},
    {"NotJson", "{\"listing\": {\"title_before\": \"x\",}}", "not valid JSON: "},
};

class SiteProfileFileCase : public ::testing::TestWithParam<FileCase> {};

TEST_P(SiteProfileFileCase, LoadsOrSaysWhichKeyIsWrong) {
  const FileCase& c = GetParam();
  SiteProfile profile = BuiltInSiteProfile();
  const std::string problem = ApplySiteProfileJson(c.json, profile);
  // For the one file that loads, only date_before changes, while its neighbour date.right and the
  // title markers keep their built-in values: a file merges over the profile.
  if (std::string(c.problem).empty()) {
    ASSERT_EQ(problem, "");
    EXPECT_EQ(profile.date.left, "<td class=\"date\">");
    EXPECT_EQ(profile.date.right, BuiltInSiteProfile().date.right);
    EXPECT_EQ(profile.title, BuiltInSiteProfile().title);
  } else {
    EXPECT_THAT(problem, HasSubstr(c.problem));
    EXPECT_TRUE(profile == BuiltInSiteProfile()) << "a refused file changes nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(Files, SiteProfileFileCase, ::testing::ValuesIn(kFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Sources in order: a path from the command line, then CINEVORA_SITE_PROFILE, then the default
// file, then the built-in profile. Each step below adds one source above the last.
TEST(SiteProfileChoiceTest, CommandLineThenEnvironmentThenDefaultFileThenBuiltIn) {
  skintest::ScratchFolder folder;
  const std::string option = folder.File("option.json");
  const std::string named = folder.File("named.json");
  // The default file's path; nothing is written there until after the first check.
  const std::string fallback = folder.File("site.json");
  const std::string broken = folder.File("broken.json");
  skintest::WriteBytes(option, R"({"categories": ["/1/", "/2/", "/3/", "/4/", "/5/"]})");
  skintest::WriteBytes(named, R"({"categories": ["/a/", "/b/", "/c/", "/d/", "/e/"]})");
  // This file is refused on loading, since a marker must not be empty.
  skintest::WriteBytes(broken, R"({"listing": {"link_after": ""}})");
  std::map<std::string, std::string> environment;
  const EnvironmentLookup lookup = [&](const char* name) -> std::optional<std::string> {
    const auto found = environment.find(name);
    return found == environment.end() ? std::nullopt : std::optional(found->second);
  };
  std::vector<std::string> complaints;
  // ChooseSiteProfile returns nothing when the run must end, shown here as "exit"; complaints
  // collect across every call.
  const auto firstPath = [&](const std::optional<std::string>& commandLine) -> std::string {
    const auto profile = ChooseSiteProfile(commandLine, lookup, fallback, complaints);
    return profile ? profile->categoryPaths[0] : "exit";
  };

  EXPECT_EQ(firstPath(std::nullopt), "/ys/");  // no file anywhere: built-in, silently
  skintest::WriteBytes(fallback, R"({"categories": ["/x/", "/y/", "/z/", "/v/", "/w/"]})");
  EXPECT_EQ(firstPath(std::nullopt), "/x/");
  environment["CINEVORA_SITE_PROFILE"] = named;
  EXPECT_EQ(firstPath(std::nullopt), "/a/");
  EXPECT_EQ(firstPath(option), "/1/");
  // None of the good files, at any level, produces a complaint.
  EXPECT_TRUE(complaints.empty());

  // A broken file from the environment falls back to the built-in profile, not to the next file.
  environment["CINEVORA_SITE_PROFILE"] = broken;
  EXPECT_EQ(firstPath(std::nullopt), "/ys/");
  // One from the command line ends the run.
  EXPECT_EQ(firstPath(broken), "exit");
  // A command-line file that cannot be read ends the run too.
  EXPECT_EQ(firstPath(folder.File("missing.json")), "exit");
  // Three complaints: the broken file from the environment, then the same file and the missing one
  // from the command line.
  ASSERT_EQ(complaints.size(), 3u);
  EXPECT_THAT(complaints[0], HasSubstr(broken + ": listing.link_after: must not be empty"));
  // The environment's complaint also says that the run goes on with the built-in profile.
  EXPECT_THAT(complaints[0], HasSubstr("using the built-in profile"));
  EXPECT_THAT(complaints[1], HasSubstr(broken + ": listing.link_after"));
  EXPECT_THAT(complaints[2], HasSubstr("missing.json: cannot be read"));
}

// The site moved its 3D listing and changed its date cells; the user's profile follows both.
class ChangedSiteTest : public CatalogueFixture {
 protected:
  // The folder where the changed site now serves its 3D listing.
  static constexpr char kNewPath[] = "/3d-new/";

  // The standard first page with each date cell, indented by 30 spaces, given a class, so the
  // built-in date_before no longer matches.
  void ServeChangedFirstPage() {
    const Text standard = ListingPageMarkup("3d", 1, PageContent{});
    site.ServePage(kNewPath, ReplaceAll(standard, std::string(30, ' ') + "<td>",
                                        std::string(30, ' ') + "<td class=\"date\">"));
  }
};

TEST_F(ChangedSiteTest, BuiltInProfileFailsWhereTheChangedProfileFillsTheList) {
  const CategoryEntry& category = CategoryTable()[4];
  ServeChangedFirstPage();
  program.profile.categoryPaths[4] = kNewPath;  // only the folder moves: the dates stay uncut
  // Click starts the fetch on threads; WaitForThreads gives them up to 20 s before the results are
  // read.
  ASSERT_TRUE(Click(category));
  ASSERT_TRUE(toolkit.WaitForThreads(20s));
  // With the dates uncut the list stays empty, and the user gets exactly one message box.
  EXPECT_TRUE(Rows().empty());
  ASSERT_EQ(toolkit.MessageBoxes().size(), 1u);
  EXPECT_EQ(AnsiToUtf8(toolkit.MessageBoxes()[0].text), "获取最新电影失败");

  // The categories list is given whole, since a file must name all 5, with the new folder last;
  // the date marker gains the class and later pages follow list_{page}.html.
  ASSERT_EQ(ApplySiteProfileJson(R"({
      "categories": ["/ys/", "/bd/", "/1080p/", "/720P/", "/3d-new/"],
      "listing": {"date_before": "                              <td class=\"date\">",
                  "other_pages": "{site_base}{category}list_{page}.html"}})",
                                 program.profile),
            "");
  ASSERT_TRUE(Click(category));
  ASSERT_TRUE(toolkit.WaitForThreads(20s));
  EXPECT_EQ(Rows(), ExpectedRows(category, {10}));
  const std::vector<Text> requests = site.Requests();
  ASSERT_EQ(requests.size(), 11u);  // one of the first run, ten of this one
  // The first page is the bare folder, and page n after it is list_n.html at index n, so the tenth
  // page is at index 10.
  EXPECT_EQ(requests[1], "/3d-new/");
  EXPECT_EQ(requests[2], "/3d-new/list_2.html");
  EXPECT_EQ(requests[10], "/3d-new/list_10.html");
}

}  // namespace
}  // namespace cinevora::test
