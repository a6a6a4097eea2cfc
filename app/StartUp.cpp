#include "app/StartUp.h"

#include "app/MainWindow.h"
#include "app/SkinInstaller.h"
#include "app/UpdateCheck.h"
#include "platform/skin/SkinLibrary.h"
#include "program/Program.h"

namespace cinevora {

bool StartUp(Program& program) {
  SkinInstaller(program);
  if (program.skin.Failed()) return false;
  // The update file's request travels while the window is built; the creation event waits for
  // its answer before anything else, as if it had asked then.
  StartUpdateDownload(program);
  program.toolkit.LoadWindow(MainWindowDefinition(program));
  return UpdateCheckPassed(program) && !program.skin.Failed();
}

}  // namespace cinevora
