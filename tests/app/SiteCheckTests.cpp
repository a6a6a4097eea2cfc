// The site check: the demo site passes, and a site whose markup moved fails with the markers that
// no longer match named.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "DemoSite.h"
#include "ListingPages.h"
#include "MoviePages.h"
#include "app/SiteCheck.h"
#include "platform/codepage/Codepage.h"
#include "platform/inet/CurlInternetService.h"
#include "tests/support/LoopbackServer.h"
#include "text/AnsiText.h"

namespace cinevora::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// What one CheckSite run leaves: its exit code and the two streams it wrote to, kept apart so a
// test can tell the report from the progress.
struct Outcome {
  int exitCode;
  std::string report;
  std::string progress;
};

// Each call builds a fresh curl service and checks against the built-in profile; a nullopt
// category checks every category.
Outcome Check(const SiteAddresses& addresses, const std::optional<std::string>& category) {
  const auto inet = MakeCurlInternetService();
  std::ostringstream report, progress;
  const int exitCode =
      CheckSite(*inet, addresses, BuiltInSiteProfile(), category, report, progress);
  return {exitCode, report.str(), progress.str()};
}

TEST(SiteCheckTest, TheDemoSitePassesInEveryCategory) {
  demo::DemoSiteOptions options;
  options.port = 0;
  options.addresses = {};  // every base: the site itself
  demo::DemoSite site(options);
  ASSERT_TRUE(site.Start()) << site.error();

  const Outcome outcome = Check(site.addresses(), std::nullopt);
  EXPECT_EQ(outcome.exitCode, 0) << outcome.report;
  // All five category paths of the built-in profile must each get an ok verdict.
  for (const char* path : {"/ys/", "/bd/", "/1080p/", "/720P/", "/3d/"}) {
    EXPECT_THAT(outcome.report, HasSubstr(std::string("verdict ") + path + ": ok\n"));
  }
  EXPECT_THAT(outcome.report, HasSubstr("listing.title_before/title_after: "));
  // The poster address must be found under the demo site's picture base.
  EXPECT_THAT(outcome.report, HasSubstr("poster address: found: " + site.addresses().pictureBase +
                                        "/tupian/"));
  // The progress stays off the report, so the report can be piped.
  EXPECT_THAT(outcome.progress, HasSubstr("fetching " + site.addresses().siteBase + "/3d/"));
  EXPECT_THAT(outcome.report, Not(HasSubstr("fetching")));
}

// One way to break the fixture site: each from text that is not empty is replaced in its page, and
// the run must end with exitCode and a report holding reported.
struct BrokenCase {
  const char* name;
  const char* listingFrom;  // a text of the intact listing page, replaced by `listingTo`
  const char* listingTo;
  const char* movieFrom;    // likewise in the movie page (UTF-8)
  const char* movieTo;
  int exitCode;
  const char* reported;  // a text of the report
};

// Examples: DateCellsChanged gives the date cells a class, so the date markers match nothing and
// the exit code is 1. ThunderFallback replaces the download heading with a thunder link, which the
// check still accepts through its fallback, so it exits 0.
const BrokenCase kBrokenCases[] = {
    {"Intact", "", "", "", "", 0, "verdict /3d/: ok\n"},
    {"DateCellsChanged", "                              <td>", "<td class=\"date\">", "", "", 1,
     "verdict /3d/: FAILED: listing.date_before/date_after matched nothing\n"},
    {"PosterMoved", "", "", "</script></div><p>", "</script></div>\r\n<p>", 1,
     "FAILED: movie_page.poster_before/poster_after matched nothing\n"},
    {"NoLinkAnywhere", "", "", "【下载地址】", "【下载】", 1, "FAILED: no download link: "},
    {"ThunderFallback", "", "", "【下载地址】", "<a href=\"thunder://QUFiYg==\">", 0,
     "fallback: 下载地址： thunder://QUFiYg==\n"},
};

class BrokenSiteTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenSiteTest, ExitCodeAndTheMarkerThatFailed) {
  const BrokenCase& c = GetParam();
  testing::LoopbackServer server;
  // The site's links are absolute; the fixture's are paths on this server.
  const Text listing = ReplaceAll(ListingPageMarkup("3d", 1, PageContent{}), "\"/3d/movie/",
                                  "\"" + server.Url("/3d/movie/"));
  const Text movie = MoviePage(Gbk("一部电影"), server.Url("/tupian/p.jpg"),
                               DownloadSection({"magnet:?xt=1", "ed2k://2"}));
  // An empty from text leaves the page untouched; the other texts are converted with Gbk so they
  // match the GBK pages.
  const auto broken = [](const Text& page, const char* from, const char* to) {
    return *from == '\0' ? page : ReplaceAll(page, Gbk(from), Gbk(to));
  };
  const Text served[] = {broken(listing, c.listingFrom, c.listingTo),
                         broken(movie, c.movieFrom, c.movieTo)};
  // These guards stop a case whose from text no longer occurs in its page, which would otherwise
  // check the intact site under a broken case's name.
  if (*c.listingFrom != '\0') {
    ASSERT_NE(served[0], listing) << "the listing did not change";
  }
  if (*c.movieFrom != '\0') {
    ASSERT_NE(served[1], movie) << "the movie page did not change";
  }
  server.Get("/3d/", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content(served[0], "text/html");
  });
  // The path is a regular expression, so every page under /3d/movie/ gets the same, possibly
  // broken, movie page.
  server.Get("/3d/movie/.*", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content(served[1], "text/html");
  });

  // Only siteBase is set and the check is limited to /3d/, so the server needs to serve nothing
  // else.
  const Outcome outcome = Check({.siteBase = server.Url("")}, "/3d/");
  EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.report;
  EXPECT_THAT(outcome.report, HasSubstr(c.reported)) << outcome.report;
  // The category limit must hold: no other category appears in the report.
  EXPECT_THAT(outcome.report, Not(HasSubstr("category /ys/")));
}

INSTANTIATE_TEST_SUITE_P(Sites, BrokenSiteTest, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cinevora::test
