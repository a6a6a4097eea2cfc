// What a screen reader is told, read back through Qt's accessibility interface (offscreen): the
// names and descriptions of the windows and controls, and the windows' role.

#include <QAccessible>
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include "QtAppFixture.h"
#include "app/PlayerWindow.h"
#include "details/DetailsWindow.h"
#include "program/MovieList.h"

namespace cinevora::testing {
namespace {

class QtAccessibilityTest : public QtAppTest {
 protected:
  static void OpenAllWindows() {
    OpenPlayerWindow(*program_);
    toolkit_->ListAppendRows(MAIN_WINDOW, MOVIE_LIST, {{"Nosferatu", "2024-01-01", server_->Url("/movie.htm")}});
    toolkit_->ListSelect(MAIN_WINDOW, MOVIE_LIST, 0);
    OpenDetailsWindow(*program_);
  }
  static void CloseOtherWindows() {
    toolkit_->CloseWindow(DETAILS_WINDOW);
    toolkit_->CloseWindow(PLAYER_WINDOW);
    toolkit_->ListDeleteAllRows(MAIN_WINDOW, MOVIE_LIST);
    QApplication::processEvents();
  }
};

TEST_F(QtAccessibilityTest, WindowsAndControlsHaveNamesAScreenReaderCanRead) {
  OpenAllWindows();
  const struct {
    std::string_view window;
    const char* control;  // null: the window itself
    QAccessible::Role role;   // NoRole: not checked
    const char* name;         // empty: not checked
    const char* description;  // null: not checked
  } cases[] = {
      {MAIN_WINDOW, nullptr, QAccessible::Window, "Cinevora v7.0", "电影分类按钮和电影列表"},
      {MAIN_WINDOW, "超级列表框1", QAccessible::NoRole, "电影列表", "双击或按回车键查看电影详情"},
      {MAIN_WINDOW, "超级按钮_3D", QAccessible::Button, "3D电影专区", nullptr},
      {PLAYER_WINDOW, nullptr, QAccessible::Window, "Cinevora—免费在线云播放器", "输入视频链接后点击播放"},
      {PLAYER_WINDOW, "编辑框1", QAccessible::EditableText, "视频链接", nullptr},
      {DETAILS_WINDOW, nullptr, QAccessible::Window, "", "电影海报、简介和下载地址"},  // named after the movie, below
      {DETAILS_WINDOW, "图片框1", QAccessible::NoRole, "电影海报", nullptr},
      {DETAILS_WINDOW, "编辑框1", QAccessible::NoRole, "电影简介", nullptr},
      {DETAILS_WINDOW, "编辑框2", QAccessible::NoRole, "下载地址", "右键菜单可复制或打开鼠标所指一行的链接"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + (c.control ? c.control : "(window)"));
    QWidget* widget = c.control ? toolkit_->ControlWidget(c.window, c.control) : toolkit_->WindowWidget(c.window);
    ASSERT_NE(widget, nullptr);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(read, nullptr);
    if (c.role != QAccessible::NoRole) {
      EXPECT_EQ(read->role(), c.role);
    }
    if (*c.name != '\0') {
      EXPECT_EQ(read->text(QAccessible::Name), QString::fromUtf8(c.name));
    }
    if (c.description) {
      EXPECT_EQ(read->text(QAccessible::Description), QString::fromUtf8(c.description));
    }
  }
  // The details window is named by its title, which the reader sets for the movie.
  QWidget* details = toolkit_->WindowWidget(DETAILS_WINDOW);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(details)->text(QAccessible::Name), details->windowTitle());
  CloseOtherWindows();
}

TEST_F(QtAccessibilityTest, SpinnerAnnouncesItsMeaningNotItsGlyph) {
  toolkit_->SetVisible(MAIN_WINDOW, "标签1", true);
  toolkit_->SetCaption(MAIN_WINDOW, "标签1", "\xAA\xF3");  // U+E052, the first frame
  QAccessibleInterface* spinner = QAccessible::queryAccessibleInterface(toolkit_->ControlWidget(MAIN_WINDOW, "标签1"));
  ASSERT_NE(spinner, nullptr);
  EXPECT_EQ(spinner->text(QAccessible::Name), QStringLiteral(u"正在获取电影信息"));
  toolkit_->SetVisible(MAIN_WINDOW, "标签1", false);
}

}  // namespace
}  // namespace cinevora::testing
