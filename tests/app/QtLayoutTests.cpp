// MainWindow and PlayerWindow as the Qt toolkit realises them (offscreen): where each control
// sits inside its container and which colours it really draws.

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include "QtAppFixture.h"
#include "app/LoadingSpinner.h"
#include "app/PlayerWindow.h"
#include "platform/codepage/Codepage.h"
#include "program/MovieList.h"

namespace cinevora::testing {
namespace {

// Expected rectangle of a control, in its parent widget's coordinates as QWidget::geometry gives
// them; a negative left, as for 图片框1, puts the control partly left of its parent.
struct Geometry {
  const char* control;
  int left, top, width, height;
};

// Every test works on the one MainWindow the binary shares, so what a test changes, such as label
// visibility or an open PlayerWindow, is undone before it ends.
class QtLayoutTest : public QtAppTest {
 protected:
  // Draws the window and gives its pixels.
  static QImage Draw(std::string_view window) {
    QWidget* widget = toolkit_->WindowWidget(window);
    // show() then processEvents lets the pending layout and paint events run before grab() renders
    // the widget into a pixmap, which also works offscreen.
    widget->show();
    QApplication::processEvents();
    return widget->grab().toImage();
  }

  static void ExpectGeometry(std::string_view window, const Geometry& expected) {
    // An ASSERT here leaves only this helper, so the caller's loop still checks the remaining
    // controls.
    QWidget* widget = toolkit_->ControlWidget(window, expected.control);
    ASSERT_NE(widget, nullptr) << expected.control;
    EXPECT_EQ(widget->geometry(),
              QRect(expected.left, expected.top, expected.width, expected.height))
        << expected.control;
  }

  // The colour drawn a few pixels inside the control's top-left corner (clear of its caption).
  static Colour ColourInside(const QImage& image, std::string_view window, const char* control) {
    QWidget* widget = toolkit_->ControlWidget(window, control);
    // mapTo adds up the offsets of every parent up to the window, giving coordinates in the image
    // grabbed from that same window; for a control placed directly in the window at (254, 82), the
    // pixel read is (258, 86).
    const QPoint at = widget->mapTo(toolkit_->WindowWidget(window), QPoint(4, 4));
    const QColor colour = image.pixelColor(at);
    return Rgb(colour.red(), colour.green(), colour.blue());
  }
};

TEST_F(QtLayoutTest, MainWindowControlsSitWhereTheLayoutPutsThem) {
  const Geometry layout[] = {
      {"图片框1", -32, 0, 936, 80},   {"标签2", 352, 48, 128, 24},
      {"标签1", 320, 49, 32, 24},     {"图片框2", 80, 40, 56, 40},
      {"超级按钮_最新电影", 0, 82, 250, 62}, {"超级按钮_BD高清", 254, 82, 250, 62},
      {"超级按钮_1018P", 508, 82, 250, 62},  {"超级按钮_720P", 0, 146, 250, 62},
      {"超级按钮_3D", 254, 146, 250, 62},    {"超级按钮_免费云播", 508, 146, 250, 62},
      {"超级列表框1", 2, 212, 753, 341},      {"图片框3", 0, 557, 896, 47},
  };
  for (const Geometry& control : layout) ExpectGeometry(MAIN_WINDOW, control);
  // The spinner lives inside the header picture.
  EXPECT_EQ(toolkit_->ControlWidget(MAIN_WINDOW, SPINNER_LABEL)->parentWidget(),
            toolkit_->ControlWidget(MAIN_WINDOW, "图片框1"));

  QWidget* window = toolkit_->WindowWidget(MAIN_WINDOW);
  EXPECT_EQ(window->windowTitle(), QString("Cinevora v7.0"));
  // Equal minimum and maximum sizes leave the user nothing to resize.
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the border is fixed";
}

TEST_F(QtLayoutTest, MainWindowStartsWithHiddenLabelsAndARunningSpinner) {
  EXPECT_TRUE(toolkit_->ControlWidget(MAIN_WINDOW, SPINNER_LABEL)->isHidden());
  EXPECT_TRUE(toolkit_->ControlWidget(MAIN_WINDOW, STATUS_LABEL)->isHidden());
  // The step timer runs every 30 ms from start-up while the restart timer waits; each ASSERT_NE
  // guards the dereference after it.
  QTimer* step = toolkit_->ControlTimer(MAIN_WINDOW, STEP_TIMER);
  ASSERT_NE(step, nullptr);
  EXPECT_TRUE(step->isActive());
  EXPECT_EQ(step->interval(), 30);
  QTimer* restart = toolkit_->ControlTimer(MAIN_WINDOW, RESTART_TIMER);
  ASSERT_NE(restart, nullptr);
  EXPECT_FALSE(restart->isActive());
  EXPECT_EQ(toolkit_->ControlWidget(MAIN_WINDOW, SPINNER_LABEL)->font().family(), QString("Setup"));
}

TEST_F(QtLayoutTest, MovieListShowsTwoColumnsWithoutHeader) {
  // qobject_cast gives null for any other widget class, and the ASSERT turns that into a failure
  // rather than a crash.
  auto* list = qobject_cast<QTreeWidget*>(toolkit_->ControlWidget(MAIN_WINDOW, MOVIE_LIST));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->header()->isHidden());
  // There are three columns, but the third is 0 wide, so two are visible.
  ASSERT_EQ(list->columnCount(), 3);
  EXPECT_EQ(list->columnWidth(0), 300);
  EXPECT_EQ(list->columnWidth(1), 100);
  EXPECT_EQ(list->columnWidth(2), 0);
  EXPECT_EQ(list->topLevelItemCount(), 0);
  EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
}

TEST_F(QtLayoutTest, MainWindowDrawsItsColours) {
  // Both labels are shown for the picture (a category run would do the same), then hidden again.
  toolkit_->SetVisible(MAIN_WINDOW, SPINNER_LABEL, true);
  toolkit_->SetVisible(MAIN_WINDOW, STATUS_LABEL, true);
  // Both labels are made visible only for the grab and are hidden right after, leaving them as
  // MainWindowStartsWithHiddenLabelsAndARunningSpinner expects.
  const QImage image = Draw(MAIN_WINDOW);
  toolkit_->SetVisible(MAIN_WINDOW, SPINNER_LABEL, false);
  toolkit_->SetVisible(MAIN_WINDOW, STATUS_LABEL, false);

  const struct {
    const char* control;
    Colour colour;
  } colours[] = {
      {"超级按钮_BD高清", Rgb(12, 100, 233)}, {"超级按钮_1018P", Rgb(196, 0, 206)},
      {"超级按钮_720P", Rgb(214, 165, 1)},    {"超级按钮_3D", Rgb(0, 163, 0)},
      {"超级按钮_免费云播", Rgb(255, 106, 106)}, {"超级列表框1", kWhite},
      {"标签1", Rgb(8, 168, 218)},            {"标签2", Rgb(8, 168, 218)},
  };
  // Each failure names its control, and one wrong colour does not stop the others from being
  // checked.
  for (const auto& expected : colours) {
    EXPECT_EQ(ColourInside(image, MAIN_WINDOW, expected.control), expected.colour)
        << expected.control;
  }
}

TEST_F(QtLayoutTest, PlayerWindowLayoutAndColours) {
  ASSERT_TRUE(toolkit_->IsWindowLoaded(MAIN_WINDOW));
  // The definition is loaded straight onto the toolkit, beside MainWindow, without going through
  // OpenPlayerWindow.
  toolkit_->LoadWindow(PlayerWindowDefinition(*program_));
  ASSERT_TRUE(toolkit_->IsWindowLoaded(PLAYER_WINDOW));
  QWidget* window = toolkit_->WindowWidget(PLAYER_WINDOW);
  // fromUtf8 because the title holds non-ASCII characters, the dash among them.
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Cinevora—免费在线云播放器"));

  const Geometry layout[] = {
      {"图片框1", 0, 0, 784, 112}, {"编辑框1", 16, 160, 584, 32}, {"超级按钮_播放", 608, 160, 160, 32}};
  for (const Geometry& control : layout) ExpectGeometry(PLAYER_WINDOW, control);

  const QImage image = Draw(PLAYER_WINDOW);
  EXPECT_EQ(ColourInside(image, PLAYER_WINDOW, "超级按钮_播放"), Rgb(149, 215, 241));
  EXPECT_EQ(ColourInside(image, PLAYER_WINDOW, "编辑框1"), kWhite);
  // The initial content is text in the box, not a placeholder.
  EXPECT_EQ(toolkit_->GetEditText(PLAYER_WINDOW, LINK_BOX),
            Gbk("请在此输入视频链接（thunder、ftp、http、ed2k、magnet、xplan、bt）"));
  // ASSERT because the last check only means something once the player is gone: closing it must
  // leave MainWindow loaded.
  ASSERT_TRUE(toolkit_->CloseWindow(PLAYER_WINDOW));
  EXPECT_TRUE(toolkit_->IsWindowLoaded(MAIN_WINDOW));
}

}  // namespace
}  // namespace cinevora::testing
