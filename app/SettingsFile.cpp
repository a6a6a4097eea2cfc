/*
 * Locates the settings file under the XDG config folder and pulls the key/value pairs of one
 * [group] out of its INI text, line by line.
 */
#include "app/SettingsFile.h"

#include <fstream>

namespace cinevora {
namespace {

std::string_view Trim(std::string_view text) {
  // Carriage returns count as blanks, so files with CRLF line ends read the same.
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::string ConfigFolder(const char* xdgConfigHome, const std::string& home) {
  const std::string configured = xdgConfigHome != nullptr ? xdgConfigHome : "";
  // A relative XDG_CONFIG_HOME such as "cfg" fails starts_with('/') and falls back to home +
  // "/.config".
  const std::string folder = configured.starts_with('/') ? configured : home + "/.config";
  return folder + "/cinevora";
}

std::string SettingsFilePath(const char* xdgConfigHome, const std::string& home) {
  return ConfigFolder(xdgConfigHome, home) + "/cinevora.conf";
}

std::map<std::string, std::string> ReadSettingsGroup(const std::string& path,
                                                     std::string_view group) {
  std::map<std::string, std::string> values;
  std::ifstream file(path);
  std::string line;
  bool inGroup = false;
  while (std::getline(file, line)) {
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() == ';' || text.front() == '#') continue;
    if (text.front() == '[') {
      // A header without a closing bracket, like "[network", still ends the current group. Lines
      // before the first header belong to no group.
      inGroup = text.back() == ']' && Trim(text.substr(1, text.size() - 2)) == group;
      continue;
    }
    // Only the first "=" splits the line, so "a = b=c" gives key "a" and value "b=c".
    const std::size_t equals = text.find('=');
    if (!inGroup || equals == std::string_view::npos) continue;
    std::string_view value = Trim(text.substr(equals + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    values[std::string(Trim(text.substr(0, equals)))] = std::string(value);
  }
  return values;
}

}  // namespace cinevora
