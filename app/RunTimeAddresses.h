#pragma once
// The addresses a run of the program uses: per address the command line, else the environment,
// else the settings file, else the value compiled into the build.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "program/SiteAddresses.h"

namespace cinevora {

// One environment variable's value, or nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The process environment, for EnvironmentLookup.
std::optional<std::string> ProcessEnvironment(const char* name);

// Chooses each address from `commandLine` (already checked by ParseCommandLine), the variable
// ADDRESS_KEYS[k].environment (empty counts as unset), the [addresses] group of the settings file
// at `settingsPath` (missing is normal) and last `compiled`. A value from the environment or the
// file that AddressProblem refuses is skipped, the next source applies, and one line naming its
// source and key is added to `complaints` (without a newline). Thread-safe.
SiteAddresses ChooseAddresses(const AddressValues& commandLine, const EnvironmentLookup& environment,
                              const std::string& settingsPath, const SiteAddresses& compiled,
                              std::vector<std::string>& complaints);

}  // namespace cinevora
