#pragma once
// Whether a text given at run time can stand for one of the program's base addresses.

#include <string>
#include <string_view>

namespace cinevora {

// Empty when `value` is "http://" or "https://", a host (a name, an IPv4 address or a bracketed
// IPv6 address), an optional ":port" from 1 to 65535 and an optional path, with no query,
// fragment, user part, blank or control character. A base (`isLink` false) must not end in a
// slash; a link must. Otherwise a short reason, fit to follow "is not usable: ". Thread-safe.
std::string AddressProblem(std::string_view value, bool isLink);

}  // namespace cinevora
