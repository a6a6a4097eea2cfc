#include "app/SkinInstaller.h"

#include <filesystem>

#include "platform/drive/Drive.h"
#include "platform/skin/SkinLibrary.h"
#include "program/Program.h"
#include "resources/Resources.h"

namespace cinevora {
namespace {

// The write result is ignored on purpose: an old copy of the file still serves.
void WriteResource(Program& program, const char* windowsPath, const char* resource) {
  const std::string path = program.drive.Map(windowsPath);
  program.drive.EnsureFolderFor(path);
  program.toolkit.WriteFile(path, {ResourceBytes(resource)});
}

}  // namespace

void SkinInstaller(Program& program) {
  WriteResource(program, SKIN_LIBRARY_PATH, "SkinLibraryImage");
  WriteResource(program, SKIN_FILE_PATH, "SkinFileImage");
  program.skin.AttachEx(program.drive.Map(SKIN_FILE_PATH), "");
}

std::vector<std::string> SkinLibrarySearchFolders(const Drive& drive) {
  std::vector<std::string> folders{
      std::filesystem::path(drive.Map(SKIN_LIBRARY_PATH)).parent_path().string()};
  if (const std::string self = ExecutableFolder(); !self.empty()) {
    // The copy a package installs for homes where the written one cannot be loaded.
    folders.push_back(
        (std::filesystem::path(self).parent_path() / CINEVORA_PRIVATE_LIB_DIR).string());
    folders.push_back(self);
  }
  return folders;
}

}  // namespace cinevora
