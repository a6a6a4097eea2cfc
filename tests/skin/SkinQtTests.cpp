// The skin library in a real (offscreen) QApplication, and the embedded font and pictures as Qt
// reads them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QFontDatabase>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRawFont>
#include <QScrollBar>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/skin/SkinFile.h"
#include "platform/skin/SkinLibrary.h"
#include "platform/skin/SkinTint.h"
#include "platform/toolkit/HeadlessToolkit.h"
#include "resources/Resources.h"
#include "SkinTestSupport.h"
#include "tests/toolkit/NoNetwork.h"

namespace cinevora {
namespace {

QByteArray Embedded(const char* name) {
  const auto bytes = ResourceBytes(name);
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

QColor Q(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

const Colour SKIN_WINDOW = Rgb(0xF4, 0xF8, 0xFB);  // the embedded skin's window background
const Colour SKIN_HIGHLIGHT = Rgb(8, 168, 218);
const Colour SKIN_TEXT = Rgb(0x1F, 0x2B, 0x36);
const Colour BUTTON = Rgb(218, 84, 45);             // a coloured button's own colour

class SkinQtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "skin_qt_test";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  static void TearDownTestSuite() { app_.reset(); }

  // The built library under its program name and the embedded skin, in a fresh folder.
  void SetUp() override {
    skintest::InstallSkinLibrary(folder_, SKIN_LIBRARY_BUILT);
    skintest::WriteBytes(folder_.File("win8.she"), Embedded("SkinFileImage").toStdString());
  }

  static std::unique_ptr<QApplication> app_;
  test::NoNetwork inet_;
  HeadlessToolkit toolkit_{inet_};
  skintest::ScratchFolder folder_;
  SkinLibrary skin_{toolkit_, {folder_.Path().string()}};
};
std::unique_ptr<QApplication> SkinQtTest::app_;

QColor PixelAt(QWidget& widget, QPoint point) { return widget.grab().toImage().pixelColor(point); }

// Counts, per widget, the events Qt sends when it polishes a widget and when it re-styles one.
class StyleEvents : public QObject {
 public:
  StyleEvents() { qApp->installEventFilter(this); }
  std::map<QObject*, int> polished, restyled;
  void Clear() {
    polished.clear();
    restyled.clear();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Polish) ++polished[watched];
    if (event->type() == QEvent::StyleChange) ++restyled[watched];
    return false;
  }
};

// Expects that nothing but scroll bars and the widgets of `expected` was re-styled, and each of
// those was.
void ExpectRestyledOnly(const StyleEvents& events, const std::vector<QWidget*>& expected) {
  for (const auto& [object, count] : events.restyled) {
    EXPECT_TRUE(qobject_cast<QScrollBar*>(object) != nullptr || std::ranges::count(expected, object) == 1)
        << object->metaObject()->className() << " re-styled";
  }
  for (QWidget* widget : expected) EXPECT_TRUE(events.restyled.contains(widget)) << widget->metaObject()->className();
}

// A window like the program's: coloured buttons and a list of rows with their own style sheets,
// the list long enough for a scroll bar, and an edit box with a sheet of its own.
struct ListWindow {
  QWidget window;
  QTreeWidget* list = new QTreeWidget(&window);
  QLineEdit* edit = new QLineEdit(&window);
  std::vector<QPushButton*> buttons;

  ListWindow() {
    window.resize(400, 300);
    for (int i = 0; i < 3; ++i) {
      buttons.push_back(new QPushButton(QString("Category %1").arg(i), &window));
      buttons.back()->setGeometry(i * 130, 0, 125, 40);
      buttons.back()->setStyleSheet("QPushButton { background-color: rgb(218, 84, 45); color: white; border: none; }");
    }
    list->setGeometry(0, 50, 400, 200);
    list->setHeaderHidden(true);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setStyleSheet("QTreeWidget { color: white; background-color: rgb(0, 163, 0); }");
    for (int row = 0; row < 100; ++row) list->addTopLevelItem(new QTreeWidgetItem({QString("Movie %1").arg(row)}));
    edit->setGeometry(0, 260, 200, 30);
    edit->setStyleSheet("QLineEdit { color: black; background-color: white; border: 1px solid rgb(0, 0, 0); }");
  }

  // The colour of the list's vertical scroll bar: in its track, and in its handle (at the top).
  QColor Track() { return PixelAt(*list->verticalScrollBar(), {1, list->verticalScrollBar()->height() - 4}); }
  QColor Handle() { return PixelAt(*list->verticalScrollBar(), {7, 12}); }
};

TEST_F(SkinQtTest, AttachSkinsThePaletteAndAdjustRetintsItButNotExplicitColours) {
  QWidget window;
  window.resize(300, 120);
  auto* button = new QPushButton("3D", &window);
  button->setGeometry(10, 10, 120, 40);
  button->setStyleSheet("QPushButton { background-color: rgb(218, 84, 45); color: white; border: none; }");
  auto* edit = new QLineEdit(&window);
  edit->setGeometry(10, 60, 120, 30);
  window.show();
  const QPoint buttonMiddle(20, 20), windowCorner(250, 100), editInside(100, 75);

  ASSERT_EQ(skin_.AttachEx(folder_.File("win8.she"), ""), 1);
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), Q(SKIN_WINDOW));
  EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), Q(SKIN_HIGHLIGHT));
  EXPECT_EQ(PixelAt(window, windowCorner), Q(SKIN_WINDOW));
  EXPECT_EQ(PixelAt(window, buttonMiddle), Q(BUTTON));
  EXPECT_EQ(PixelAt(window, editInside), Qt::white);  // the skin's edit background

  ASSERT_EQ(skin_.AdjustHSV(120, 90, 40), 1);
  const SkinTint tint{120, 90, 40};
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), Q(TintColour(SKIN_WINDOW, tint)));
  EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), Q(TintColour(SKIN_HIGHLIGHT, tint)));
  EXPECT_NE(TintColour(SKIN_HIGHLIGHT, tint), SKIN_HIGHLIGHT);
  EXPECT_EQ(QApplication::palette().color(QPalette::WindowText), Q(SKIN_TEXT));  // text untinted
  EXPECT_EQ(PixelAt(window, windowCorner), Q(TintColour(SKIN_WINDOW, tint)));
  EXPECT_EQ(PixelAt(window, buttonMiddle), Q(BUTTON));  // the button's own colour stays

  // The skin's own colours come back with a tint of nothing.
  ASSERT_EQ(skin_.AdjustHSV(0, 0, 0), 1);
  EXPECT_EQ(PixelAt(window, windowCorner), Q(SKIN_WINDOW));
}

TEST_F(SkinQtTest, ScrollBarsAndMessageBoxesShowTheCurrentTintWhetherOpenOrMadeLater) {
  const std::optional<SkinColours> skin = ReadSkinFile(folder_.File("win8.she"));
  ASSERT_TRUE(skin);
  ASSERT_EQ(skin_.AttachEx(folder_.File("win8.she"), ""), 1);
  ListWindow open;
  open.window.show();
  QMessageBox openBox(QMessageBox::NoIcon, "Box", "Opened before any tint", QMessageBox::Ok);
  openBox.show();

  // Each step tints (or not), then opens a window and a box: the new ones and those open all along
  // show the tinted colours.
  const std::optional<SkinTint> steps[] = {std::nullopt, SkinTint{120, 90, 40}, SkinTint{-80, 0, 0},
                                           SkinTint{0, 0, 0}};
  for (const std::optional<SkinTint>& step : steps) {
    SCOPED_TRACE(step ? QString("tint %1,%2,%3").arg(step->hue).arg(step->saturation).arg(step->brightness).toStdString()
                      : std::string("attached only"));
    if (step) {
      ASSERT_EQ(skin_.AdjustHSV(step->hue, step->saturation, step->brightness), 1);
    }
    const SkinColours shown = step ? TintSkin(*skin, *step) : *skin;
    ListWindow later;
    later.window.show();
    QMessageBox laterBox(QMessageBox::NoIcon, "Box", "Opened after the tint", QMessageBox::Ok);
    laterBox.show();
    QCoreApplication::processEvents();

    for (ListWindow* w : {&open, &later}) {
      EXPECT_EQ(w->Track(), Q(shown.scrollTrack));
      EXPECT_EQ(w->Handle(), Q(shown.scrollHandle));
    }
    for (QMessageBox* box : {&openBox, &laterBox}) {
      QAbstractButton& ok = *box->button(QMessageBox::Ok);
      EXPECT_EQ(PixelAt(*box, {2, 2}), Q(shown.messageBackground));
      EXPECT_EQ(PixelAt(ok, {4, ok.height() / 2}), Q(shown.buttonBackground));
    }
  }
}

TEST_F(SkinQtTest, ARetintRestylesOnlyTheWidgetsItsStyleSheetColoursAndTheSameTintNothing) {
  ASSERT_EQ(skin_.AttachEx(folder_.File("win8.she"), ""), 1);
  ListWindow w;
  auto* bare = new QLineEdit(&w.window);  // no sheet of its own: the skin's edit borders apply
  bare->setGeometry(210, 260, 180, 30);
  const QString editSheet = w.edit->styleSheet(), buttonSheet = w.buttons[0]->styleSheet();
  w.window.show();
  QCoreApplication::processEvents();

  StyleEvents events;
  ASSERT_EQ(skin_.AdjustHSV(150, 100, 0), 1);
  ExpectRestyledOnly(events, {w.list->verticalScrollBar(), w.list->horizontalScrollBar(), bare});
  EXPECT_EQ(w.edit->styleSheet(), editSheet);  // a sheet of the program's own stays as it is
  EXPECT_EQ(w.buttons[0]->styleSheet(), buttonSheet);

  // A category clicked again: nothing to redo.
  events.Clear();
  ASSERT_EQ(skin_.AdjustHSV(150, 100, 0), 1);
  QCoreApplication::processEvents();
  EXPECT_TRUE(events.restyled.empty());
}

TEST_F(SkinQtTest, AWindowTintedBeforeItIsShownIsPolishedOnceInItsFinalColours) {
  const std::optional<SkinColours> skin = ReadSkinFile(folder_.File("win8.she"));
  ASSERT_TRUE(skin);
  ASSERT_EQ(skin_.AttachEx(folder_.File("win8.she"), ""), 1);
  ListWindow w;  // built after the skin is attached, as at start-up
  StyleEvents events;
  ASSERT_EQ(skin_.AdjustHSV(120, 90, 40), 1);
  ExpectRestyledOnly(events, {w.list->verticalScrollBar()});

  events.Clear();
  w.window.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(events.restyled.empty());
  for (const auto& [widget, count] : events.polished) EXPECT_EQ(count, 1) << widget->metaObject()->className();
  EXPECT_EQ(w.Track(), Q(TintSkin(*skin, {120, 90, 40}).scrollTrack));
}

TEST_F(SkinQtTest, ACallFromAWorkerReachesTheWindowsThroughTheUiThread) {
  ASSERT_EQ(skin_.AttachEx(folder_.File("win8.she"), ""), 1);
  std::thread worker([this] { skin_.AdjustHSV(-80, 0, 0); });
  worker.join();
  // Queued, so it has not happened yet: the UI thread (this one) has not run its events.
  EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), Q(SKIN_HIGHLIGHT));
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::palette().color(QPalette::Highlight),
            Q(TintColour(SKIN_HIGHLIGHT, {-80, 0, 0})));
}

TEST_F(SkinQtTest, SpinnerFontIsSetupWithAVisibleFrameAtEveryCode) {
  const QByteArray font = Embedded("SpinnerFont");
  const int id = QFontDatabase::addApplicationFontFromData(font);
  ASSERT_GE(id, 0);
  EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains("Setup"));
  QFontDatabase::removeApplicationFont(id);

  const QRawFont raw(font, 16);
  ASSERT_TRUE(raw.isValid());
  EXPECT_TRUE(raw.supportsCharacter(QChar(0x20)));
  EXPECT_TRUE(raw.supportsCharacter(QChar(0x0D)));
  for (char16_t code = 0xE052; code <= 0xE0CB; ++code) {
    SCOPED_TRACE(static_cast<int>(code));
    ASSERT_TRUE(raw.supportsCharacter(QChar(code)));
    // Drawn at 16 px, white on the header blue, as the spinner label draws it.
    QImage frame(20, 20, QImage::Format_RGB32);
    frame.fill(QColor(8, 168, 218));
    {
      QPainter painter(&frame);
      painter.setRenderHint(QPainter::Antialiasing);
      const quint32 glyph = raw.glyphIndexesForString(QString(QChar(code))).value(0);
      painter.fillPath(raw.pathForGlyph(glyph).translated(2, 16), Qt::white);
    }
    int bright = 0;
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = 0; x < frame.width(); ++x) bright += qRed(frame.pixel(x, y)) > 160 ? 1 : 0;
    }
    EXPECT_GE(bright, 8);  // a shape, not a speck
  }
}

TEST_F(SkinQtTest, PicturesDecode) {
  const struct {
    const char* name;
    QSize size;
  } cases[] = {{"MainHeader", {427, 22}}, {"MainBadge", {63, 41}}, {"MainFooter", {1353, 105}},
               {"PlayerBanner", {865, 130}}, {"DefaultPoster", {213, 160}}};
  for (const auto& c : cases) {
    EXPECT_EQ(QImage::fromData(Embedded(c.name)).size(), c.size) << c.name;
  }
}

}  // namespace
}  // namespace cinevora
