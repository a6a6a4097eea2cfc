#pragma once
// The widgets behind the window definitions that Qt has no ready-made class for, and the looks
// (fonts, colours, borders) every control is dressed in. UI thread only.

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/toolkit/WindowDefinition.h"

namespace cinevora {

// A top-level window of the program. `closing` runs once, when the window is first closed (by the
// user or by close()), before it disappears. With `closesOnEscape`, Escape and Ctrl+W that no
// control took close it.
class ProgramWindow final : public QWidget {
 public:
  std::function<void()> closing;
  bool closesOnEscape = false;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// Runs `pressed` for Return and Enter on the widget it is installed on, and swallows those keys:
// the keyboard's way to do what a double-click on the list does.
class ReturnKeyFilter final : public QObject {
 public:
  ReturnKeyFilter(std::function<void()> pressed, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> pressed_;
};

// The list's text colour and background, in the palette of the list and of its viewport (the
// two a style sheet's rule for the list would colour), in the roles that rule's "color" and
// "background-color" set, in every colour group: the skin's palette never shows through them.
// Under a style sheet each widget's palette is its own (a parent's does not reach it), and a
// re-polish (a sheet set on the application, the window or the list) puts back the palette it
// had at its last polish: the colours are given again then. Owned by the list; UI thread only.
class ListColours final : public QObject {
 public:
  explicit ListColours(QAbstractScrollArea& list);
  // Shows the colours; the same colours again change nothing.
  void Set(Colour text, Colour background);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Dress(QWidget& part) const;

  QAbstractScrollArea& list_;
  Colour text_ = kBlack;
  Colour background_ = kWhite;
};

// A picture box: keeps the encoded bytes exactly as given and decodes them only to draw. Bytes
// that are no picture (or a broken one) draw nothing.
class PictureBox final : public QFrame {
 public:
  PictureBox(PictureFit fit, QWidget* parent);
  void SetPicture(const Bytes& encoded);
  const Bytes& Picture() const { return encoded_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PictureFit fit_;
  Bytes encoded_;
  std::optional<QImage> decoded_;  // empty until the first paint after SetPicture
};

// The colour as Qt takes it.
QColor ToQColor(Colour colour);
// "rgb(r, g, b)" for style sheets.
QString CssColour(Colour colour);
// The style-sheet declarations of a border kind.
QString CssBorder(Border border);

// The style sheets of the controls. Colours are set on the widget itself, so that an
// application-wide skin never overrides them.
QString LabelStyle(const ControlDefinition& d);
QString ButtonStyle(const ButtonColours& c);
// For the edit widget class `widgetClass` ("QLineEdit" or "QPlainTextEdit").
QString EditStyle(const ControlDefinition& d, const char* widgetClass);
// The list's sheet holds only its border, which never changes: its colours change at every
// category switch and go through its palette (ListColours) and its cell painter, since a new
// sheet re-polishes and lays out the list, its header and its scroll bars.
QString ListStyle(Border border);

// Opens the address with the desktop's handler for its scheme; does not wait.
void OpenWithDesktop(const Text& url);

// What a button shows for a caption: an "&" is shown, never taken for a mnemonic.
QString ButtonCaption(const Text& caption);

// The frame of a picture box for a border kind.
void ApplyFrame(QFrame& frame, Border border);

// The font of a definition: face (empty keeps the application's), height in pixels (negative =
// character height, positive = cell height, both taken as Qt's pixel size), weight.
QFont FontFor(const FontSpec& wanted);

// What a multi-line edit box shows for a Text: CR LF breaks the line; a CR or an LF on its own
// breaks nothing and shows nothing, as in the classic edit control the page texts are written for
// (the description's "<br />" lines end in CR LF LF and must not come out double-spaced).
QString EditDisplayText(const Text& text);

}  // namespace cinevora
