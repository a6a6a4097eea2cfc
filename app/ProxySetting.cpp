/*
 * Chooses the proxy for HTTP and HTTPS requests from the settings file or the environment, and
 * checks each value. A non-empty proxy in the settings file's [network] group serves both schemes,
 * and the environment is then not read at all. Otherwise http_proxy and https_proxy are read
 * separately, each with its lower-case spelling first. A refused value becomes an Unusable route
 * carrying its reason, plus a complaint, rather than being dropped.
 */
#include "app/ProxySetting.h"

#include <optional>

#include "app/AddressCheck.h"
#include "app/SettingsFile.h"

namespace cinevora {
namespace {

// "http://host:port" for a value ProxyProblem accepts.
std::string ProxyAddress(std::string_view value) {
  std::string address(value);
  if (address.find("://") == std::string::npos) address = "http://" + address;
  if (address.ends_with('/')) address.pop_back();
  return address;
}

// The route for one proxy value; a refused one is Unusable and complained about as `where`.
ProxyRoute Route(const std::string& value, const std::string& where,
                 std::vector<std::string>& complaints) {
  if (const std::string problem = ProxyProblem(value); !problem.empty()) {
    const std::string reason = where + ": \"" + value + "\" is not usable: " + problem;
    complaints.push_back("cinevora: " + reason + "; requests that would use it fail");
    return {ProxyRoute::Kind::Unusable, reason};
  }
  return {ProxyRoute::Kind::Proxy, ProxyAddress(value)};
}

// The first of the two spellings of a variable that is set and not empty, with its name.
std::optional<std::pair<std::string, std::string>> Variable(const EnvironmentLookup& environment,
                                                            const char* lower, const char* upper) {
  for (const char* name : {lower, upper}) {
    if (const auto value = environment(name); value && !value->empty()) {
      return std::pair<std::string, std::string>(name, *value);
    }
  }
  return std::nullopt;
}

}  // namespace

std::string ProxyProblem(std::string_view value) {
  const std::size_t scheme = value.find("://");
  if (scheme != std::string_view::npos && value.substr(0, scheme) != "http") {
    return "a proxy must start with http:// (or name host:port alone)";
  }
  const std::string address = ProxyAddress(value);
  if (std::string problem = AddressProblem(address, false); !problem.empty()) return problem;
  const std::string_view authority = std::string_view(address).substr(7);
  if (authority.find('/') != std::string_view::npos) return "a proxy has no path";
  const std::size_t bracket = authority.rfind(']');
  // As in AddressProblem, searching from the last ']' keeps IPv6 colons out of the count, so
  // "[::1]" alone is refused for having no port.
  if (authority.find(':', bracket == std::string_view::npos ? 0 : bracket) ==
      std::string_view::npos) {
    return "it has no port";
  }
  return {};
}

UserProxy ChooseProxy(const EnvironmentLookup& environment, const std::string& settingsPath,
                      std::vector<std::string>& complaints) {
  UserProxy chosen;
  const auto network = ReadSettingsGroup(settingsPath, "network");
  if (const auto proxy = network.find("proxy"); proxy != network.end() && !proxy->second.empty()) {
    chosen.http = Route(proxy->second, "proxy in [network] of " + settingsPath, complaints);
    // A single settings value routes both schemes the same way, including an Unusable route.
    chosen.https = chosen.http;
    // no_proxy is read from the settings file only when the proxy came from there; an empty
    // no_proxy is kept as empty.
    if (const auto exceptions = network.find("no_proxy"); exceptions != network.end()) {
      chosen.noProxy = exceptions->second;
    }
    return chosen;
  }
  if (const auto http = Variable(environment, "http_proxy", "HTTP_PROXY")) {
    chosen.http = Route(http->second, "environment variable " + http->first, complaints);
  }
  if (const auto https = Variable(environment, "https_proxy", "HTTPS_PROXY")) {
    chosen.https = Route(https->second, "environment variable " + https->first, complaints);
  }
  // A variable that is set but empty falls through to the other spelling, and then to no exception
  // list at all.
  if (const auto exceptions = Variable(environment, "no_proxy", "NO_PROXY")) {
    chosen.noProxy = exceptions->second;
  }
  return chosen;
}

}  // namespace cinevora
