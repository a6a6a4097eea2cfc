#pragma once
// The user's own proxy: what a request over a direct session goes through. The program chooses
// it (from its settings or the environment) and hands it over; libcurl never reads the
// environment itself.

#include <string>

namespace cinevora {

// How requests of one scheme leave the machine.
struct ProxyRoute {
  enum class Kind {
    Direct,    // straight to the server
    Proxy,     // through the HTTP proxy `address` ("http://host:port")
    Unusable,  // the user's setting for this scheme is broken: the request fails, `address`
               // says why (a broken setting never falls back to a direct connection)
  };
  Kind kind = Kind::Direct;
  std::string address;

  bool operator==(const ProxyRoute&) const = default;
};

struct UserProxy {
  ProxyRoute http{};   // for http:// addresses
  ProxyRoute https{};  // for https:// addresses, tunnelled with CONNECT
  // Hosts that never go through the proxy, as the no_proxy variable lists them: names (a
  // leading dot or none: the domain and its subdomains), addresses, or "*" for every host.
  std::string noProxy{};

  bool operator==(const UserProxy&) const = default;
};

}  // namespace cinevora
