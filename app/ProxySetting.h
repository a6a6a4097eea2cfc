#pragma once
// The user's proxy: the [network] group of the settings file, else the proxy variables of the
// environment that Linux network programs honour.

#include <string>
#include <string_view>
#include <vector>

#include "app/RunTimeAddresses.h"
#include "platform/inet/UserProxy.h"

namespace cinevora {

// Empty when `value` can name an HTTP proxy: "http://host:port", optionally with a final slash,
// or "host:port" (taken as http). Otherwise a short reason, fit to follow "is not usable: ".
// Thread-safe.
std::string ProxyProblem(std::string_view value);

// The proxy of a run. When the settings file at `settingsPath` sets `proxy` in [network], it
// serves both schemes, with that group's `no_proxy` as the exceptions; otherwise http_proxy,
// https_proxy and no_proxy (each the lower-case name first, then the upper-case one; empty counts
// as unset). A value ProxyProblem refuses makes its scheme Unusable and adds one line naming its
// source and key to `complaints` (without a newline). Nothing set: everything Direct.
// Thread-safe.
UserProxy ChooseProxy(const EnvironmentLookup& environment, const std::string& settingsPath,
                      std::vector<std::string>& complaints);

}  // namespace cinevora
