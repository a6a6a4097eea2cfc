#include "platform/skin/SkinWidgetSheets.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

namespace cinevora {
namespace {

// Kept on the application object, not in this library: a process may load more than one copy of
// the library (the tests do), and every copy must see the one sheet the widgets carry.
constexpr char WIDGET_SHEET_PROPERTY[] = "cinevora.skinWidgetSheet";
constexpr char DRESSER_NAME[] = "cinevora.skinDresser";

// The sheet the widgets carry over the application sheet; empty when the application sheet is
// what shows.
QString CarriedSheet() { return qApp->property(WIDGET_SHEET_PROPERTY).toString(); }

bool ReachedByColourRules(const QWidget& widget) {
  return qobject_cast<const QScrollBar*>(&widget) != nullptr ||
         qobject_cast<const QMessageBox*>(&widget) != nullptr ||
         qobject_cast<const QLineEdit*>(&widget) != nullptr ||
         qobject_cast<const QTextEdit*>(&widget) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(&widget) != nullptr;
}

// Gives `widget` the sheet `wanted` (empty: none) when the sheet it has is the skin's: none, or
// `carried`. A sheet set on a polished widget re-polishes that widget and its children only.
void Dress(QWidget& widget, const QString& carried, const QString& wanted) {
  if (!ReachedByColourRules(widget)) return;
  const QString own = widget.styleSheet();
  if (own != wanted && (own.isEmpty() || own == carried)) widget.setStyleSheet(wanted);
}

// Dresses each widget as Qt polishes it, which it does before the widget is first shown. A
// window (a message box) is dressed a step earlier, when its native window is made: dressed at
// its polish, it would be polished a second time.
class NewWidgetDresser final : public QObject {
 public:
  explicit NewWidgetDresser(QObject* parent) : QObject(parent) {
    setObjectName(QLatin1String(DRESSER_NAME));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto& widget = *static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Polish || (event->type() == QEvent::WinIdChange && widget.isWindow())) {
      const QString carried = CarriedSheet();
      if (!carried.isEmpty()) Dress(widget, carried, carried);
    }
    return false;
  }
};

void InstallDresser() {
  if (qApp->findChild<QObject*>(QLatin1String(DRESSER_NAME), Qt::FindDirectChildrenOnly)) return;
  qApp->installEventFilter(new NewWidgetDresser(qApp));
}

}  // namespace

void ShowSkinSheet(const QString& sheet) {
  if (qApp->styleSheet().isEmpty()) {
    qApp->setStyleSheet(sheet);
    return;
  }
  const QString carried = CarriedSheet();
  const QString wanted = sheet == qApp->styleSheet() ? QString() : sheet;
  if (wanted == carried) return;
  qApp->setProperty(WIDGET_SHEET_PROPERTY, wanted);
  InstallDresser();
  for (QWidget* widget : QApplication::allWidgets()) Dress(*widget, carried, wanted);
}

}  // namespace cinevora
