/*
 * Provides the behaviour behind the program's own widgets and the helpers that dress controls.
 * ProgramWindow runs its closing callback once and closes on Escape or Ctrl+W. ReturnKeyFilter
 * turns Return and Enter into a callback. ListColours writes the list's colours into the palettes
 * of the list and its viewport, and writes them again after each palette change. PictureBox holds
 * encoded bytes and decodes them only when it paints. The free functions turn Colour, Border and
 * FontSpec values into Qt colours, style-sheet text, frame styles and fonts.
 */
#include "platform/toolkit/QtControls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QPainter>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "platform/toolkit/QtText.h"

namespace cinevora {

// The close is always accepted; nothing here can refuse it.
void ProgramWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // Taken out before it runs: a window closes once, and the callback may close it again.
  if (const auto callback = std::exchange(closing, nullptr)) callback();
}

void ProgramWindow::keyPressEvent(QKeyEvent* event) {
  const QKeyCombination pressed = event->keyCombination();
  // The combination is compared exactly, so Escape with a modifier held, or Ctrl+Shift+W, does not
  // close the window. Any other key goes to QWidget's handler.
  if (closesOnEscape && (pressed == QKeyCombination(Qt::Key_Escape) ||
                         pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_W))) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

ReturnKeyFilter::ReturnKeyFilter(std::function<void()> pressed, QObject* parent)
    : QObject(parent), pressed_(std::move(pressed)) {}

// Returning true keeps Return and Enter (the keypad's key) from reaching the watched widget. Any
// other event goes through the default filter, which passes it on.
bool ReturnKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return QObject::eventFilter(watched, event);
  // A copy: the handler may close the window that owns this filter.
  if (const std::function<void()> handler = pressed_) handler();
  return true;
}

// Parented to the list, so it is deleted with it. Both the list and its viewport are watched
// because each keeps its own palette.
ListColours::ListColours(QAbstractScrollArea& list) : QObject(&list), list_(list) {
  list_.installEventFilter(this);
  list_.viewport()->installEventFilter(this);
}

// The colours are stored first, so that a later palette change dresses the widgets with them.
void ListColours::Set(Colour text, Colour background) {
  text_ = text;
  background_ = background;
  Dress(list_);
  Dress(*list_.viewport());
}

// Returns false, so the palette change still reaches the widget.
bool ListColours::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::PaletteChange) Dress(*static_cast<QWidget*>(watched));
  return false;
}

void ListColours::Dress(QWidget& part) const {
  QPalette palette = part.palette();
  // setColor without a group sets the role in every colour group.
  for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    palette.setColor(role, ToQColor(text_));
  }
  for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
    palette.setColor(role, ToQColor(background_));
  }
  // Given only when it differs: a palette set here is itself a change, seen here again.
  if (palette != part.palette()) part.setPalette(palette);
}

PictureBox::PictureBox(PictureFit fit, QWidget* parent) : QFrame(parent), fit_(fit) {}

// Dropping the decoded image makes the next paint decode the new bytes; update only schedules that
// paint.
void PictureBox::SetPicture(const Bytes& encoded) {
  encoded_ = encoded;
  decoded_.reset();
  update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (encoded_.empty()) return;
  // Qt's image reader refuses pictures that would decode to more than its allocation limit
  // (256 MB by default), so a hostile poster cannot exhaust memory here.
  if (!decoded_) {
    // QImage::fromData takes an int length, so larger data becomes a null image. A failed decode
    // is kept too, so broken bytes are not decoded again on every paint.
    decoded_ = encoded_.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())
                   ? QImage()
                   : QImage::fromData(encoded_.data(), static_cast<int>(encoded_.size()));
  }
  if (decoded_->isNull()) return;
  QPainter painter(this);
  const QRect area = contentsRect();
  painter.setClipRect(area);
  // Stretch scales the picture to the contents rectangle. Otherwise it is drawn at its own size
  // from the top-left corner and cut off by the clip.
  if (fit_ == PictureFit::Stretch) {
    painter.drawImage(area, *decoded_);
  } else {
    painter.drawImage(area.topLeft(), *decoded_);
  }
}

QColor ToQColor(Colour colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

QString CssColour(Colour colour) {
  // For red 255, green 128 and blue 0 this gives "rgb(255, 128, 0)".
  return QStringLiteral("rgb(%1, %2, %3)").arg(RedOf(colour)).arg(GreenOf(colour)).arg(BlueOf(colour));
}

QString CssBorder(Border border) {
  switch (border) {
    case Border::None:
      return QStringLiteral("border: none;");
    case Border::Single:
      return QStringLiteral("border: 1px solid rgb(0, 0, 0);");
    case Border::ShallowSunken:  // dark above and left, light below and right
      return QStringLiteral(
          "border-width: 1px; border-style: solid;"
          " border-color: rgb(160, 160, 160) rgb(255, 255, 255) rgb(255, 255, 255) rgb(160, 160, 160);");
    case Border::StaticEdge:
      return QStringLiteral("border: 1px solid rgb(130, 135, 144);");
  }
  // Reached only for a value outside the four kinds, and gives no declarations.
  return QString();
}

QString LabelStyle(const ControlDefinition& d) {
  return QStringLiteral("QLabel { color: %1; background-color: %2; border: none; }")
      .arg(CssColour(d.textColour), CssColour(d.backgroundColour));
}

QString ButtonStyle(const ButtonColours& c) {
  // The hover rule comes after the focus rule, so a focused button under the pointer shows the
  // hover colour. The arguments fill %1, %2 and %3 in order: outside, hover, focused.
  return QStringLiteral(
             "QPushButton { color: rgb(255, 255, 255); background-color: %1; border: none; }"
             " QPushButton:focus { background-color: %3; }"
             " QPushButton:hover { background-color: %2; }")
      .arg(CssColour(c.outside), CssColour(c.hover), CssColour(c.focused));
}

QString EditStyle(const ControlDefinition& d, const char* widgetClass) {
  // The selector names the widget class, so the rule applies to that class only.
  return QStringLiteral("%1 { color: %2; background-color: %3; %4 }")
      .arg(QLatin1String(widgetClass), CssColour(d.textColour), CssColour(d.backgroundColour), CssBorder(d.border));
}

QString ListStyle(Border border) { return QStringLiteral("QTreeWidget { %1 }").arg(CssBorder(border)); }

void OpenWithDesktop(const Text& url) { QDesktopServices::openUrl(QUrl(ToQString(url))); }

// "A&B" becomes "A&&B", which Qt shows as "A&B".
QString ButtonCaption(const Text& caption) { return ToQString(caption).replace(u'&', QStringLiteral("&&")); }

void ApplyFrame(QFrame& frame, Border border) {
  switch (border) {
    // No frame returns at once and leaves the line width as it was; every other kind gets a
    // one-pixel line.
    case Border::None:
      frame.setFrameStyle(QFrame::NoFrame);
      return;
    case Border::Single:
      frame.setFrameStyle(QFrame::Box | QFrame::Plain);
      break;
    case Border::ShallowSunken:
      frame.setFrameStyle(QFrame::Panel | QFrame::Sunken);
      break;
    case Border::StaticEdge:
      frame.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
      break;
  }
  frame.setLineWidth(1);
}

QFont FontFor(const FontSpec& wanted) {
  QFont font = QApplication::font();
  if (!wanted.face.empty()) font.setFamilies({ToQString(wanted.face)});
  // A height of -12 and one of 12 both give a 12-pixel font; 0 keeps the application's size.
  if (wanted.height != 0) font.setPixelSize(std::abs(wanted.height));
  // Qt's weights run from 1 to 1000, so 0 becomes 1 and 1200 becomes 1000.
  font.setWeight(static_cast<QFont::Weight>(std::clamp(wanted.weight, 1, 1000)));
  return font;
}

QString EditDisplayText(const Text& text) {
  const QString raw = ToQString(text);
  QString shown;
  shown.reserve(raw.size());
  // For "a\r\n\nb", the CR LF pair becomes one LF and the lone LF is dropped, which gives "a\nb".
  for (qsizetype i = 0; i < raw.size(); ++i) {
    const QChar c = raw[i];
    if (c == u'\r' && i + 1 < raw.size() && raw[i + 1] == u'\n') {
      shown += u'\n';
      ++i;
    } else if (c != u'\r' && c != u'\n') {
      shown += c;
    }
  }
  return shown;
}

}  // namespace cinevora
