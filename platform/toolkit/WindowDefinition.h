#pragma once
// Windows are data: a window definition lists its controls and its event bindings, and a toolkit
// (QtToolkit for the screen, HeadlessToolkit for tests) realises it. The same definition feeds
// both, so a test can check a colour or a visibility without a screen.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/Colour.h"
#include "text/Text.h"

namespace cinevora {

enum class ControlKind { PictureBox, Timer, Label, Button, EditBox, ListView };

enum class Border {
  None,
  Single,         // a one-pixel line
  ShallowSunken,  // a thin sunken frame
  StaticEdge,     // the list view's thin static edge
};

enum class PictureFit {
  Stretch,     // scaled to fill the box, aspect ratio not kept
  ActualSize,  // drawn at its own size from the top-left corner, cut off at the box
};

struct FontSpec {
  Text face;          // CP936, e.g. Gbk("微软雅黑"); empty = the toolkit's default face
  int height = -12;   // pixels; negative = character height, positive = cell height
  int weight = 400;   // 400 normal, 700 bold
  bool gb2312 = true; // GB2312 character set
};

// The coloured button's background per state; the caption is white in every state.
struct ButtonColours {
  Colour outside = 0;  // mouse outside
  Colour hover = 0;    // mouse over
  Colour focused = 0;  // has the focus
};

struct ListColumn {
  Text heading;  // CP936
  int width = 0; // pixels; 0 = present but not visible
};

// One entry that an edit box's context menu offers for the line under the pointer.
struct LineAction {
  enum class Kind {
    CopyText,  // puts `argument` on the clipboard
    OpenUrl,   // opens `argument` with the desktop's handler, as Toolkit::OpenUrl
  };
  Text caption;  // CP936
  Kind kind = Kind::CopyText;
  Text argument;  // CP936
  bool enabled = true;  // false: shown greyed out, choosing it is impossible
};

struct ControlDefinition {
  ControlKind kind = ControlKind::Label;
  std::string name;    // the toolkit's name for the control, UTF-8 ("超级列表框1")
  std::string parent;  // empty: the window's client area; else the name of a picture box
  int left = 0, top = 0, width = 0, height = 0;

  Text caption;        // label and button caption, edit box content (CP936)
  // What assistive technology announces for the control (CP936); empty: what the toolkit derives
  // itself (a button's caption, a label's text).
  Text accessibleName;
  Text accessibleDescription;
  bool visible = true;
  FontSpec font;

  Colour textColour = kBlack;        // labels, edit boxes, the list view
  Colour backgroundColour = kWhite;  // labels, edit boxes, the list view (and its text background)
  ButtonColours buttonColours;       // buttons

  Bytes picture;                     // picture boxes: encoded image file bytes
  PictureFit pictureFit = PictureFit::Stretch;
  Border border = Border::None;

  bool multiLine = false;            // edit boxes
  bool readOnly = false;
  bool verticalScrollBar = false;

  // Edit boxes: the entries their context menu offers above the usual ones, made for the line
  // under the pointer (CP936, without its line end; a one-line box's whole content). Runs on the
  // UI thread. Null: the usual menu only.
  std::function<std::vector<LineAction>(const Text& line)> lineActions;

  int timerPeriod = 0;               // timers: milliseconds, 0 = stopped

  std::vector<ListColumn> columns;   // list view (report style)
  bool headerVisible = true;

  std::function<void()> onClick;        // buttons: a click, or Space while it has the focus
  // The list view: a double-click on a row, or Return or Enter while the list has the focus.
  std::function<void()> onDoubleClick;
  std::function<void()> onTimer;        // timers
};

struct WindowDefinition {
  std::string name;      // "MainWindow", "DetailsWindow", "PlayerWindow"
  Text title;            // CP936
  int left = -1, top = -1;  // screen position of the frame; -1 lets the toolkit place it
  int outerWidth = 0, outerHeight = 0;  // frame included
  bool fixedBorder = false;             // true: the user cannot resize it
  bool closesOnEscape = false;          // true: Escape and Ctrl+W close it as its close box does
  Colour background = kWhite;
  Text accessibleDescription;  // CP936; assistive technology names the window by its title
  // Tab visits the controls that take the focus (buttons, edit boxes, the list view) in this
  // order, so a definition lists them in reading order: row by row, left to right.
  std::vector<ControlDefinition> controls;

  std::function<void()> onCreate;   // runs once while the window is loaded, before it is usable
  std::function<void()> onDestroy;  // runs once when the window is about to be destroyed
};

}  // namespace cinevora
