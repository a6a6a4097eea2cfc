// QtToolkit: the properties of windows and controls.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/toolkit/QtText.h"
#include "platform/toolkit/QtToolkitInternals.h"
#include "platform/toolkit/ToolkitRules.h"

namespace cinevora {

// --- Properties ----------------------------------------------------------------------------------

void QtToolkit::SetWindowTitle(std::string_view window, const Text& title) {
  // The title is stored in the Window record as well as shown, and GetWindowTitle answers from
  // that record rather than from the widget; an unknown window is ignored.
  OnUi([&] {
    if (Window* w = FindWindow(window)) {
      w->title = title;
      w->widget->setWindowTitle(ToQString(title));
    }
  });
}

// An unknown window gives an empty Text.
Text QtToolkit::GetWindowTitle(std::string_view window) {
  return OnUi([&] {
    const Window* w = FindWindow(window);
    return w ? w->title : Text();
  });
}

// Find only looks among CAPTIONED_KINDS, so a name of another kind does nothing. The caption is
// stored first and then shown by whichever of the two widget classes the control is. A button's
// text goes through ButtonCaption, so an "&" is shown rather than taken for a mnemonic.
void QtToolkit::SetCaption(std::string_view window, std::string_view control, const Text& caption) {
  OnUi([&] {
    Control* c = Find(window, control, CAPTIONED_KINDS);
    if (c == nullptr) return;
    c->state.caption = caption;
    if (auto* label = qobject_cast<QLabel*>(c->widget)) label->setText(ToQString(caption));
    if (auto* button = qobject_cast<QPushButton*>(c->widget)) button->setText(ButtonCaption(caption));
  });
}

// Answers from the stored caption, or an empty Text when no captioned control has that name.
Text QtToolkit::GetCaption(std::string_view window, std::string_view control) {
  return OnUi([&] {
    const Control* c = Find(window, control, CAPTIONED_KINDS);
    return c ? c->state.caption : Text();
  });
}

void QtToolkit::SetVisible(std::string_view window, std::string_view control, bool visible) {
  OnUi([&] {
    if (Control* c = Find(window, control, SHOWN_KINDS)) {
      c->state.visible = visible;
      c->widget->setVisible(visible);
    }
  });
}

// Gives false both for a hidden control and for a name that is not a shown kind. It reports the
// stored flag, not whether Qt is showing the widget at the moment.
bool QtToolkit::IsVisible(std::string_view window, std::string_view control) {
  return OnUi([&] {
    const Control* c = Find(window, control, SHOWN_KINDS);
    return c != nullptr && c->state.visible;
  });
}

// The stored face is what EffectiveFontFace makes of the request, and that same value goes to Qt,
// so GetFontFace reports the face as applied. Only the family of the widget's current font is
// replaced; its size and weight stay.
void QtToolkit::SetFontFace(std::string_view window, std::string_view control, const Text& face) {
  OnUi([&] {
    Control* c = Find(window, control, LETTERED_KINDS);
    if (c == nullptr) return;
    c->state.font.face = EffectiveFontFace(face);
    QFont font = c->widget->font();
    font.setFamily(ToQString(c->state.font.face));
    c->widget->setFont(font);
  });
}

Text QtToolkit::GetFontFace(std::string_view window, std::string_view control) {
  return OnUi([&] {
    const Control* c = Find(window, control, LETTERED_KINDS);
    return c ? c->state.font.face : Text();
  });
}

// TimerPeriodChange decides from the stored period and the request whether anything changes; when
// nothing does, a running timer is left alone rather than restarted. A resulting period of 0 stops
// the timer. Any other period restarts it with that interval and counts the start in timerStarts.
void QtToolkit::SetTimerPeriod(std::string_view window, std::string_view timer, int milliseconds) {
  OnUi([&] {
    Control* c = Find(window, timer, {ControlKind::Timer});
    if (c == nullptr) return;
    const TimerChange change = TimerPeriodChange(c->state.timerPeriod, milliseconds);
    if (!change.changes) return;
    c->state.timerPeriod = change.period;
    if (change.period == 0) {
      c->timer->stop();
    } else {
      c->timer->start(change.period);
      ++c->timerStarts;
    }
  });
}

int QtToolkit::GetTimerPeriod(std::string_view window, std::string_view timer) {
  return OnUi([&] {
    const Control* c = Find(window, timer, {ControlKind::Timer});
    return c ? c->state.timerPeriod : 0;
  });
}

void QtToolkit::SetListTextColour(std::string_view window, std::string_view list, Colour colour) {
  OnUi([&] {
    if (Control* c = Find(window, list, {ControlKind::ListView})) {
      c->state.textColour = colour;
      c->ApplyListColours();
    }
  });
}

// The text background is kept in the Control itself rather than in its state, unlike the other two
// colours; ApplyListColours applies all three together.
void QtToolkit::SetListTextBackgroundColour(std::string_view window, std::string_view list, Colour colour) {
  OnUi([&] {
    if (Control* c = Find(window, list, {ControlKind::ListView})) {
      c->textBackgroundColour = colour;
      c->ApplyListColours();
    }
  });
}

void QtToolkit::SetListBackgroundColour(std::string_view window, std::string_view list, Colour colour) {
  OnUi([&] {
    if (Control* c = Find(window, list, {ControlKind::ListView})) {
      c->state.backgroundColour = colour;
      c->ApplyListColours();
    }
  });
}

// The three list getters return the stored value, or Colour{0} for a name that is not a list view.
Colour QtToolkit::GetListTextColour(std::string_view window, std::string_view list) {
  return OnUi([&] {
    const Control* c = Find(window, list, {ControlKind::ListView});
    return c ? c->state.textColour : Colour{0};
  });
}

Colour QtToolkit::GetListTextBackgroundColour(std::string_view window, std::string_view list) {
  return OnUi([&] {
    const Control* c = Find(window, list, {ControlKind::ListView});
    return c ? c->textBackgroundColour : Colour{0};
  });
}

Colour QtToolkit::GetListBackgroundColour(std::string_view window, std::string_view list) {
  return OnUi([&] {
    const Control* c = Find(window, list, {ControlKind::ListView});
    return c ? c->state.backgroundColour : Colour{0};
  });
}

// The cast relies on every PictureBox control having a PictureBox widget. The bytes are handed
// over undecoded.
void QtToolkit::SetPicture(std::string_view window, std::string_view box, const Bytes& encoded) {
  OnUi([&] {
    if (Control* c = Find(window, box, {ControlKind::PictureBox})) static_cast<PictureBox*>(c->widget)->SetPicture(encoded);
  });
}

// Returns the bytes exactly as they were set, or empty bytes for an unknown box.
Bytes QtToolkit::GetPicture(std::string_view window, std::string_view box) {
  return OnUi([&] {
    const Control* c = Find(window, box, {ControlKind::PictureBox});
    return c ? static_cast<PictureBox*>(c->widget)->Picture() : Bytes();
  });
}

namespace {

// The user's text of an editable box, with the line ends the program's texts use.
Text TypedEditText(const QWidget* widget) {
  // A multi-line box holds bare LF breaks, and they are turned back into CR LF, so "a\nb" reads as
  // "a\r\nb". A single-line box's text is returned as it stands.
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) {
    return FromQString(plain->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
  }
  return FromQString(static_cast<const QLineEdit*>(widget)->text());
}

}  // namespace

// The content is stored as given and shown through EditDisplayText in a multi-line box. writing is
// raised only while the widget's text is replaced, and userEdited is cleared afterwards, so
// GetEditText answers from the stored content until userEdited is set again.
void QtToolkit::SetEditText(std::string_view window, std::string_view edit, const Text& content) {
  OnUi([&] {
    Control* c = Find(window, edit, {ControlKind::EditBox});
    if (c == nullptr) return;
    c->state.caption = content;
    c->edit->writing = true;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(c->widget)) {
      plain->setPlainText(EditDisplayText(content));
    } else {
      static_cast<QLineEdit*>(c->widget)->setText(ToQString(content));
    }
    c->edit->writing = false;
    c->edit->userEdited = false;
  });
}

// If the user has typed since the last write, the stored caption is first refreshed from the
// widget, so the appended text follows what is shown rather than older content. The text is
// inserted at the end instead of replacing the whole box, and the multi-line box then scrolls to
// keep the cursor in view.
void QtToolkit::AppendEditText(std::string_view window, std::string_view edit, const Text& text) {
  OnUi([&] {
    Control* c = Find(window, edit, {ControlKind::EditBox});
    if (c == nullptr) return;
    if (c->edit->userEdited) c->state.caption = TypedEditText(c->widget);
    c->state.caption += text;
    c->edit->writing = true;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(c->widget)) {
      plain->moveCursor(QTextCursor::End);
      plain->insertPlainText(EditDisplayText(text));
      plain->ensureCursorVisible();
    } else {
      auto* line = static_cast<QLineEdit*>(c->widget);
      // Moves the cursor to the end without selecting, so the insert cannot replace a selection.
      line->end(false);
      line->insert(ToQString(text));
    }
    c->edit->writing = false;
    c->edit->userEdited = false;
  });
}

// Reads the widget only when userEdited is set. Otherwise it returns the stored caption, which
// keeps its CR LF line ends exactly as written.
Text QtToolkit::GetEditText(std::string_view window, std::string_view edit) {
  return OnUi([&] {
    const Control* c = Find(window, edit, {ControlKind::EditBox});
    if (c == nullptr) return Text();
    return c->edit->userEdited ? TypedEditText(c->widget) : c->state.caption;
  });
}

}  // namespace cinevora
