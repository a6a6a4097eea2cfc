/*
 * Takes http and https addresses apart by scanning string views alone. ParseHttpAddress splits the
 * scheme, the authority and the target, and checks the host with IsUsableHost and the port with
 * ReadPort. ResolveLocation turns each kind of Location into a full address text and passes it
 * back through ParseHttpAddress, so a redirect target gets the same checks as a first address.
 */
#include "platform/inet/HttpAddress.h"

#include <cctype>
#include <cstdio>

#include "platform/inet/AsciiNames.h"

namespace cinevora {
namespace {

// Covers bytes 0x00 to 0x20, space included, and DEL; the byte is read unsigned so that bytes of
// 0x80 and above, such as GBK text, are not counted.
bool IsBlankOrControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7f;
}

// "80", "8080": 1 to 65535, digits only. An empty text is the scheme's own port.
bool ReadPort(std::string_view text, bool secure, int& port) {
  if (text.empty()) {
    port = secure ? 443 : 80;
    return true;
  }
  // Five digits are enough for 65535, and the limit keeps the sum far from int overflow; "0" and
  // "99999" pass it and are refused by the range test.
  if (text.size() > 5) return false;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > 65535) return false;
  port = value;
  return true;
}

// Blanks and control bytes as %XX, everything else as it is.
std::string EscapeBlanks(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    if (IsBlankOrControl(c)) {
      char code[4];
      // Writes two upper-case hex digits after the sign, so a space becomes "%20"; the four bytes
      // hold its three characters and the NUL.
      std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
      escaped += code;
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// "scheme://host[:port]" of an address, the port left out when it is the scheme's own.
std::string Origin(const HttpAddress& address) {
  std::string origin = (address.secure ? "https://" : "http://") + address.host;
  if (address.port != (address.secure ? 443 : 80)) origin += ":" + std::to_string(address.port);
  return origin;
}

}  // namespace

bool IsUsableHost(std::string_view host) {
  // A bracketed literal may hold only hex digits, ':' and '.', so "[::1]" passes; "[]" is too
  // short for this branch and fails below on its brackets.
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    for (char c : host.substr(1, host.size() - 2)) {
      if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
    }
    return true;
  }
  if (host.empty()) return false;
  for (char c : host) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') {
      return false;
    }
  }
  return true;
}

std::string RequestTargetPath(std::string_view objectName) {
  return (objectName.starts_with("/") ? "" : "/") + EscapeBlanks(objectName);
}

std::optional<HttpAddress> ParseHttpAddress(std::string_view text) {
  for (char c : text) {
    if (IsBlankOrControl(c)) return std::nullopt;
  }
  HttpAddress address;
  if (const std::size_t separator = text.find("://"); separator != std::string_view::npos) {
    const std::string_view scheme = text.substr(0, separator);
    if (SameAsciiName(scheme, "https")) {
      address.secure = true;
    } else if (!SameAsciiName(scheme, "http")) {
      return std::nullopt;
    }
    text.remove_prefix(separator + 3);
  }
  const std::size_t authorityEnd = text.find_first_of("/?#");
  const std::string_view authority = text.substr(0, authorityEnd);
  std::string_view rest = authorityEnd == std::string_view::npos ? "" : text.substr(authorityEnd);
  if (authority.find('@') != std::string_view::npos) return std::nullopt;

  std::string_view host = authority;
  std::string_view port;
  const std::size_t colon = authority.rfind(':');
  const std::size_t bracket = authority.rfind(']');
  // The last colon starts a port only when it comes after any ']': "[::1]:8080" gives host "[::1]"
  // and port "8080", while "[::1]" keeps its colons in the host.
  if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  if (!IsUsableHost(host) || !ReadPort(port, address.secure, address.port)) return std::nullopt;
  address.host = host;

  rest = rest.substr(0, rest.find('#'));
  // A target that starts with a query gets a "/" in front, so "host?q=1" gives "/?q=1", and an
  // address with no path gives "/".
  address.target = rest.starts_with("/") ? std::string(rest) : "/" + std::string(rest);
  return address;
}

std::optional<HttpAddress> ResolveLocation(const HttpAddress& from, std::string_view location) {
  while (!location.empty() && IsBlankOrControl(location.front())) location.remove_prefix(1);
  while (!location.empty() && IsBlankOrControl(location.back())) location.remove_suffix(1);
  // Blanks inside a Location are sent escaped, as in any other request target.
  const std::string escaped = EscapeBlanks(location);
  location = escaped;

  if (location.find("://") != std::string_view::npos &&
      location.find("://") < location.find_first_of("/?#")) {
    return ParseHttpAddress(location);
  }
  if (location.starts_with("//")) {
    return ParseHttpAddress((from.secure ? "https:" : "http:") + std::string(location));
  }
  if (location.starts_with("/")) return ParseHttpAddress(Origin(from) + std::string(location));
  // An empty or fragment-only Location leads back to `from` itself.
  if (location.empty() || location.starts_with("#")) return ParseHttpAddress(Origin(from) + from.target);
  const std::string_view path = std::string_view(from.target).substr(0, from.target.find('?'));
  if (location.starts_with("?")) {
    return ParseHttpAddress(Origin(from) + std::string(path) + std::string(location));
  }
  // The folder keeps everything up to and including the last '/': from "/a/b.txt?x=1", "c.txt"
  // resolves to Origin(from) + "/a/c.txt".
  const std::string_view folder = path.substr(0, path.rfind('/') + 1);
  return ParseHttpAddress(Origin(from) + std::string(folder) + std::string(location));
}

}  // namespace cinevora
