// The keyboard on the Qt toolkit (offscreen): Tab in reading order, Return and Enter on the movie
// list, Escape and Ctrl+W on the windows that close with them, Space on a button.

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "QtAppFixture.h"
#include "app/PlayerWindow.h"
#include "details/DetailsWindow.h"
#include "platform/codepage/Codepage.h"
#include "program/MovieList.h"

namespace cinevora::testing {
namespace {

class QtKeyboardTest : public QtAppTest {
 protected:
  // The windows a case starts from: MainWindow with one movie and `selected` row (-1: none),
  // plus `window` when it is another one.
  static void Prepare(std::string_view window, int selected) {
    for (std::string_view other : {DETAILS_WINDOW, PLAYER_WINDOW}) toolkit_->CloseWindow(other);
    QApplication::processEvents();  // the closed windows' widgets go
    toolkit_->ListDeleteAllRows(MAIN_WINDOW, MOVIE_LIST);
    toolkit_->ListAppendRows(MAIN_WINDOW, MOVIE_LIST, {{"Nosferatu", "2024-01-01", server_->Url("/movie.htm")}});
    toolkit_->ListSelect(MAIN_WINDOW, MOVIE_LIST, selected);
    if (window == PLAYER_WINDOW) OpenPlayerWindow(*program_);
    if (window == DETAILS_WINDOW) {
      toolkit_->ListSelect(MAIN_WINDOW, MOVIE_LIST, 0);
      OpenDetailsWindow(*program_);
    }
  }

  // The control of `window` that has (or would have, were the window active) the focus.
  static std::string Focused(std::string_view window) {
    QWidget* widget = toolkit_->WindowWidget(window);
    QWidget* focused = widget ? widget->focusWidget() : nullptr;
    return focused ? focused->objectName().toStdString() : std::string("(none)");
  }
};

struct KeyCase {
  const char* what;
  std::string_view window;   // the window the key is pressed in
  const char* focused;       // the control that has the focus then
  int selected;              // the selected row of the movie list, -1 for none
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* focusAfter;    // the control focused afterwards; null: not checked
  std::string_view loaded;   // a window that is loaded afterwards; empty: not checked
  std::string_view absent;   // a window that is not loaded afterwards; empty: not checked
};

constexpr Qt::KeyboardModifiers NONE = Qt::NoModifier;
constexpr std::string_view MAIN = MAIN_WINDOW;
constexpr std::string_view DETAILS = DETAILS_WINDOW;
constexpr std::string_view PLAYER = PLAYER_WINDOW;

const KeyCase KEY_CASES[] = {
    {"Tab, first row", MAIN, "超级按钮_最新电影", -1, Qt::Key_Tab, NONE, "超级按钮_BD高清", {}, {}},
    {"Tab, first row", MAIN, "超级按钮_BD高清", -1, Qt::Key_Tab, NONE, "超级按钮_1018P", {}, {}},
    {"Tab to the second row", MAIN, "超级按钮_1018P", -1, Qt::Key_Tab, NONE, "超级按钮_720P", {}, {}},
    {"Tab, second row", MAIN, "超级按钮_720P", -1, Qt::Key_Tab, NONE, "超级按钮_3D", {}, {}},
    {"Tab, second row", MAIN, "超级按钮_3D", -1, Qt::Key_Tab, NONE, "超级按钮_免费云播", {}, {}},
    {"Tab to the list", MAIN, "超级按钮_免费云播", -1, Qt::Key_Tab, NONE, "超级列表框1", {}, {}},
    {"Tab from the list wraps", MAIN, "超级列表框1", -1, Qt::Key_Tab, NONE, "超级按钮_最新电影", {}, {}},
    {"Shift+Tab goes back", MAIN, "超级列表框1", -1, Qt::Key_Backtab, Qt::ShiftModifier, "超级按钮_免费云播", {}, {}},
    {"Tab, player box to Play", PLAYER, "编辑框1", -1, Qt::Key_Tab, NONE, "超级按钮_播放", {}, {}},
    {"Tab, Play wraps to the box", PLAYER, "超级按钮_播放", -1, Qt::Key_Tab, NONE, "编辑框1", {}, {}},
    {"Tab, description to links", DETAILS, "编辑框1", 0, Qt::Key_Tab, NONE, "编辑框2", {}, {}},
    {"Tab, links wrap to description", DETAILS, "编辑框2", 0, Qt::Key_Tab, NONE, "编辑框1", {}, {}},
    {"Return opens the selected movie", MAIN, "超级列表框1", 0, Qt::Key_Return, NONE, nullptr, DETAILS, {}},
    {"keypad Enter opens it too", MAIN, "超级列表框1", 0, Qt::Key_Enter, Qt::KeypadModifier, nullptr, DETAILS, {}},
    {"Return without a selection", MAIN, "超级列表框1", -1, Qt::Key_Return, NONE, nullptr, MAIN, DETAILS},
    {"Space clicks the focused button", MAIN, "超级按钮_免费云播", -1, Qt::Key_Space, NONE, nullptr, PLAYER, {}},
    {"Escape closes the details", DETAILS, "编辑框2", 0, Qt::Key_Escape, NONE, nullptr, MAIN, DETAILS},
    {"Ctrl+W closes the details", DETAILS, "编辑框1", 0, Qt::Key_W, Qt::ControlModifier, nullptr, MAIN, DETAILS},
    {"Escape closes the player", PLAYER, "编辑框1", -1, Qt::Key_Escape, NONE, nullptr, MAIN, PLAYER},
    {"Ctrl+W closes the player", PLAYER, "超级按钮_播放", -1, Qt::Key_W, Qt::ControlModifier, nullptr, MAIN, PLAYER},
    {"Escape leaves MainWindow open", MAIN, "超级列表框1", 0, Qt::Key_Escape, NONE, nullptr, MAIN, DETAILS},
    {"Ctrl+W leaves MainWindow open", MAIN, "超级按钮_3D", -1, Qt::Key_W, Qt::ControlModifier, nullptr, MAIN, {}},
};

TEST_F(QtKeyboardTest, KeysDoWhatTheWindowsPromise) {
  for (const KeyCase& c : KEY_CASES) {
    SCOPED_TRACE(c.what);
    Prepare(c.window, c.selected);
    QWidget* target = toolkit_->ControlWidget(c.window, c.focused);
    ASSERT_NE(target, nullptr) << c.focused;
    target->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(Focused(c.window), c.focused);

    QTest::keyClick(target, c.key, c.modifiers);
    QApplication::processEvents();

    if (c.focusAfter != nullptr) {
      EXPECT_EQ(Focused(c.window), c.focusAfter);
    }
    if (!c.loaded.empty()) {
      EXPECT_TRUE(toolkit_->IsWindowLoaded(c.loaded)) << c.loaded;
    }
    if (!c.absent.empty()) {
      EXPECT_FALSE(toolkit_->IsWindowLoaded(c.absent)) << c.absent;
    }
  }
  Prepare(MAIN, -1);
}

}  // namespace
}  // namespace cinevora::testing
