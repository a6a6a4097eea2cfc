/*
 * Maps Windows paths on drive C onto a native folder under the user's data home, and finds the
 * home and executable folders that folder is built from.
 */
#include "platform/drive/Drive.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/codepage/Codepage.h"

namespace cinevora {

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r keeps the entry's strings in `buffer`; an error or a missing entry falls through to
  // /tmp.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
    return found->pw_dir;
  }
  return "/tmp";
}

std::string ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.parent_path().string();
}

Drive::Drive(std::string root) : root_(std::move(root)) {}

Drive Drive::ForCurrentUser() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const std::string dataHome =
      xdg != nullptr && xdg[0] == '/' ? std::string(xdg) : HomeFolder() + "/.local/share";
  return Drive(dataHome + "/cinevora/drive_c");
}

std::string Drive::Map(const Text& windowsPath) const {
  // OR-ing 0x20 folds 'C' to 'c', so both cases match.
  if (windowsPath.size() < 2 || windowsPath[1] != ':' || (windowsPath[0] | 0x20) != 'c') return {};
  // Splitting after the conversion keeps a GBK trail byte that equals a backslash from being taken
  // for a separator.
  const std::string native = AnsiToUtf8(std::string_view(windowsPath).substr(2));
  std::vector<std::string> names;
  std::string name;
  const auto endName = [&] {
    // Example: C:\a\..\..\b pushes a, pops it, ignores the second .. on the empty list, and ends
    // as <root>/b.
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    name.clear();
  };
  for (char c : native) {
    if (c == '\\' || c == '/') {
      endName();
    } else {
      name += c;
    }
  }
  endName();
  std::string mapped = root_;
  for (const std::string& n : names) mapped += "/" + n;
  return mapped;
}

bool Drive::EnsureFolderFor(const std::string& nativePath) const {
  const std::filesystem::path folder = std::filesystem::path(nativePath).parent_path();
  if (folder.empty()) return true;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Errors from create_directories are not reported; whether the folder is there afterwards
  // decides the result.
  return std::filesystem::is_directory(folder, error);
}

}  // namespace cinevora
