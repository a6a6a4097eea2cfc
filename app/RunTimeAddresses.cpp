/*
 * Picks each site address from four sources in falling priority. ChooseAddresses walks
 * ADDRESS_KEYS and takes a command-line value as given. Environment and settings-file values go
 * through Usable, which records a complaint for each refused one so that the next source is tried.
 * ProcessEnvironment is the EnvironmentLookup used for the real process.
 */
#include "app/RunTimeAddresses.h"

#include <cstdlib>

#include "app/AddressCheck.h"
#include "app/SettingsFile.h"

namespace cinevora {
namespace {

// Whether `value` may stand; otherwise says why in `complaints`. `where` names the source and
// the key the way the user wrote them.
bool Usable(const std::string& value, const AddressKey& key, const std::string& where,
            std::vector<std::string>& complaints) {
  const std::string problem = AddressProblem(value, key.isLink);
  if (problem.empty()) return true;
  complaints.push_back("cinevora: ignoring " + where + ": \"" + value + "\" is not usable: " +
                       problem);
  return false;
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const char* name) {
  // The buffer getenv returns can change with later environment calls, so the value is copied into
  // a std::string at once.
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

SiteAddresses ChooseAddresses(const AddressValues& commandLine, const EnvironmentLookup& environment,
                              const std::string& settingsPath, const SiteAddresses& compiled,
                              std::vector<std::string>& complaints) {
  // Read once before the loop, so every key sees the same file contents.
  const auto settings = ReadSettingsGroup(settingsPath, "addresses");
  SiteAddresses chosen = compiled;
  for (std::size_t k = 0; k < ADDRESS_KEY_COUNT; ++k) {
    const AddressKey& key = ADDRESS_KEYS[k];
    Text& field = chosen.*key.field;
    // No check here: ParseCommandLine has already refused bad values.
    if (commandLine[k]) {
      field = *commandLine[k];
      continue;
    }
    const std::optional<std::string> fromEnvironment = environment(key.environment);
    // An empty variable is passed over silently, with no complaint, and the file is tried next.
    if (fromEnvironment && !fromEnvironment->empty() &&
        Usable(*fromEnvironment, key, "environment variable " + std::string(key.environment),
               complaints)) {
      field = *fromEnvironment;
      continue;
    }
    const auto fromFile = settings.find(key.setting);
    if (fromFile != settings.end() &&
        Usable(fromFile->second, key,
               std::string(key.setting) + " in [addresses] of " + settingsPath, complaints)) {
      field = fromFile->second;
    }
  }
  return chosen;
}

}  // namespace cinevora
