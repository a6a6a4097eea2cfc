#pragma once
// Reading the addresses out of the lines of the download-link box, for the link actions of its
// context menu. Pure functions on CP936 texts; thread-safe; they never fail, an unusable input
// gives the empty text (or false).

#include "text/Text.h"

namespace cinevora {

// The link a line of the box carries: the line without a CR or LF at its end, without its
// "下载地址" label (with or without the link's number, then the full-width colon) and without
// the blanks around the link. A line without the label is only trimmed.
Text LinkOfLine(const Text& line);

// True when `address` begins with a scheme the desktop may open or the program can decode:
// thunder://, magnet:, ed2k://, http://, https:// or ftp:// (ASCII letters in any case).
bool IsLinkAddress(const Text& address);

// True when `address` begins with "thunder://" (ASCII letters in any case).
bool IsThunderLink(const Text& address);

// The real address behind a thunder:// link: the base64 after "thunder://" decoded, and the "AA"
// before and the "ZZ" after the address taken off. Empty when the link is no thunder link, the
// base64 is broken, the marks are missing, or what is left is no plausible address: one that
// does not begin with another scheme of IsLinkAddress, or holds a control byte, a blank or a
// broken CP936 character.
Text ThunderRealAddress(const Text& link);

}  // namespace cinevora
