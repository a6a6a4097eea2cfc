// QtToolkit::RunOnUiThread: a routine of the caller's, run where the windows live.

#include <QMetaObject>
#include <QThread>

#include "platform/toolkit/QtToolkit.h"

namespace cinevora {

void QtToolkit::RunOnUiThread(const std::function<void()>& routine) {
  if (QThread::currentThread() == uiContext_->thread()) {
    routine();
    return;
  }
  QMetaObject::invokeMethod(uiContext_.get(), routine, Qt::BlockingQueuedConnection);
}

}  // namespace cinevora
