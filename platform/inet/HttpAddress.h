#pragma once
// http and https addresses taken apart the way a request needs them, without libcurl: the plain
// download reads its address with these before anything has decided whether libcurl is needed.

#include <optional>
#include <string>
#include <string_view>

namespace cinevora {

struct HttpAddress {
  bool secure = false;  // https
  std::string host;     // a name, an IPv4 address or a bracketed IPv6 address
  int port = 0;         // the scheme's own port when the address names none
  std::string target;   // path and query, "/" when the address has neither; no fragment

  bool operator==(const HttpAddress&) const = default;
};

// `text` as an address: "http://" or "https://" (in any case) or no scheme at all, which means
// http; a host with an optional port; an optional path and query. Nothing when the scheme is
// another one, the address carries user information, the host is not usable (IsUsableHost), the
// port is not a number from 1 to 65535, or the text holds a blank or a control byte.
std::optional<HttpAddress> ParseHttpAddress(std::string_view text);

// Where a redirect's Location leads from `from`: an absolute address, one without a scheme
// ("//host/path"), an absolute path, a query, or a path relative to `from`'s folder. Nothing
// when that is not an address ParseHttpAddress takes.
std::optional<HttpAddress> ResolveLocation(const HttpAddress& from, std::string_view location);

// A host name, an IPv4 address or a bracketed IPv6 address. Anything else (a blank, "@", "?", a
// control byte) came from a malformed address and would let the host text reshape the request.
bool IsUsableHost(std::string_view host);

// An object name as a request target: a "/" in front when it has none, blanks and control bytes
// escaped so that they can neither break the request line nor be refused as a malformed address;
// everything else, bytes of GBK characters included, goes out as it is.
std::string RequestTargetPath(std::string_view objectName);

}  // namespace cinevora
