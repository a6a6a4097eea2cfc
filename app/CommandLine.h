#pragma once
// The program's command line: the four address options, the site profile options, --help and
// --version. Read before the GUI starts, so that help, version, the profile, the site check and
// mistakes need no display.

#include <array>
#include <optional>
#include <string>

#include "app/AddressKeys.h"

namespace cinevora {

using AddressValues = std::array<std::optional<std::string>, ADDRESS_KEY_COUNT>;

struct CommandLine {
  enum class Action {
    Run,      // start the program with `addresses` over the other sources
    Help,     // print UsageText() on stdout, exit 0
    Version,  // print VersionText() on stdout, exit 0
    Refuse,   // print `problem` on stderr, exit 2
    PrintSiteProfile,  // print the built-in site profile on stdout, exit 0
    CheckSite,         // check the site against the profile, without a window
  };
  Action action = Action::Run;
  AddressValues addresses{};  // in ADDRESS_KEYS order; checked with AddressProblem
  std::optional<std::string> siteProfile;    // --site-profile FILE
  std::optional<std::string> checkCategory;  // --check-site=PATH; none: every category
  std::string problem;        // for Refuse: the whole text to print, ending in a newline
};

// Reads argv[1..argc-1]. Each address option and --site-profile is "--option=VALUE" or "--option
// VALUE"; a later one wins. --help or --version anywhere wins over the rest, then
// --print-site-profile, then --check-site (its category path only after "="). An unknown option, a
// missing value or an address that AddressProblem refuses gives Refuse; an unknown option's problem
// ends with the usage. Thread-safe.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The usage and the version line, each ending in a newline.
std::string UsageText();
std::string VersionText();

}  // namespace cinevora
