#include "platform/toolkit/QtToolkit.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/toolkit/QtAccessibility.h"
#include "platform/toolkit/QtToolkitInternals.h"
#include "platform/toolkit/ToolkitRules.h"

namespace cinevora {
namespace {

// Qt's own texts (the message boxes' buttons, the edit boxes' menus) in the user's language when
// the system has Qt's translations for it; English otherwise.
void LoadQtTranslations(QApplication& application) {
  auto* translator = new QTranslator(&application);
  if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

// --- Set-up and finding --------------------------------------------------------------------------

QtToolkit::QtToolkit(int& argc, char** argv, InternetService& inet) : inet_(inet) {
  if (QApplication::instance() == nullptr) {
    ownedApplication_ = std::make_unique<QApplication>(argc, argv);
    LoadQtTranslations(*ownedApplication_);
  }
  uiContext_ = std::make_unique<QObject>();
  uiContext_->moveToThread(QApplication::instance()->thread());  // the thread that owns the application
  // The program decides when it ends: after its own last window, not after a message box.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallWindowAccessibility();
  // The program's Chinese faces, served by the CJK font of this system.
  for (const char* face : {"微软雅黑", "宋体"}) QFont::insertSubstitution(QString::fromUtf8(face), QStringLiteral("WenQuanYi Micro Hei"));
}

QtToolkit::~QtToolkit() {
  for (auto& [name, window] : windows_) {
    window->widget->closing = nullptr;
    delete window->widget;
  }
  for (const auto& box : shownBoxes_) delete box.data();
}

QtToolkit::Window* QtToolkit::FindWindow(std::string_view window) {
  const auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : it->second.get();
}

QtToolkit::Control* QtToolkit::Find(std::string_view window, std::string_view control,
                                    std::initializer_list<ControlKind> kinds) {
  Window* w = FindWindow(window);
  if (w == nullptr) return nullptr;
  const auto it = w->controls.find(control);
  if (it == w->controls.end()) return nullptr;
  const ControlKind kind = it->second->state.kind;
  return std::find(kinds.begin(), kinds.end(), kind) == kinds.end() ? nullptr : it->second.get();
}

// --- Lifecycle -----------------------------------------------------------------------------------

void QtToolkit::LoadWindow(const WindowDefinition& definition) {
  OnUi([&] {
    if (Window* loaded = FindWindow(definition.name)) {
      if (loaded->widget->isMinimized()) loaded->widget->showNormal();
      loaded->widget->raise();
      loaded->widget->activateWindow();
      return;
    }
    BuildWindow(definition);
    // The creation event runs before the window is shown: a window whose start fails (the update
    // check ends the program) is never seen, and one that is shown is already filled in.
    Run(definition.onCreate);
    if (Window* built = FindWindow(definition.name)) built->widget->show();
  });
}

bool QtToolkit::IsWindowLoaded(std::string_view window) {
  return OnUi([&] { return FindWindow(window) != nullptr; });
}

void QtToolkit::WindowClosing(const std::string& window) {
  Window* w = FindWindow(window);
  if (w == nullptr) return;
  Run(w->onDestroy);  // the window and its controls are still there while it says goodbye
  const auto it = windows_.find(window);
  if (it == windows_.end()) return;
  ProgramWindow* widget = it->second->widget;
  windows_.erase(it);
  widget->deleteLater();
  if (windows_.empty()) QCoreApplication::exit(0);
}

bool QtToolkit::CloseWindow(std::string_view window) {
  return OnUi([&] {
    Window* w = FindWindow(window);
    if (w == nullptr) return false;
    w->widget->close();
    return true;
  });
}

int QtToolkit::RunMessageLoop() {
  if (windows_.empty()) return 0;
  QApplication::exec();
  return 0;
}

void QtToolkit::EndProgram(int exitCode) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(exitCode);
}

// --- For tests -----------------------------------------------------------------------------------

QWidget* QtToolkit::WindowWidget(std::string_view window) {
  const Window* w = FindWindow(window);
  return w ? w->widget : nullptr;
}

QWidget* QtToolkit::ControlWidget(std::string_view window, std::string_view control) {
  const Control* c = Find(window, control, SHOWN_KINDS);
  return c ? c->widget : nullptr;
}

QTimer* QtToolkit::ControlTimer(std::string_view window, std::string_view timer) {
  const Control* c = Find(window, timer, {ControlKind::Timer});
  return c ? c->timer : nullptr;
}

int QtToolkit::TimerStarts(std::string_view window, std::string_view timer) {
  return OnUi([&] {
    const Control* c = Find(window, timer, {ControlKind::Timer});
    return c ? c->timerStarts : 0;
  });
}

}  // namespace cinevora
