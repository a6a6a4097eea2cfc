#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QMetaObject>
#include <QPalette>
#include <QString>
#include <QThread>
#include <QWidget>

#include "platform/skin/SkinApply.h"
#include "platform/skin/SkinStyleSheet.h"
#include "platform/skin/SkinWidgetSheets.h"

namespace cinevora {
namespace {

QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

QPalette SkinPalette(const SkinColours& c) {
  QPalette palette;
  palette.setColor(QPalette::Window, ToQColor(c.windowBackground));
  palette.setColor(QPalette::WindowText, ToQColor(c.windowText));
  palette.setColor(QPalette::Base, ToQColor(c.editBackground));
  palette.setColor(QPalette::AlternateBase, ToQColor(c.windowBackground));
  palette.setColor(QPalette::Text, ToQColor(c.editText));
  palette.setColor(QPalette::Button, ToQColor(c.buttonBackground));
  palette.setColor(QPalette::ButtonText, ToQColor(c.buttonText));
  palette.setColor(QPalette::Light, ToQColor(c.frameLight));
  palette.setColor(QPalette::Midlight, ToQColor(c.frameLight));
  palette.setColor(QPalette::Mid, ToQColor(c.frameMid));
  palette.setColor(QPalette::Dark, ToQColor(c.frameDark));
  palette.setColor(QPalette::Shadow, ToQColor(c.frameDark));
  palette.setColor(QPalette::Highlight, ToQColor(c.highlight));
  palette.setColor(QPalette::HighlightedText, ToQColor(c.highlightText));
  palette.setColor(QPalette::ToolTipBase, ToQColor(c.windowBackground));
  palette.setColor(QPalette::ToolTipText, ToQColor(c.windowText));
  // Disabled text is drawn in the frame colour, so it reads as switched off on any tint.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, ToQColor(c.frameMid));
  }
  return palette;
}

void ShowPalette(const QPalette& palette) {
  if (palette == QApplication::palette()) return;
  QApplication::setPalette(palette);
  // Qt (6.4) passes a new application palette on to the widgets later, from the running event
  // loop (checked: a widget has it only once the loop has turned). The widgets used to have it at
  // once because a new application style sheet re-polished them all, which a re-tint no longer
  // does; so each widget is sent the change here and has the tint when it returns: it re-reads
  // the application palette, keeps what was set on it, passes the change on to its children and
  // repaints. Qt's own pass then finds nothing left to change.
  QEvent changed(QEvent::ApplicationPaletteChange);
  for (QWidget* widget : QApplication::allWidgets()) QCoreApplication::sendEvent(widget, &changed);
}

void ApplyOnGuiThread(const SkinColours& colours) {
  // The palette reaches every widget, open or made later, and repaints it; the style sheet goes
  // where its colour rules show (SkinWidgetSheets.h). A category clicked again tints the skin just
  // as it is, and then there is nothing to redo.
  ShowPalette(SkinPalette(colours));
  ShowSkinSheet(QString::fromStdString(ApplicationStyleSheet(colours)));
}

}  // namespace

void ApplySkin(const SkinColours& colours) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (app == nullptr) return;
  if (QThread::currentThread() == app->thread()) {
    ApplyOnGuiThread(colours);
  } else {
    // Queued, not blocking: the caller may be a worker the UI thread is waiting for.
    QMetaObject::invokeMethod(app, [colours] { ApplyOnGuiThread(colours); }, Qt::QueuedConnection);
  }
}

}  // namespace cinevora
