// The details window on the Qt toolkit: one double-click on a real list brings it up with the
// decoded poster, the description and the download links, and the program stays live while it
// loads; the link box's context menu copies a line's link and a thunder link's real address.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "DetailsProgram.h"
#include "MoviePages.h"
#include "MovieSite.h"
#include "details/DetailsWindow.h"
#include "platform/codepage/Codepage.h"
#include "platform/inet/CurlInternetService.h"
#include "platform/toolkit/QtToolkit.h"
#include "program/MovieList.h"

namespace cinevora::test {
namespace {

// A plain red JPEG, so that a drawn poster is easy to tell from the white box.
std::string RedJpeg() {
  QImage image(80, 120, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG");
  return encoded.toStdString();
}

// Runs the event loop until `condition` holds; false when it still does not after half a minute.
bool Eventually(const std::function<bool()>& condition) {
  QDeadlineTimer bound(30000);
  while (!condition() && !bound.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
  return condition();
}

class DetailsWindowOnScreenTest : public ::testing::Test {
 protected:
  static inline int argc = 1;
  static inline char name[] = "details_qt_test";
  static inline char* argv[] = {name, nullptr};

  MovieSite site;
  std::unique_ptr<InternetService> inet = MakeCurlInternetService();
  QtToolkit toolkit{argc, argv, *inet};
  DetailsProgram parts{toolkit, *inet, site};
  Program& program = parts.program;
};

TEST_F(DetailsWindowOnScreenTest, DoubleClickedRowShowsPosterDescriptionAndLinks) {
  const std::string poster = RedJpeg();
  ASSERT_FALSE(poster.empty()) << "no JPEG writer";
  site.Put("/poster.jpeg", poster);
  site.Put("/movie/1.htm", MoviePage(Gbk("第一行<br />\r\n第二行"), site.Url("/poster.jpeg"),
                                     DownloadSection({"ed2k://a", "magnet:?b"})));
  toolkit.LoadWindow(MovieListWindow(program));
  AddMovie(toolkit, Gbk("月光 Moonlight"), site.Url("/movie/1.htm"));

  auto* list = qobject_cast<QTreeWidget*>(toolkit.ControlWidget(MAIN_WINDOW, MOVIE_LIST));
  ASSERT_NE(list, nullptr);
  const QPoint row = list->visualItemRect(list->topLevelItem(0)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);

  QWidget* window = toolkit.WindowWidget(DETAILS_WINDOW);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral(u"月光 Moonlight"));
  EXPECT_EQ(window->pos(), QPoint(50, 50));

  auto* description = qobject_cast<QPlainTextEdit*>(toolkit.ControlWidget(DETAILS_WINDOW, DESCRIPTION_BOX));
  auto* links = qobject_cast<QPlainTextEdit*>(toolkit.ControlWidget(DETAILS_WINDOW, DOWNLOAD_LINK_BOX));
  ASSERT_NE(description, nullptr);
  ASSERT_NE(links, nullptr);
  // The content comes from the reader's worker, through the event loop.
  ASSERT_TRUE(Eventually([&] { return !links->toPlainText().isEmpty(); }));

  QWidget* posterBox = toolkit.ControlWidget(DETAILS_WINDOW, POSTER_BOX);
  ASSERT_NE(posterBox, nullptr);
  EXPECT_EQ(posterBox->geometry(), QRect(0, 0, 262, 400));
  const QImage drawn = posterBox->grab().toImage();
  ASSERT_FALSE(drawn.isNull());
  const QColor centre = drawn.pixelColor(drawn.rect().center());
  EXPECT_GT(centre.red(), 200);
  EXPECT_LT(centre.green(), 60);

  // The "<br />" line ends in CR LF LF; only the CR LF breaks the line on screen.
  EXPECT_EQ(description->toPlainText(), QStringLiteral(u"第一行\n第二行"));
  EXPECT_EQ(links->toPlainText(), QStringLiteral(u"下载地址1： ed2k://a\n下载地址2： magnet:?b\n"));
  EXPECT_TRUE(description->isReadOnly() && links->isReadOnly());
}

// While the movie page is held back, the window is already up with its title and the
// user-interface thread goes on: a timer of MainWindow keeps ticking. The content comes with the
// page.
TEST_F(DetailsWindowOnScreenTest, TheProgramStaysLiveWhileTheWindowLoads) {
  site.Put("/poster.jpeg", RedJpeg());
  site.Put("/movie/1.htm", MoviePage("text", site.Url("/poster.jpeg"), DownloadSection({"ed2k://a"})));
  WindowDefinition mainWindow = MovieListWindow(program);
  int ticks = 0;
  ControlDefinition timer;
  timer.kind = ControlKind::Timer;
  timer.name = "时钟1";
  timer.timerPeriod = 10;
  timer.onTimer = [&ticks] { ++ticks; };
  mainWindow.controls.push_back(timer);
  toolkit.LoadWindow(mainWindow);
  toolkit.ListSelect(MAIN_WINDOW, MOVIE_LIST, AddMovie(toolkit, "Film", site.Url("/movie/1.htm")));
  site.Hold("/movie/1.htm");

  OpenDetailsWindow(program);
  ASSERT_NE(toolkit.WindowWidget(DETAILS_WINDOW), nullptr);
  EXPECT_EQ(toolkit.GetWindowTitle(DETAILS_WINDOW), "Film");
  const int before = ticks;
  ASSERT_TRUE(Eventually([&] { return ticks >= before + 5; }));
  EXPECT_EQ(site.Waiting(), 1);
  EXPECT_EQ(toolkit.GetEditText(DETAILS_WINDOW, DOWNLOAD_LINK_BOX), "");

  site.Release();
  ASSERT_TRUE(Eventually([&] { return !toolkit.GetEditText(DETAILS_WINDOW, DOWNLOAD_LINK_BOX).empty(); }));
  EXPECT_EQ(toolkit.GetEditText(DETAILS_WINDOW, DESCRIPTION_BOX), "text");
  EXPECT_EQ(toolkit.GetPicture(DETAILS_WINDOW, POSTER_BOX), BytesFromText(RedJpeg()));
}

// Right-clicks line `line` (0-based) of the box; gives the menu that opens, or null.
QMenu* OpenMenuOnLine(QPlainTextEdit& box, int line) {
  const QTextCursor cursor(box.document()->findBlockByNumber(line));
  const QPoint point = box.cursorRect(cursor).center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, point, box.viewport()->mapToGlobal(point));
  QApplication::sendEvent(box.viewport(), &event);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* Entry(QMenu& menu, const char* caption) {
  for (QAction* action : menu.actions()) {
    if (action->text() == QString::fromUtf8(caption)) return action;
  }
  return nullptr;
}

TEST_F(DetailsWindowOnScreenTest, LinkMenuCopiesTheLinkUnderThePointerAndAThunderLinksRealAddress) {
  const Text thunder = "thunder://QUFodHRwOi8vZXhhbXBsZS5vcmcvYS5ta3ZaWg==";  // http://example.org/a.mkv
  site.Put("/movie/2.htm", MoviePage("", "", DownloadSection({"ed2k://|file|a|1|B|/", thunder})));
  toolkit.LoadWindow(MovieListWindow(program));
  toolkit.ListSelect(MAIN_WINDOW, MOVIE_LIST, AddMovie(toolkit, Gbk("大都会"), site.Url("/movie/2.htm")));
  OpenDetailsWindow(program);
  ASSERT_TRUE(Eventually([&] { return !toolkit.GetEditText(DETAILS_WINDOW, DOWNLOAD_LINK_BOX).empty(); }));
  auto* links = qobject_cast<QPlainTextEdit*>(toolkit.ControlWidget(DETAILS_WINDOW, DOWNLOAD_LINK_BOX));
  ASSERT_NE(links, nullptr);
  const QString shown = links->toPlainText();

  QMenu* menu = OpenMenuOnLine(*links, 0);
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(Entry(*menu, "复制地址"), nullptr);
  EXPECT_NE(Entry(*menu, "打开"), nullptr);
  EXPECT_EQ(Entry(*menu, "复制真实地址"), nullptr) << "an ed2k line has no real address to copy";
  EXPECT_GT(menu->actions().size(), 3) << "the box's usual entries follow";
  Entry(*menu, "复制地址")->trigger();
  menu->close();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("ed2k://|file|a|1|B|/"));

  menu = OpenMenuOnLine(*links, 1);
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(Entry(*menu, "复制真实地址"), nullptr);
  EXPECT_TRUE(Entry(*menu, "复制真实地址")->isEnabled());
  Entry(*menu, "复制真实地址")->trigger();
  menu->close();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("http://example.org/a.mkv"));

  EXPECT_EQ(links->toPlainText(), shown) << "the menu never changes the box";
}

}  // namespace
}  // namespace cinevora::test
