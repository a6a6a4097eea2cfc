// Writes the CP936 tables as C++ source, at build time, from ICU's windows-936 converter, so that
// the program carries them as read-only data instead of building them at its first conversion.
//
// Usage: make_cp936_tables OUTPUT.cpp
// Exit 0 when the file is written; 1, with a line on stderr, when ICU has no such converter or
// the file cannot be written.

#include <unicode/ucnv.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/codepage/Cp936Converter.h"
#include "platform/codepage/Cp936Packing.h"

namespace cinevora {
namespace {

struct Tables {
  std::vector<std::uint32_t> encode = std::vector<std::uint32_t>(0x10000, DROPPED);
  std::vector<std::uint32_t> single = std::vector<std::uint32_t>(0x100, NONE);
  std::vector<std::uint32_t> pair = std::vector<std::uint32_t>(0x10000, NONE);
};

// Every unit other than a surrogate through the converter in one call; the offsets say which
// output bytes each unit gave.
void FillEncode(UConverter* cnv, Tables& t) {
  std::u16string units;
  for (char32_t c = 0; c < 0x10000; ++c) {
    if (!IsSurrogate(static_cast<char16_t>(c))) units += static_cast<char16_t>(c);
  }
  std::string bytes(units.size() * 2, '\0');
  std::vector<int32_t> offsets(bytes.size(), -1);
  char* target = bytes.data();
  const UChar* source = reinterpret_cast<const UChar*>(units.data());
  UErrorCode status = U_ZERO_ERROR;
  ucnv_resetFromUnicode(cnv);
  ucnv_fromUnicode(cnv, &target, bytes.data() + bytes.size(), &source, source + units.size(),
                   offsets.data(), true, &status);
  std::size_t written = static_cast<std::size_t>(target - bytes.data());
  for (std::size_t j = 0; j < written;) {
    std::size_t length = 1;
    while (j + length < written && offsets[j + length] == offsets[j]) ++length;
    if (offsets[j] >= 0) {
      t.encode[units[static_cast<std::size_t>(offsets[j])]] = Packed(&bytes[j], length);
    }
    j += length;
  }
  for (char32_t c = 0xD800; c <= 0xDFFF; ++c) t.encode[c] = SURROGATE;
}

// Decodes `samples` (each `width` bytes: a candidate character and a blank that ends it) and
// keeps each candidate that gives exactly one unit which encodes back to the same bytes: the
// substitutes for invalid bytes never do, so those sequences stay NONE.
void FillDecode(UConverter* cnv, const Tables& t, const std::string& samples, std::size_t width,
                std::vector<std::uint32_t>& table) {
  std::u16string units(samples.size(), u'\0');
  std::vector<int32_t> offsets(units.size(), -1);
  UChar* target = reinterpret_cast<UChar*>(units.data());
  const char* source = samples.data();
  UErrorCode status = U_ZERO_ERROR;
  ucnv_resetToUnicode(cnv);
  ucnv_toUnicode(cnv, &target, target + units.size(), &source, source + samples.size(),
                 offsets.data(), true, &status);
  std::size_t count = static_cast<std::size_t>(target - reinterpret_cast<UChar*>(units.data()));
  for (std::size_t k = 0; k < count; ++k) {
    std::size_t at = static_cast<std::size_t>(offsets[k]);
    if (offsets[k] < 0 || at % width != 0) continue;  // a blank, or a sample read out of step
    bool alone = k + 1 == count || offsets[k + 1] == static_cast<int32_t>(at + width - 1);
    std::size_t code = width == 2 ? static_cast<unsigned char>(samples[at])
                                  : static_cast<unsigned char>(samples[at]) << 8 |
                                        static_cast<unsigned char>(samples[at + 1]);
    char16_t unit = units[k];
    if (alone && t.encode[unit] == Packed(&samples[at], width - 1)) table[code] = unit;
  }
}

Tables Build(UConverter* cnv) {
  Tables t;
  FillEncode(cnv, t);
  std::string singles;
  for (int b = 0; b < 0x100; ++b) singles += {static_cast<char>(b), ' '};
  FillDecode(cnv, t, singles, 2, t.single);
  std::string pairs;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      pairs += {static_cast<char>(lead), static_cast<char>(trail), ' '};
    }
  }
  FillDecode(cnv, t, pairs, 3, t.pair);
  return t;
}

void WriteArray(std::FILE* out, const char* name, const std::vector<std::uint32_t>& values) {
  std::fprintf(out, "const std::uint32_t %s[0x%zX] = {", name, values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::fprintf(out, "%s0x%X,", i % 12 == 0 ? "\n" : "", values[i]);
  }
  std::fprintf(out, "\n};\n\n");
}

}  // namespace
}  // namespace cinevora

int main(int argc, char** argv) {
  using namespace cinevora;
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_cp936_tables OUTPUT.cpp\n");
    return 1;
  }
  UConverter* cnv = OpenCp936Converter();
  if (cnv == nullptr) {
    std::fprintf(stderr, "make_cp936_tables: ICU has no windows-936 converter\n");
    return 1;
  }
  const Tables tables = Build(cnv);
  ucnv_close(cnv);
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out, "// Made at build time by make_cp936_tables from ICU's windows-936 converter.\n"
                    "#include \"platform/codepage/Cp936Packing.h\"\n\nnamespace cinevora {\n\n");
  WriteArray(out, "CP936_ENCODE", tables.encode);
  WriteArray(out, "CP936_SINGLE", tables.single);
  WriteArray(out, "CP936_PAIR", tables.pair);
  std::fprintf(out, "}  // namespace cinevora\n");
  if (std::fclose(out) != 0) {
    std::perror(argv[1]);
    std::remove(argv[1]);
    return 1;
  }
  return 0;
}
