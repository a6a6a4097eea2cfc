#include "platform/toolkit/QtAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <mutex>

#include "platform/toolkit/QtControls.h"
#include "platform/toolkit/QtText.h"

namespace cinevora {
namespace {

// Qt asks the factories with each class name of the object's chain; ProgramWindow has no meta
// object of its own, so it is asked as a "QWidget" first.
QAccessibleInterface* ProgramWindowInterface(const QString&, QObject* object) {
  auto* window = dynamic_cast<ProgramWindow*>(object);
  return window != nullptr ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

}  // namespace

void InstallWindowAccessibility() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(ProgramWindowInterface); });
}

void ApplyAccessibleTexts(QWidget& widget, const Text& name, const Text& description) {
  if (!name.empty()) widget.setAccessibleName(ToQString(name));
  if (!description.empty()) widget.setAccessibleDescription(ToQString(description));
}

}  // namespace cinevora
