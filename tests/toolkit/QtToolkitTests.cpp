// What only the screen toolkit shows: layout, colours and fonts on real widgets, message-box
// modality, the threads' hand-over to the UI thread, and ending the process.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QTreeWidget>
#include <atomic>
#include <thread>

#include "QtDriver.h"
#include "TestWindow.h"
#include "platform/toolkit/QtControls.h"
#include "platform/toolkit/QtText.h"

// Handed to posix_spawn below, so the helper runs with this process's environment.
extern char** environ;

namespace cinevora::test {
namespace {

// Each test starts from the standard test window loaded through the toolkit. window is the
// top-level widget made for kWindow, and created is handed to every TestWindowDefinition built
// here.
class QtToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    definition = TestWindowDefinition(created, {});
    tk.LoadWindow(definition);
    window = tk.WindowWidget(kWindow);
    // A fatal failure in SetUp skips the test body, so no test runs on a null window.
    ASSERT_NE(window, nullptr);
  }
  template <typename W>
  W* Widget(const std::string& control) {
    // qobject_cast yields null when the control is not a W, which some tests assert against.
    return qobject_cast<W*>(tk.ControlWidget(kWindow, control));
  }
  // The colour drawn at a point of the window.
  Colour PixelAt(QPoint point) {
    // grab paints the window afresh into a pixmap, so each call reflects the toolkit calls made
    // before it.
    const QColor c = window->grab().toImage().pixelColor(point);
    return Rgb(c.red(), c.green(), c.blue());
  }

  // Members initialise in declaration order, so driver exists before tk is bound to its toolkit.
  QtDriver driver;
  QtToolkit& tk = driver.qt();
  std::atomic<int> created{0};
  WindowDefinition definition;
  QWidget* window = nullptr;
};

TEST_F(QtToolkitTest, WindowGeometryIsTheClientAreaOfTheOuterSize) {
  EXPECT_EQ(window->size(), QSize(400, 300));  // 406 x 328 minus the 6 x 28 frame
  EXPECT_EQ(window->minimumSize(), window->maximumSize());  // fixed border
  EXPECT_EQ(window->windowTitle(), QStringLiteral(u"测试窗口"));
  EXPECT_EQ(window->parentWidget(), nullptr);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Only the horizontal centre is compared, with 10 pixels of slack for the frame.
  EXPECT_NEAR(window->frameGeometry().center().x(), screen.center().x(), 10);  // -1: centred

  WindowDefinition placed = TestWindowDefinition(created, {});
  placed.name = "PlayerWindow";
  // A second window with an explicit position and a resizable border covers the opposite cases to
  // the fixture's window.
  placed.left = placed.top = 50;
  placed.fixedBorder = false;
  tk.LoadWindow(placed);
  QWidget* player = tk.WindowWidget("PlayerWindow");
  EXPECT_EQ(player->pos(), QPoint(50, 50));
  EXPECT_NE(player->minimumSize(), player->maximumSize());

  QWidget* label = tk.ControlWidget(kWindow, kLabel);
  // The label is a child of the picture box, so its geometry (8, 8, 160, 24) is relative to the
  // picture box, not the window.
  EXPECT_EQ(label->parentWidget(), tk.ControlWidget(kWindow, kPicture));
  EXPECT_EQ(label->geometry(), QRect(8, 8, 160, 24));
  // The list spans the full width and reaches the bottom of the client area: 184 + 116 = 300.
  EXPECT_EQ(tk.ControlWidget(kWindow, kList)->geometry(), QRect(0, 184, 400, 116));
}

TEST_F(QtToolkitTest, TheCreationEventRunsBeforeTheWindowIsShown) {
  WindowDefinition later = TestWindowDefinition(created, {});
  later.name = "DetailsWindow";
  bool visibleDuringCreation = true;
  // The handler samples visibility from inside LoadWindow. The flag starts true so a handler that
  // never runs fails the check.
  later.onCreate = [&] { visibleDuringCreation = tk.WindowWidget("DetailsWindow")->isVisible(); };
  tk.LoadWindow(later);
  EXPECT_FALSE(visibleDuringCreation);
  EXPECT_TRUE(tk.WindowWidget("DetailsWindow")->isVisible());
  EXPECT_TRUE(window->isVisible());
}

TEST_F(QtToolkitTest, ColoursOnScreen) {
  tk.SetVisible(kWindow, kLabel, true);
  // Focus moves to the link box first so the button is read unfocused. The wait's result is not
  // asserted.
  Widget<QLineEdit>(kLinkBox)->setFocus();
  driver.WaitUntil([&] { return Widget<QLineEdit>(kLinkBox)->hasFocus(); }, 500ms);
  EXPECT_EQ(PixelAt({160, 28}), Rgb(8, 168, 218));    // the label's background, inside the picture box
  EXPECT_EQ(PixelAt({395, 92}), Rgb(149, 215, 241));  // the button, mouse outside
  Widget<QPushButton>(kButton)->setFocus();
  ASSERT_TRUE(driver.WaitUntil([&] { return Widget<QPushButton>(kButton)->hasFocus(); }, 2s));
  EXPECT_EQ(PixelAt({395, 92}), Rgb(111, 202, 236));  // focused
  // The hover comes after the focus, so both hold when the last colour is read.
  QTest::mouseMove(Widget<QPushButton>(kButton));
  ASSERT_TRUE(driver.WaitUntil([&] { return Widget<QPushButton>(kButton)->underMouse(); }, 2s));
  EXPECT_EQ(PixelAt({395, 92}), Rgb(128, 207, 238));  // the mouse over it wins over the focus

  // Distinct list and text backgrounds let the pixel below the rows and the pixel in the first row
  // tell the two apart.
  tk.SetListBackgroundColour(kWindow, kList, Rgb(0, 163, 0));
  tk.SetListTextBackgroundColour(kWindow, kList, Rgb(12, 100, 233));
  tk.ListSetCell(kWindow, kList, tk.ListAppendRow(kWindow, kList), 0, "x");
  EXPECT_EQ(PixelAt({200, 260}), Rgb(0, 163, 0));     // below the rows
  EXPECT_EQ(PixelAt({250, 192}), Rgb(12, 100, 233));  // the first row, beside its text
}

// A twin of `list` (same place, font, border, columns, rows and selection) dressed as a list whose
// colours are all in its style sheet, with the style's own cells: the look the list must keep.
QImage SheetDressedTwin(const QTreeWidget& list, Border border, Colour text, Colour textBackground, Colour background) {
  // The twin is a sibling with the list's geometry, so its grab has the same size and row offsets.
  QTreeWidget twin(list.parentWidget());
  twin.setGeometry(list.geometry());
  twin.setFont(list.font());
  twin.setRootIsDecorated(false);
  twin.setUniformRowHeights(true);
  twin.setAllColumnsShowFocus(true);
  twin.setHeaderHidden(list.isHeaderHidden());
  twin.setColumnCount(list.columnCount());
  // A minimum section size of 0 lets the third column keep the zero width the list's own has.
  twin.header()->setMinimumSectionSize(0);
  for (int column = 0; column < list.columnCount(); ++column) twin.setColumnWidth(column, list.columnWidth(column));
  for (int row = 0; row < list.topLevelItemCount(); ++row) {
    auto* item = new QTreeWidgetItem(&twin);
    for (int column = 0; column < list.columnCount(); ++column) item->setText(column, list.topLevelItem(row)->text(column));
    item->setSelected(list.topLevelItem(row)->isSelected());
  }
  // %1 is the text, %2 the cells' background, %3 the list's background and %4 the border. The
  // selected row takes the palette's highlight, as the style draws it.
  twin.setStyleSheet(
      QStringLiteral("QTreeWidget { color: %1; background-color: %3; %4 }"
                     " QTreeWidget::item { color: %1; background-color: %2; }"
                     " QTreeWidget::item:selected { color: palette(highlighted-text); background-color: palette(highlight); }")
          .arg(CssColour(text), CssColour(textBackground), CssColour(background), CssBorder(border)));
  twin.show();
  // Converting to RGB32, as the caller also does, puts both images in one format for the ==
  // comparison.
  return twin.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The list draws its cells itself (to keep their text laid out between repaints) and takes its
// colours through its palette (so that a new colour does not re-polish it): it must look exactly
// as a list dressed by a style sheet with the style's own cells: colours, the ellipsis of a title
// too wide for its column, the selected row, the empty address column, the space below the rows.
TEST_F(QtToolkitTest, ListLooksAsASheetDressedListWithTheStylesCells) {
  // The first title is far wider than the 300-pixel first column, which brings in the ellipsis
  // case. The third row puts GBK text in the second column.
  tk.ListAppendRows(kWindow, kList,
                    {{Gbk("1925年美国喜剧片《淘金记》BD高清中英双字幕，流浪汉在冰天雪地里寻找金矿"), "2026-12-01", "/a"},
                     {Gbk("日出"), "2026-12-02", "/b"},
                     {"The General (1926) Buster Keaton", Gbk("十二月"), "/c"}});
  auto* list = Widget<QTreeWidget>(kList);
  struct Step {
    Colour text, textBackground, background;
    int selected;
  };
  // Cells already drawn take the new colours and the new selection.
  for (const Step& step : {Step{kWhite, Rgb(12, 100, 233), Rgb(0, 163, 0), 1},
                           Step{kWhite, Rgb(218, 84, 45), Rgb(0, 163, 0), 2},
                           Step{kBlack, Rgb(218, 84, 45), Rgb(196, 0, 206), 2}}) {
    tk.SetListTextColour(kWindow, kList, step.text);
    tk.SetListTextBackgroundColour(kWindow, kList, step.textBackground);
    tk.SetListBackgroundColour(kWindow, kList, step.background);
    tk.ListSelect(kWindow, kList, step.selected);
    // The whole list must equal the twin pixel for pixel.
    EXPECT_TRUE(list->grab().toImage().convertToFormat(QImage::Format_RGB32) ==
                SheetDressedTwin(*list, Border::StaticEdge /* the test list's */, step.text, step.textBackground, step.background))
        << "text background " << step.textBackground << ", selected row " << step.selected;
  }
}

// The colours stay the list's own when style sheets come and go around it (the skin sets the
// application's on its first tint), and the skin's tint never shows through them.
TEST_F(QtToolkitTest, ListColoursOutlastOtherStyleSheets) {
  tk.ListSetCell(kWindow, kList, tk.ListAppendRow(kWindow, kList), 0, "x");
  tk.SetListBackgroundColour(kWindow, kList, Rgb(0, 163, 0));
  tk.SetListTextBackgroundColour(kWindow, kList, Rgb(12, 100, 233));
  // The application's style sheet and palette are saved so they can be put back before the last
  // two checks.
  const QString appSheet = qApp->styleSheet();
  const QPalette appPalette = QApplication::palette();
  QPalette tinted = appPalette;
  // A tint of (1, 2, 3) in Base and Window would show at once in either sampled pixel if it leaked
  // through.
  tinted.setColor(QPalette::Base, QColor(1, 2, 3));
  tinted.setColor(QPalette::Window, QColor(1, 2, 3));
  QApplication::setPalette(tinted);
  qApp->setStyleSheet(QStringLiteral("QScrollBar { background: rgb(9, 9, 9); }"));
  window->setStyleSheet(QStringLiteral("QLabel { color: rgb(7, 7, 7); }"));
  EXPECT_EQ(PixelAt({200, 260}), Rgb(0, 163, 0));     // below the rows
  EXPECT_EQ(PixelAt({250, 192}), Rgb(12, 100, 233));  // the first row, beside its text
  // With every sheet removed and the palette restored, the list must still show the colours set
  // through the toolkit.
  window->setStyleSheet(QString());
  qApp->setStyleSheet(appSheet);
  QApplication::setPalette(appPalette);
  EXPECT_EQ(PixelAt({200, 260}), Rgb(0, 163, 0));
  EXPECT_EQ(PixelAt({250, 192}), Rgb(12, 100, 233));
}

TEST_F(QtToolkitTest, FontsKeepTheirAttributesWhenTheFaceChanges) {
  auto* label = Widget<QLabel>(kLabel);
  // Pixel size and weight are recorded here to be checked again after each face change.
  EXPECT_EQ(label->font().pixelSize(), 16);
  EXPECT_EQ(label->font().weight(), QFont::Bold);
  // QFontInfo reports the face the system resolved, while font().family() below reports the face
  // requested.
  EXPECT_EQ(QFontInfo(label->font()).family(), QStringLiteral("WenQuanYi Micro Hei"));  // 微软雅黑
  tk.SetFontFace(kWindow, kLabel, "Setup");
  EXPECT_EQ(label->font().family(), QStringLiteral("Setup"));
  EXPECT_EQ(label->font().pixelSize(), 16);
  EXPECT_EQ(label->font().weight(), QFont::Bold);
  // A face name of 32 'x' characters; afterwards the resolved face is the same one as at the
  // start.
  tk.SetFontFace(kWindow, kLabel, Text(32, 'x'));
  EXPECT_EQ(QFontInfo(label->font()).family(), QStringLiteral("WenQuanYi Micro Hei"));  // 宋体
}

TEST_F(QtToolkitTest, PicturesDrawStretchedOrAtTheirOwnSizeAndJunkDrawsNothing) {
  tk.SetPicture(kWindow, kPicture, TinyBitmap());  // 2 x 2 stretched over 400 x 60
  // Each quarter of the box shows one pixel of the bitmap: red top left, green top right, blue
  // bottom left, white bottom right.
  EXPECT_EQ(PixelAt({10, 10}), Rgb(255, 0, 0));
  EXPECT_EQ(PixelAt({390, 10}), Rgb(0, 255, 0));
  EXPECT_EQ(PixelAt({10, 50}), Rgb(0, 0, 255));
  EXPECT_EQ(PixelAt({390, 50}), kWhite);
  // A GIF signature followed by one junk byte is not a readable image. The box must drop the old
  // bitmap rather than keep it.
  tk.SetPicture(kWindow, kPicture, {'G', 'I', 'F', '8', '9', 'a', 0xFF});
  EXPECT_EQ(PixelAt({10, 10}), kWhite);  // the window shows through

  WindowDefinition badge = TestWindowDefinition(created, {});
  badge.name = "Badge";
  // Only the first control is kept, and it draws the bitmap at its own size.
  badge.controls.resize(1);
  badge.controls[0].pictureFit = PictureFit::ActualSize;
  badge.controls[0].picture = TinyBitmap();
  tk.LoadWindow(badge);
  const QImage drawn = tk.WindowWidget("Badge")->grab().toImage();
  EXPECT_EQ(drawn.pixelColor(0, 0), QColor(255, 0, 0));
  // (1, 1) is the bitmap's white corner, and (10, 10) lies outside the 2 x 2 image.
  EXPECT_EQ(drawn.pixelColor(1, 1), QColor(255, 255, 255));
  EXPECT_EQ(drawn.pixelColor(10, 10), QColor(255, 255, 255));
}

TEST_F(QtToolkitTest, EditBoxesShowLineBreaksAndScrollToTheEnd) {
  auto* links = Widget<QPlainTextEdit>(kLinks);
  ASSERT_NE(links, nullptr);
  EXPECT_TRUE(links->isReadOnly());
  EXPECT_EQ(links->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  // Thirty lines are more than the box shows, so the scroll bar has to move for the last line to
  // be in view.
  for (int i = 1; i <= 30; ++i) tk.AppendEditText(kWindow, kLinks, Gbk("下载地址") + std::to_string(i) + "\r\n");
  EXPECT_TRUE(links->toPlainText().startsWith(QStringLiteral(u"下载地址1\n下载地址2\n")));
  EXPECT_GT(links->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(links->viewport()->rect().contains(links->cursorRect()));  // the caret, at the end, in view
  EXPECT_TRUE(links->textCursor().atEnd());

  // Only CR LF breaks a line: the description's "<br />" lines end in CR LF LF and stay single-spaced,
  // while the box gives back the exact bytes.
  const Text description = "A\r\n\nB\rC\nD\r\n";
  tk.SetEditText(kWindow, kLinks, description);
  // Of "A\r\n\nB\rC\nD\r\n", only the two CR LF pairs become breaks on screen. The lone LF and CR
  // are dropped from the display, not from the stored text.
  EXPECT_EQ(links->toPlainText(), QStringLiteral("A\nBCD\n"));
  EXPECT_EQ(tk.GetEditText(kWindow, kLinks), description);

  // What the user typed into an editable box is what the program reads.
  auto* linkBox = Widget<QLineEdit>(kLinkBox);
  linkBox->clear();
  QTest::keyClicks(linkBox, QStringLiteral("magnet:?xt="));
  linkBox->insert(QStringLiteral(u"链接"));  // as an input method commits it
  // The toolkit returns text as GBK bytes, so the expected value goes through Gbk.
  EXPECT_EQ(tk.GetEditText(kWindow, kLinkBox), Gbk("magnet:?xt=链接"));
  tk.AppendEditText(kWindow, kLinkBox, "&dn");
  EXPECT_EQ(tk.GetEditText(kWindow, kLinkBox), Gbk("magnet:?xt=链接&dn"));
}

TEST_F(QtToolkitTest, TheListIsAReportWithHiddenHeaderAndColumnsOfZeroWidth) {
  auto* list = Widget<QTreeWidget>(kList);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isHeaderHidden());
  EXPECT_EQ(list->columnWidth(0), 300);
  EXPECT_EQ(list->columnWidth(1), 100);
  // The third column is present but zero wide, so its cells are stored without being shown.
  EXPECT_EQ(list->columnWidth(2), 0);
  EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);

  int doubleClicks = 0;
  WindowDefinition clickable = TestWindowDefinition(created, {});
  clickable.name = "Clickable";
  for (auto& c : clickable.controls) {
    if (c.name == kList) c.onDoubleClick = [&] { ++doubleClicks; };
  }
  tk.LoadWindow(clickable);
  tk.ListSetCell("Clickable", kList, tk.ListAppendRow("Clickable", kList), 0, Gbk("标题"));
  auto* other = qobject_cast<QTreeWidget*>(tk.ControlWidget("Clickable", kList));
  // A single click comes before the double click on the row's centre. Only the double click may
  // count, and row 0 ends up selected.
  const QRect row = other->visualItemRect(other->topLevelItem(0));
  QTest::mouseClick(other->viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(other->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(doubleClicks, 1);
  EXPECT_EQ(tk.ListSelection("Clickable", kList), 0);
}

TEST_F(QtToolkitTest, UiThreadBoxIsModalForTheProgramAndWorkerBoxIsNot) {
  QMessageBox* seen = nullptr;
  bool modal = false;
  // The timer fires inside MessageBox's own loop, so the test can inspect and answer the box while
  // the call on the UI thread is still blocked.
  QTimer::singleShot(10, [&] {
    seen = tk.ShownMessageBox();
    modal = QApplication::activeModalWidget() == seen;
    driver.AnswerNextUiBox(MB_RESULT_NO);
  });
  EXPECT_EQ(tk.MessageBox(Gbk("是否下载最新版本？"), MB_STYLE_YES_NO_QUESTION), MB_RESULT_NO);
  ASSERT_NE(seen, nullptr);
  EXPECT_TRUE(modal);

  std::atomic<int> answer{-1};
  int clicks = 0;
  WindowDefinition clickable = TestWindowDefinition(created, {});
  clickable.name = "Clickable";
  for (auto& c : clickable.controls) {
    if (c.name == kButton) c.onClick = [&] { ++clicks; };
  }
  tk.LoadWindow(clickable);
  // The worker blocks in MessageBox, so answer stays -1 until the OK button is pressed.
  tk.StartThread([&] { answer = tk.MessageBox(Gbk("双击电影可以查看详情"), MB_STYLE_OK_INFORMATION); });
  ASSERT_TRUE(driver.WaitUntil([&] { return tk.ShownMessageBox() != nullptr; }));
  QMessageBox* box = tk.ShownMessageBox();
  EXPECT_EQ(box->windowTitle(), QStringLiteral(u"信息："));
  EXPECT_EQ(box->icon(), QMessageBox::Information);
  EXPECT_EQ(box->parentWidget(), nullptr);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // A click on another window's button goes through while the worker's box is open.
  QTest::mouseClick(tk.ControlWidget("Clickable", kButton), Qt::LeftButton);  // the window stays usable
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(answer, -1);
  ASSERT_TRUE(tk.PressMessageBoxButton(MB_RESULT_OK));
  EXPECT_TRUE(driver.WaitUntil([&] { return answer == MB_RESULT_OK; }));
}

TEST_F(QtToolkitTest, WorkersGetThroughWhileTheUiThreadSitsInAModalBox) {
  std::atomic<bool> done{false};
  // The timer fires inside the UI thread's box. The worker's hundred appends and the label change
  // must complete while the UI thread waits there, and the worker itself then closes the box.
  QTimer::singleShot(10, [&] {
    tk.StartThread([&] {
      for (int i = 0; i < 100; ++i) tk.ListSetCell(kWindow, kList, tk.ListAppendRow(kWindow, kList), 0, "row");
      tk.SetVisible(kWindow, kLabel, true);
      EXPECT_TRUE(tk.PressMessageBoxButton(MB_RESULT_OK));  // the worker answers the UI's box
      done = true;
    });
  });
  EXPECT_EQ(tk.MessageBox(Gbk("请输入正确的视频链接"), MB_STYLE_OK), MB_RESULT_OK);
  ASSERT_TRUE(driver.WaitUntil([&] { return done.load(); }));
  EXPECT_EQ(tk.ListRowCount(kWindow, kList), 100);
  EXPECT_TRUE(tk.IsVisible(kWindow, kLabel));
}

TEST_F(QtToolkitTest, LoadingFromAWorkerRunsOnCreateOnTheUiThread) {
  WindowDefinition details = TestWindowDefinition(created, {});
  details.name = "DetailsWindow";
  QThread* ranOn = nullptr;
  // onCreate records its thread. Comparing it with the test's thread shows it ran on the UI thread
  // although LoadWindow was called from a worker.
  details.onCreate = [&] { ranOn = QThread::currentThread(); };
  std::atomic<bool> loaded{false};
  tk.StartThread([&] {
    tk.LoadWindow(details);
    loaded = tk.IsWindowLoaded("DetailsWindow");
  });
  ASSERT_TRUE(driver.WaitUntil([&] { return loaded.load(); }));
  EXPECT_EQ(ranOn, QThread::currentThread());
}

TEST_F(QtToolkitTest, AWorkersRoutineRunsOnTheUiThreadAndTheWorkerWaitsForIt) {
  QThread* ranOn = nullptr;
  std::atomic<bool> returned{false};
  bool ranBeforeReturn = false;
  tk.StartThread([&] {
    tk.RunOnUiThread([&] {
      ranOn = QThread::currentThread();
      tk.SetWindowTitle(kWindow, "from the worker");  // the operations run directly there
    });
    // Read on the worker right after RunOnUiThread returns, so true means the worker waited for
    // the routine.
    ranBeforeReturn = ranOn != nullptr;
    returned = true;
  });
  ASSERT_TRUE(driver.WaitUntil([&] { return returned.load(); }));
  EXPECT_EQ(ranOn, QThread::currentThread());
  EXPECT_TRUE(ranBeforeReturn);
  EXPECT_EQ(tk.GetWindowTitle(kWindow), "from the worker");
}

TEST_F(QtToolkitTest, AMessageBoxKeepsNoProgramAlive) {
  std::atomic<int> answer{-1};
  tk.StartThread([&] { answer = tk.MessageBox(Gbk("双击电影可以查看详情"), MB_STYLE_OK_INFORMATION); });
  ASSERT_TRUE(driver.WaitUntil([&] { return tk.ShownMessageBox() != nullptr; }));
  // The loop ends with 0 while the worker's box is still open. The box is pressed only afterwards
  // so the worker can finish.
  EXPECT_EQ(driver.RunLoopWhileUserCloses({kWindow}), 0);
  ASSERT_TRUE(tk.PressMessageBoxButton(MB_RESULT_OK));
  EXPECT_TRUE(driver.WaitUntil([&] { return answer == MB_RESULT_OK; }));
}

TEST_F(QtToolkitTest, FontsFromMemory) {
  // The test depends on this system font file being present.
  QFile file(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const std::span<const std::uint8_t> font(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                           static_cast<std::size_t>(bytes.size()));
  const FontHandle handle = tk.AddFontFromMemory(font);
  ASSERT_NE(handle, 0u);
  // Qt's application-font id is handle - 1, which leaves 0 free to mean failure.
  EXPECT_TRUE(QFontDatabase::applicationFontFamilies(static_cast<int>(handle - 1)).contains(QStringLiteral("DejaVu Sans")));
  tk.RemoveFont(handle);
  EXPECT_TRUE(QFontDatabase::applicationFontFamilies(static_cast<int>(handle - 1)).isEmpty());
  // 0, the failure value, is passed on purpose; it must not disturb the rest of the test.
  tk.RemoveFont(0);
  const std::uint8_t junk[] = {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'};
  EXPECT_EQ(tk.AddFontFromMemory(junk), 0u);
}

TEST(QtToolkitExit, EndsAtOnceWhileWorkersAreBlocked) {
  int output[2];
  ASSERT_EQ(::pipe(output), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The helper writes into the pipe. With the read end closed in the child and the write end
  // closed here, read returns 0 once the helper has ended.
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  char helper[] = TOOLKIT_EXIT_HELPER;
  char* arguments[] = {helper, nullptr};
  pid_t child = 0;
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(posix_spawn(&child, helper, &actions, nullptr, arguments, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(output[1]);

  // Everything the helper printed; EOF comes when it has ended.
  std::string printed;
  char buffer[256];
  pollfd readable{output[0], POLLIN, 0};
  // Reads until end of file or 20 s pass. poll's 100 ms timeout keeps the deadline checked when
  // nothing arrives.
  while (std::chrono::steady_clock::now() - started < 20s && ::poll(&readable, 1, 100) >= 0) {
    if (!(readable.revents & (POLLIN | POLLHUP))) continue;
    const ssize_t n = ::read(output[0], buffer, sizeof buffer);
    if (n <= 0) break;
    printed.append(buffer, static_cast<std::size_t>(n));
  }
  // Measured at end of file, before the child is reaped.
  const auto elapsed = std::chrono::steady_clock::now() - started;
  ::close(output[0]);
  int status = 0;
  pid_t ended = 0;
  // Up to 500 tries 10 ms apart, about 5 s, to reap the child without blocking. A child still
  // running is killed so no process outlives the test.
  for (int i = 0; i < 500 && ended == 0; ++i) {
    ended = ::waitpid(child, &status, WNOHANG);
    if (ended == 0) std::this_thread::sleep_for(10ms);
  }
  if (ended == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    FAIL() << "the helper did not end";
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(printed, "workers blocked\n");  // flushed before the process ended
  // The blocked download would hold it for its 30-second stall limit, the box for ever.
  EXPECT_LT(elapsed, 10s);
}

}  // namespace
}  // namespace cinevora::test
