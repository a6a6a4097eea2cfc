#include "app/CommandLine.h"

#include <string_view>

#include "app/AddressCheck.h"

namespace cinevora {
namespace {

CommandLine Only(CommandLine::Action action, std::string problem = {}) {
  CommandLine line;
  line.action = action;
  line.problem = std::move(problem);
  return line;
}

CommandLine Refuse(std::string problem) { return Only(CommandLine::Action::Refuse, std::move(problem)); }

}  // namespace

std::string UsageText() {
  return "usage: cinevora [--update-base=URL] [--site-base=URL] [--picture-base=URL]\n"
         "                [--promo-link-url=URL] [--help] [--version]\n"
         "\n"
         "A desktop catalogue of one movie download site. Each address option (also written\n"
         "with a space instead of '=') overrides the environment variable of the same name in\n"
         "capitals with a CINEVORA_ prefix (CINEVORA_SITE_BASE, ...) and the [addresses] group of\n"
         "$XDG_CONFIG_HOME/cinevora/cinevora.conf. Bases have no trailing slash; the promotional\n"
         "link ends in one. See cinevora(1).\n";
}

std::string VersionText() { return "cinevora " CINEVORA_VERSION "\n"; }

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") return Only(CommandLine::Action::Help);
    if (argument == "--version") return Only(CommandLine::Action::Version);
  }
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    bool known = false;
    for (std::size_t k = 0; k < ADDRESS_KEY_COUNT && !known; ++k) {
      const std::string_view option = ADDRESS_KEYS[k].option;
      std::string_view value;
      if (argument == option) {
        if (i + 1 >= argc) return Refuse("cinevora: " + std::string(option) + " needs a URL\n");
        value = argv[++i];
      } else if (argument.starts_with(option) && argument.size() > option.size() &&
                 argument[option.size()] == '=') {
        value = argument.substr(option.size() + 1);
      } else {
        continue;
      }
      known = true;
      if (const std::string problem = AddressProblem(value, ADDRESS_KEYS[k].isLink);
          !problem.empty()) {
        return Refuse("cinevora: command line " + std::string(option) + ": \"" +
                      std::string(value) + "\" is not usable: " + problem + "\n");
      }
      line.addresses[k] = std::string(value);
    }
    if (!known) {
      return Refuse("cinevora: unknown option \"" + std::string(argument) + "\"\n" + UsageText());
    }
  }
  return line;
}

}  // namespace cinevora
