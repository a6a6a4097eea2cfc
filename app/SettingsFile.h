#pragma once
// The user's settings file: INI text, read once at start. Only what the program needs of the
// format: "[group]" lines, "key = value" lines, and comment lines that start with ";" or "#".

#include <map>
#include <string>
#include <string_view>

namespace cinevora {

// The program's folder of user files: ${XDG_CONFIG_HOME}/cinevora, or ~/.config/cinevora when
// XDG_CONFIG_HOME is unset, empty or not absolute (as the XDG rules say). `home` is the user's
// home folder. Creates nothing.
std::string ConfigFolder(const char* xdgConfigHome, const std::string& home);

// The settings file cinevora.conf in ConfigFolder. Creates nothing.
std::string SettingsFilePath(const char* xdgConfigHome, const std::string& home);

// The keys and values of `group` in the INI file at `path`, blanks around both trimmed and one
// pair of double quotes around a value removed; a later line wins over an earlier one with the
// same key. A missing or unreadable file, or one without the group, gives an empty map.
// Thread-safe.
std::map<std::string, std::string> ReadSettingsGroup(const std::string& path,
                                                     std::string_view group);

}  // namespace cinevora
