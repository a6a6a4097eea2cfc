// The keyboard as the window definitions describe it, on the headless toolkit: the order Tab
// visits the controls in, and which windows Escape and Ctrl+W close.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "AppFixture.h"
#include "app/MainWindow.h"
#include "app/PlayerWindow.h"
#include "details/DetailsWindow.h"
#include "platform/toolkit/ToolkitRules.h"
#include "program/MovieList.h"

namespace cinevora::testing {
namespace {

using ::testing::ElementsAre;

// Every test starts after a successful start-up, so MainWindow, the services and program_ all
// exist.
class KeyboardTest : public AppFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(Start()); }
};

// Where a control sits on screen, for comparing reading order: rows first, then columns.
std::pair<int, int> ReadingPlace(const WindowDefinition& window, const std::string& control) {
  const auto it = std::find_if(window.controls.begin(), window.controls.end(),
                               [&](const ControlDefinition& c) { return c.name == control; });
  // The order (top, left) makes pair comparison go by row first and by column only within a row.
  return {it->top, it->left};
}

TEST_F(KeyboardTest, TabFollowsTheReadingOrderOfEveryWindow) {
  const WindowDefinition main = MainWindowDefinition(*program_);
  // The six category buttons in grid order come first, then the movie list; the 1080p button is
  // named "1018P", the same as its label.
  EXPECT_THAT(TabOrder(main),
              ElementsAre("超级按钮_最新电影", "超级按钮_BD高清", "超级按钮_1018P", "超级按钮_720P",
                          "超级按钮_3D", "超级按钮_免费云播", std::string(MOVIE_LIST)));
  EXPECT_THAT(TabOrder(PlayerWindowDefinition(*program_)),
              ElementsAre(std::string(LINK_BOX), std::string(PLAY_BUTTON)));
  EXPECT_THAT(TabOrder(DetailsWindowDefinition(*program_)),
              ElementsAre(std::string(DESCRIPTION_BOX), std::string(DOWNLOAD_LINK_BOX)));

  for (const WindowDefinition& window :
       {main, PlayerWindowDefinition(*program_), DetailsWindowDefinition(*program_)}) {
    const std::vector<std::string> order = TabOrder(window);
    // Each neighbouring pair must rise strictly in reading place. For example, two controls on one
    // row at left 10 and 90 compare as (top, 10) < (top, 90), so swapping them in the tab order
    // fails the check.
    for (std::size_t i = 1; i < order.size(); ++i) {
      EXPECT_LT(ReadingPlace(window, order[i - 1]), ReadingPlace(window, order[i]))
          << window.name << ": " << order[i - 1] << " before " << order[i];
    }
  }
}

TEST_F(KeyboardTest, EscapeClosesDetailsAndPlayerButNeverMainWindow) {
  // A row whose address cell points at the loopback server's page is selected and double-clicked
  // to open the details window; the player window is then opened directly, so both are loaded
  // before any key is pressed.
  const int row = toolkit_->ListAppendRow(MAIN_WINDOW, MOVIE_LIST);
  toolkit_->ListSetCell(MAIN_WINDOW, MOVIE_LIST, row, ADDRESS_COLUMN, server_.Url("/movie.htm"));
  toolkit_->SelectRow(MAIN_WINDOW, MOVIE_LIST, row);
  ASSERT_TRUE(toolkit_->DoubleClick(MAIN_WINDOW, MOVIE_LIST));
  OpenPlayerWindow(*program_);
  ASSERT_TRUE(toolkit_->IsWindowLoaded(DETAILS_WINDOW));
  ASSERT_TRUE(toolkit_->IsWindowLoaded(PLAYER_WINDOW));

  // For MainWindow the close key reports false, and the window is still loaded afterwards.
  EXPECT_FALSE(toolkit_->PressCloseKey(MAIN_WINDOW));
  EXPECT_TRUE(toolkit_->PressCloseKey(DETAILS_WINDOW));
  EXPECT_TRUE(toolkit_->PressCloseKey(PLAYER_WINDOW));
  EXPECT_TRUE(toolkit_->IsWindowLoaded(MAIN_WINDOW));
  EXPECT_FALSE(toolkit_->IsWindowLoaded(DETAILS_WINDOW));
  EXPECT_FALSE(toolkit_->IsWindowLoaded(PLAYER_WINDOW));
}

}  // namespace
}  // namespace cinevora::testing
