#include "web/LinkAddress.h"

#include <array>
#include <optional>
#include <string_view>

#include "platform/codepage/Codepage.h"
#include "text/AnsiText.h"
#include "text/Characters.h"

namespace cinevora {
namespace {

constexpr std::string_view THUNDER = "thunder://";
constexpr std::array<std::string_view, 5> REAL_SCHEMES = {"magnet:", "ed2k://", "http://", "https://", "ftp://"};

bool StartsWithFolded(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (FoldAscii(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(prefix[i])) return false;
  }
  return true;
}

bool HasRealScheme(std::string_view address) {
  for (std::string_view scheme : REAL_SCHEMES) {
    if (StartsWithFolded(address, scheme)) return true;
  }
  return false;
}

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Standard base64 with optional "=" padding; nullopt on any other character, on padding in the
// middle or on a length no encoder produces.
std::optional<std::string> DecodeBase64(std::string_view encoded) {
  while (!encoded.empty() && encoded.back() == '=') encoded.remove_suffix(1);
  if (encoded.size() % 4 == 1) return std::nullopt;
  std::string decoded;
  decoded.reserve(encoded.size() / 4 * 3 + 2);
  unsigned bits = 0;
  int bitCount = 0;
  for (char c : encoded) {
    const int value = Base64Value(c);
    if (value < 0) return std::nullopt;
    bits = (bits << 6) | static_cast<unsigned>(value);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      decoded.push_back(static_cast<char>((bits >> bitCount) & 0xFF));
    }
  }
  return decoded;
}

// Printable ASCII without the blank, and whole CP936 two-byte characters.
bool IsPlainAddressText(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte <= 0x20 || byte == 0x7F || byte == 0x80 || byte == 0xFF) return false;
    if (!IsLeadByte(byte)) continue;
    if (i + 1 == text.size()) return false;
    const auto trail = static_cast<unsigned char>(text[++i]);
    if (trail < 0x40 || trail == 0x7F || trail == 0xFF) return false;
  }
  return true;
}

}  // namespace

Text LinkOfLine(const Text& line) {
  std::string_view rest = line;
  while (!rest.empty() && (rest.back() == '\r' || rest.back() == '\n')) rest.remove_suffix(1);
  const Text label = Gbk("下载地址");
  const Text colon = Gbk("：");
  if (rest.starts_with(label)) {
    std::string_view afterLabel = rest.substr(label.size());
    while (!afterLabel.empty() && afterLabel.front() >= '0' && afterLabel.front() <= '9') afterLabel.remove_prefix(1);
    if (afterLabel.starts_with(colon)) rest = afterLabel.substr(colon.size());
  }
  return Text(TrimmedPart(rest));
}

bool IsLinkAddress(const Text& address) { return IsThunderLink(address) || HasRealScheme(address); }

bool IsThunderLink(const Text& address) { return StartsWithFolded(address, THUNDER); }

Text ThunderRealAddress(const Text& link) {
  if (!IsThunderLink(link)) return Text();
  const std::optional<std::string> decoded = DecodeBase64(std::string_view(link).substr(THUNDER.size()));
  if (!decoded || decoded->size() < 4 || !decoded->starts_with("AA") || !decoded->ends_with("ZZ")) return Text();
  const std::string_view address = std::string_view(*decoded).substr(2, decoded->size() - 4);
  if (!HasRealScheme(address) || !IsPlainAddressText(address)) return Text();
  return Text(address);
}

}  // namespace cinevora
