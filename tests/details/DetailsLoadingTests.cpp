// The details window while its requests are still out: the window is there at once, and content
// that arrives for a window the user has closed goes nowhere, also not into the next window.
// Free of Qt so that `make test-tsan` sees every frame.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "DetailsFixture.h"
#include "MoviePages.h"
#include "MovieSite.h"
#include "details/DetailsWindow.h"
#include "platform/codepage/Codepage.h"
#include "program/MovieList.h"

namespace cinevora::test {
namespace {

using namespace std::chrono_literals;

class DetailsLoadingTest : public DetailsFixture {
 protected:
  DetailsLoadingTest() {
    site.Put("/a.jpeg", "poster A");
    site.Put("/b.jpeg", "poster B");
    site.Put("/a.htm", MoviePage("about A", site.Url("/a.jpeg"), DownloadSection({"ed2k://a"})));
    site.Put("/b.htm", MoviePage("about B", site.Url("/b.jpeg"), DownloadSection({"ed2k://b"})));
    toolkit.LoadWindow(MovieListWindow(program));
    movieA = AddMovie(toolkit, "A", site.Url("/a.htm"));
    movieB = AddMovie(toolkit, "B", site.Url("/b.htm"));
  }
  ~DetailsLoadingTest() override {
    site.Release();
    EXPECT_TRUE(toolkit.WaitForThreads(30s));
  }

  void Open(int row) {
    toolkit.SelectRow(MAIN_WINDOW, MOVIE_LIST, row);
    ASSERT_TRUE(toolkit.DoubleClick(MAIN_WINDOW, MOVIE_LIST));
  }
  // True once `condition` holds; false when it still does not after half a minute.
  static bool Eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 30000 && !condition(); ++i) std::this_thread::sleep_for(1ms);
    return condition();
  }
  int movieA = -1, movieB = -1;
};

TEST_F(DetailsLoadingTest, TheWindowShowsItsTitleBeforeThePageArrives) {
  site.Hold("/a.htm");
  Open(movieA);
  EXPECT_TRUE(toolkit.IsWindowLoaded(DETAILS_WINDOW));
  EXPECT_EQ(toolkit.GetWindowTitle(DETAILS_WINDOW), "A");
  EXPECT_EQ(Links(), "");

  site.Release();
  ASSERT_TRUE(toolkit.WaitForThreads(30s));
  EXPECT_EQ(Links(), Gbk("下载地址1： ed2k://a\r\n"));
  EXPECT_EQ(Description(), "about A");
}

TEST_F(DetailsLoadingTest, ContentForAClosedWindowIsDroppedAndTheNextWindowKeepsItsOwn) {
  site.Hold("/a.htm");
  Open(movieA);
  ASSERT_TRUE(Eventually([&] { return site.Waiting() == 1; }));
  ASSERT_TRUE(toolkit.CloseWindow(DETAILS_WINDOW));

  Open(movieB);
  ASSERT_TRUE(Eventually([&] { return !Links().empty(); }));
  site.Release();  // A's content now arrives, for a window that no longer exists
  ASSERT_TRUE(toolkit.WaitForThreads(30s));

  EXPECT_EQ(toolkit.GetWindowTitle(DETAILS_WINDOW), "B");
  EXPECT_EQ(Links(), Gbk("下载地址1： ed2k://b\r\n"));
  EXPECT_EQ(Description(), "about B");
  EXPECT_EQ(Poster(), BytesFromText("poster B"));
  // A's reader went all the way: its requests were made, only its content was dropped.
  EXPECT_EQ(site.RequestedPaths().size(), 6u);
}

TEST_F(DetailsLoadingTest, ClosingMainWindowMidLoadStillFillsTheDetailsWindow) {
  site.Hold("/a.htm");
  Open(movieA);
  ASSERT_TRUE(Eventually([&] { return site.Waiting() == 1; }));
  ASSERT_TRUE(toolkit.CloseWindow(MAIN_WINDOW));
  site.Release();
  ASSERT_TRUE(toolkit.WaitForThreads(30s));
  EXPECT_EQ(Links(), Gbk("下载地址1： ed2k://a\r\n"));
  EXPECT_EQ(Description(), "about A");
}

}  // namespace
}  // namespace cinevora::test
