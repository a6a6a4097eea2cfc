/*
 * Turns argv into a CommandLine: an action, the address values in ADDRESS_KEYS order, a site
 * profile path and a check category. ParseCommandLine scans twice. The first pass returns at once
 * on --help or --version, whatever else is present. The second pass goes through every argument,
 * and TakeOption matches each option in both of its spellings, moving the index past a separate
 * value. The first problem found stops the scan with a Refuse whose text is ready to print as it
 * is.
 */
#include "app/CommandLine.h"

#include <string_view>

#include "app/AddressCheck.h"

namespace cinevora {
namespace {

// Builds a CommandLine that carries only an action and, for Refuse, its text; the addresses,
// profile and category stay empty.
CommandLine Only(CommandLine::Action action, std::string problem = {}) {
  CommandLine line;
  line.action = action;
  line.problem = std::move(problem);
  return line;
}

CommandLine Refuse(std::string problem) { return Only(CommandLine::Action::Refuse, std::move(problem)); }

// Whether argv[i] is `option`, alone or with "=" and its value. Alone, an option with a
// `valueName` takes the next argument as its value (`i` moves past it, and a missing one is
// reported in `problem`); one without takes none.
bool TakeOption(std::string_view option, const char* valueName, int argc, const char* const* argv,
                int& i, std::optional<std::string>& value, std::string& problem) {
  const std::string_view argument = argv[i];
  if (argument == option) {
    // An option without a valueName, such as --check-site, leaves `value` as it was when it
    // appears alone.
    if (valueName == nullptr) return true;
    if (i + 1 >= argc) {
      problem = "cinevora: " + std::string(option) + " needs " + valueName + "\n";
      return true;
    }
    value = argv[++i];
    return true;
  }
  // Requiring '=' right after the name keeps a longer argument with the same start, such as
  // "--site-baseX", from matching. "--site-base=" with nothing after it yields an empty value.
  if (argument.starts_with(option) && argument.size() > option.size() &&
      argument[option.size()] == '=') {
    value = std::string(argument.substr(option.size() + 1));
    return true;
  }
  return false;
}

}  // namespace

std::string UsageText() {
  return "usage: cinevora [--update-base=URL] [--site-base=URL] [--picture-base=URL]\n"
         "                [--promo-link-url=URL] [--site-profile=FILE] [--help] [--version]\n"
         "       cinevora --print-site-profile\n"
         "       cinevora [options] --check-site[=CATEGORY-PATH]\n"
         "\n"
         "A desktop catalogue of one movie download site. Each address option (also written\n"
         "with a space instead of '=') overrides the environment variable of the same name in\n"
         "capitals with a CINEVORA_ prefix (CINEVORA_SITE_BASE, ...) and the [addresses] group of\n"
         "$XDG_CONFIG_HOME/cinevora/cinevora.conf. Bases have no trailing slash; the promotional\n"
         "link ends in one. The site profile (the site's page addresses and markers, JSON) comes\n"
         "from --site-profile, CINEVORA_SITE_PROFILE or $XDG_CONFIG_HOME/cinevora/site.json;\n"
         "--print-site-profile prints the built-in one, --check-site reports which markers still\n"
         "match the site. See cinevora(1).\n";
}

std::string VersionText() { return "cinevora " CINEVORA_VERSION "\n"; }

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  // A separate first pass lets --help win even when an unknown option comes before it, which the
  // second pass would refuse.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") return Only(CommandLine::Action::Help);
    if (argument == "--version") return Only(CommandLine::Action::Version);
  }
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    std::string missing;
    if (argument == "--print-site-profile") {
      line.action = CommandLine::Action::PrintSiteProfile;
      continue;
    }
    // Once --print-site-profile has set the action, --check-site does not replace it, so printing
    // wins in either order. A later "--check-site=PATH" still overwrites the category.
    if (TakeOption("--check-site", nullptr, argc, argv, i, line.checkCategory, missing)) {
      if (line.action != CommandLine::Action::PrintSiteProfile) {
        line.action = CommandLine::Action::CheckSite;
      }
      continue;
    }
    if (TakeOption("--site-profile", "a file", argc, argv, i, line.siteProfile, missing)) {
      if (!missing.empty()) return Refuse(missing);
      continue;
    }
    bool known = false;
    // Tries each address option until one matches. `known` stops the loop, so `i` advances past a
    // value at most once per argument.
    for (std::size_t k = 0; k < ADDRESS_KEY_COUNT && !known; ++k) {
      const std::string_view option = ADDRESS_KEYS[k].option;
      std::optional<std::string> value;
      if (!TakeOption(option, "a URL", argc, argv, i, value, missing)) continue;
      if (!missing.empty()) return Refuse(missing);
      known = true;
      if (const std::string problem = AddressProblem(*value, ADDRESS_KEYS[k].isLink);
          !problem.empty()) {
        return Refuse("cinevora: command line " + std::string(option) + ": \"" + *value +
                      "\" is not usable: " + problem + "\n");
      }
      // A later use of the same option overwrites the earlier value, so the last one wins.
      line.addresses[k] = std::move(value);
    }
    if (!known) {
      // The unknown argument is quoted whole, "=" part included, and the usage text follows it.
      return Refuse("cinevora: unknown option \"" + std::string(argument) + "\"\n" + UsageText());
    }
  }
  return line;
}

}  // namespace cinevora
