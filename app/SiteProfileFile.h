#pragma once
// The user's site profile file: JSON in UTF-8 that names the profile values it changes, and the
// choice of the profile a run uses.

#include <optional>
#include <string>
#include <vector>

#include "app/RunTimeAddresses.h"
#include "program/SiteProfile.h"

namespace cinevora {

// `profile` as a JSON document, UTF-8, every key present, ending in a newline: what
// --print-site-profile writes and a user starts a file from. Thread-safe.
std::string SiteProfileJson(const SiteProfile& profile);

// Applies the JSON text `json` (UTF-8) to `profile`: each key it names replaces that value,
// converted to GBK; the others stay. Returns "" on success. Otherwise `profile` is left
// unchanged and the result says what is wrong, starting with the key where there is one
// ("listing.title_before: must not be empty"): not JSON, an unknown key, a value of the wrong
// type, an empty marker, a page pattern without {page}, a category list that is not five paths,
// text GBK cannot hold or a NUL. Thread-safe.
std::string ApplySiteProfileJson(const std::string& json, SiteProfile& profile);

// Reads the file at `path` and applies it to `profile` as ApplySiteProfileJson does; a file that
// cannot be read is a problem too. Returns "" on success. Thread-safe.
std::string ApplySiteProfileFile(const std::string& path, SiteProfile& profile);

// The profile of a run: the file given on the command line, else the one the environment variable
// CINEVORA_SITE_PROFILE names (empty counts as unset), else `defaultPath` when it exists, else
// the built-in profile; a file applies over the built-in one. A file that fails adds one line to
// `complaints` naming the file, the key and what is wrong (without a newline) and the built-in
// profile is used, except that a failed command-line file makes the result nullopt (the caller
// exits with 2). Thread-safe.
std::optional<SiteProfile> ChooseSiteProfile(const std::optional<std::string>& commandLinePath,
                                             const EnvironmentLookup& environment,
                                             const std::string& defaultPath,
                                             std::vector<std::string>& complaints);

}  // namespace cinevora
