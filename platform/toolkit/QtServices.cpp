// QtToolkit: message boxes, threads, files, URL opening, fonts and the plain download.

#include <QAbstractButton>
#include <QFontDatabase>
#include <future>

#include "platform/inet/PlainDownload.h"
#include "platform/toolkit/DetachedThread.h"
#include "platform/toolkit/FileReplace.h"
#include "platform/toolkit/QtMessageBoxes.h"
#include "platform/toolkit/QtText.h"
#include "platform/toolkit/QtToolkitInternals.h"

namespace cinevora {

// --- Services ------------------------------------------------------------------------------------

int QtToolkit::ShowMessageBox(const Text& text, int style) {
  // On the UI thread: modal for every window of the program until answered.
  std::unique_ptr<QMessageBox> box(NewMessageBox(text, style));
  // The box is deleted on return; its QPointer in shownBoxes_ then turns null and ShownMessageBox
  // drops it.
  box->setWindowModality(Qt::ApplicationModal);
  shownBoxes_.emplace_back(box.get());
  box->exec();
  return MessageBoxResult(*box);
}

int QtToolkit::MessageBox(const Text& text, int style) {
  // The UI thread cannot wait on a future that its own event loop would fulfil, so it runs a modal
  // box instead.
  if (QThread::currentThread() == uiContext_->thread()) return ShowMessageBox(text, style);
  // From a worker: the box shows without blocking the UI thread; only this thread waits.
  auto answer = std::make_shared<std::promise<int>>();
  std::future<int> answered = answer->get_future();
  OnUi([&] {
    QMessageBox* box = NewMessageBox(text, style);
    // The box deletes itself once closed; the connection dies with it, since the box is the
    // context object.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    QObject::connect(box, &QDialog::finished, box, [box, answer]() mutable {
      // Set once only: a second set_value on the promise would throw std::future_error.
      if (!answer) return;
      answer->set_value(MessageBoxResult(*box));
      answer.reset();
    });
    shownBoxes_.emplace_back(box);
    box->show();
  });
  // OnUi returned after show(), so the UI thread is free while this worker waits.
  return answered.get();
}

QMessageBox* QtToolkit::ShownMessageBox() {
  // Boxes come in the order shown, so the first visible one is the oldest.
  std::erase_if(shownBoxes_, [](const QPointer<QMessageBox>& box) { return box.isNull(); });
  for (const auto& box : shownBoxes_) {
    if (box->isVisible()) return box.data();
  }
  return nullptr;
}

bool QtToolkit::PressMessageBoxButton(int result) {
  return OnUi([&] {
    QMessageBox* box = ShownMessageBox();
    QAbstractButton* button = box ? MessageBoxButton(*box, result) : nullptr;
    if (button == nullptr) return false;
    button->click();
    return true;
  });
}

void QtToolkit::StartThread(std::function<void()> routine) { StartDetachedThread(std::move(routine)); }

// From a worker this blocks until the routine has run.
void QtToolkit::RunOnUiThread(const std::function<void()>& routine) { OnUi(routine); }

bool QtToolkit::WriteFile(const std::string& path, const std::vector<std::span<const std::uint8_t>>& blocks) {
  return ReplaceFileContents(path, blocks);
}

void QtToolkit::OpenUrl(const Text& url) {
  OnUi([&] { OpenWithDesktop(url); });
}

FontHandle QtToolkit::AddFontFromMemory(std::span<const std::uint8_t> fontFile) {
  return OnUi([&] {
    const int id = QFontDatabase::addApplicationFontFromData(
        QByteArray(reinterpret_cast<const char*>(fontFile.data()), static_cast<qsizetype>(fontFile.size())));
    // Qt's ids start at 0 and failures are negative, so handles are shifted by one: id 0 becomes
    // 1, and 0 means failure.
    return id < 0 ? FontHandle{0} : static_cast<FontHandle>(id) + 1;
  });
}

void QtToolkit::RemoveFont(FontHandle handle) {
  // Handle 0 is a failed load and is ignored; otherwise one is subtracted to get back Qt's id.
  if (handle == 0) return;
  OnUi([&] { QFontDatabase::removeApplicationFont(static_cast<int>(handle - 1)); });
}

// Runs on the calling thread, not through OnUi.
Bytes QtToolkit::PlainDownload(const Text& url) { return cinevora::PlainDownload(inet_, url); }

}  // namespace cinevora
