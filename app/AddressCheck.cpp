/*
 * Checks a run-time address text and returns the first reason it is unusable, or an empty string
 * when it passes. AddressProblem runs its checks in a fixed order: blanks and control characters,
 * then an http or https scheme in any letter case, then query, fragment, user part or backslash,
 * then the host, the optional port, and last the trailing slash rule. Each helper returns a reason
 * or an empty string, and the first reason found is returned unchanged.
 */
#include "app/AddressCheck.h"

#include <cctype>

namespace cinevora {
namespace {

bool IsHostNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.';
}

bool IsIpv6Char(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == ':' || c == '.';
}

// The scheme's length with its "://", or 0 when it is neither http nor https (either case).
std::size_t SchemeLength(std::string_view value) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (value.size() >= scheme.size()) {
      bool same = true;
      for (std::size_t i = 0; i < scheme.size(); ++i) {
        same = same && std::tolower(static_cast<unsigned char>(value[i])) == scheme[i];
      }
      if (same) return scheme.size();
    }
  }
  return 0;
}

std::string HostProblem(std::string_view host) {
  if (host.empty()) return "it has no host";
  if (host.front() == '[') {
    // A size below 3 catches "[" and "[]", which hold no address. For "[::1]" (size 5, ending in
    // ']') only the inner "::1" is checked.
    if (host.size() < 3 || host.back() != ']') return "its IPv6 host has no closing bracket";
    for (char c : host.substr(1, host.size() - 2)) {
      if (!IsIpv6Char(c)) return "its IPv6 host holds a character that does not belong there";
    }
    return {};
  }
  for (char c : host) {
    if (!IsHostNameChar(c)) return "its host holds a character that does not belong there";
  }
  return {};
}

std::string PortProblem(std::string_view port) {
  // Allowing at most five digits keeps the number small before the range test. Leading zeros are
  // allowed: "00080" passes as 80.
  if (port.empty() || port.size() > 5) return "its port is not a number from 1 to 65535";
  long number = 0;
  for (char c : port) {
    if (c < '0' || c > '9') return "its port is not a number from 1 to 65535";
    number = number * 10 + (c - '0');
  }
  return number >= 1 && number <= 65535 ? std::string() : "its port is not a number from 1 to 65535";
}

}  // namespace

std::string AddressProblem(std::string_view value, bool isLink) {
  for (char c : value) {
    // The cast keeps bytes of 0x80 and above from going negative, so they pass this test; a host
    // or port still refuses them later.
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) {
      return "it holds a blank or a control character";
    }
  }
  const std::size_t schemeLength = SchemeLength(value);
  if (schemeLength == 0) return "it does not start with http:// or https://";
  const std::string_view rest = value.substr(schemeLength);
  if (rest.find_first_of("?#@\\") != std::string_view::npos) {
    return "it holds a query, a fragment, a user part or a backslash";
  }
  const std::string_view authority = rest.substr(0, rest.find('/'));
  // A colon after the host (and after an IPv6 host's closing bracket) starts the port.
  const std::size_t bracket = authority.rfind(']');
  // Starting the search at the last ']' keeps an IPv6 host's own colons out of the port. In
  // "[::1]:8080" the bracket is at 4, the colon found is at 5, and the port is "8080". With no
  // bracket the search starts at 0.
  const std::size_t colon = authority.find(':', bracket == std::string_view::npos ? 0 : bracket);
  const std::string_view host = authority.substr(0, colon);
  if (std::string problem = HostProblem(host); !problem.empty()) return problem;
  if (colon != std::string_view::npos) {
    if (std::string problem = PortProblem(authority.substr(colon + 1)); !problem.empty()) {
      return problem;
    }
  }
  // The value cannot be empty here because a scheme matched, so back() is defined.
  const bool endsInSlash = value.back() == '/';
  if (isLink && !endsInSlash) return "a link must end in a slash";
  if (!isLink && endsInSlash) return "a base must not end in a slash";
  return {};
}

}  // namespace cinevora
