#pragma once
// What the parts of QtToolkit share, private to them: the state of a loaded window and of its
// controls, and the road onto the UI thread. The parts: QtToolkit.cpp (set-up, finding, the
// windows' lifecycle, test hooks), QtWindowBuilder.cpp, QtControlProperties.cpp, QtListView.cpp
// and QtServices.cpp.

#include <QMetaObject>
#include <QThread>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/toolkit/QtControls.h"
#include "platform/toolkit/QtToolkit.h"

namespace cinevora {

// Handlers are copied before they run: a handler may close its own window, which destroys the
// definition it came from.
inline void Run(std::function<void()> handler) {
  if (handler) handler();
}

struct QtToolkit::Control {
  ControlDefinition state;  // the current properties live in the definition's fields
  Colour textBackgroundColour = kWhite;
  QWidget* widget = nullptr;  // owned by the window's widget
  QTimer* timer = nullptr;    // likewise
  ListColours* listColours = nullptr;  // list views; owned by the list
  int timerStarts = 0;
  // Edit boxes. Shared with the widget's signal connection, which may outlive the control.
  struct EditFlags {
    bool userEdited = false;  // the user typed into the box since the program last wrote it
    bool writing = false;     // the program is changing the box's text right now
  };
  std::shared_ptr<EditFlags> edit = std::make_shared<EditFlags>();

  QTreeWidget* list() const { return static_cast<QTreeWidget*>(widget); }
  // Dresses the list in its three colours (QtListView.cpp); its border is set once, when it is made.
  void ApplyListColours() const;
};

struct QtToolkit::Window {
  Text title;
  std::function<void()> onDestroy;
  ProgramWindow* widget = nullptr;  // top-level; deleted when the window closes
  std::map<std::string, std::unique_ptr<Control>, std::less<>> controls;
};

template <typename F>
auto QtToolkit::OnUi(F&& routine) {
  using Result = std::invoke_result_t<F&>;
  if (QThread::currentThread() == uiContext_->thread()) return routine();
  if constexpr (std::is_void_v<Result>) {
    QMetaObject::invokeMethod(uiContext_.get(), routine, Qt::BlockingQueuedConnection);
  } else {
    Result result{};
    QMetaObject::invokeMethod(uiContext_.get(), [&] { result = routine(); }, Qt::BlockingQueuedConnection);
    return result;
  }
}

}  // namespace cinevora
