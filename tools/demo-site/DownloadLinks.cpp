#include "DownloadLinks.h"

#include <cctype>
#include <cstdint>

namespace cinevora::demo {
namespace {

// splitmix64: a stable stream of made-up hash digits for one entry and link.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

std::string Hex(std::uint64_t seed, int digits) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  std::uint64_t state = seed;
  while (static_cast<int>(out.size()) < digits) {
    state = Mix(state);
    for (int i = 0; i < 16 && static_cast<int>(out.size()) < digits; ++i) {
      out += kDigits[(state >> (4 * i)) & 15];
    }
  }
  return out;
}

std::string Base64(const std::string& in) {
  static const char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < in.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(in[i]) << 16 |
                       static_cast<unsigned char>(in[i + 1]) << 8 | static_cast<unsigned char>(in[i + 2]);
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  if (i < in.size()) {
    const bool two = i + 1 < in.size();
    const unsigned v = static_cast<unsigned char>(in[i]) << 16 |
                       (two ? static_cast<unsigned char>(in[i + 1]) << 8 : 0u);
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += two ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// "Metropolis.1927.BD" style file name: letters and digits kept, everything else a dot.
std::string FileName(const Entry& entry) {
  std::string name;
  for (const char* p = entry.film->originalTitle; *p != '\0'; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (std::isalnum(c)) {
      name += static_cast<char>(c);
    } else if (!name.empty() && name.back() != '.') {
      name += '.';
    }
  }
  if (name.empty() || name.back() != '.') name += '.';
  return name + std::to_string(entry.film->year) + ".Cinevora.Demo.mkv";
}

std::string FtpLink(const Entry& entry) {
  return "ftp://demo:demo@ftp" + std::to_string(1 + entry.serial % 3) +
         ".cinevora-demo.invalid:21/" + FileName(entry);
}

std::string ThunderFor(const std::string& address) { return "thunder://" + Base64("AA" + address + "ZZ"); }

}  // namespace

std::vector<std::string> DownloadLinks(const Entry& entry) {
  std::vector<std::string> links;
  for (int i = 0; i < entry.linkCount; ++i) {
    const std::uint64_t seed = static_cast<std::uint64_t>(entry.serial) * 8 + static_cast<std::uint64_t>(i);
    switch ((entry.serial + i) % 4) {
      case 0:
        links.push_back("magnet:?xt=urn:btih:" + Hex(seed, 40));
        break;
      case 1:
        links.push_back(FtpLink(entry));
        break;
      case 2:
        links.push_back("ed2k://|file|" + FileName(entry) + "|" +
                        std::to_string(700000000 + Mix(seed) % 1500000000) + "|" + Hex(seed, 32) + "|/");
        break;
      default:
        links.push_back(ThunderFor(FtpLink(entry)));
        break;
    }
  }
  return links;
}

std::string ThunderLink(const Entry& entry) { return ThunderFor(FtpLink(entry)); }

}  // namespace cinevora::demo
