#include "platform/codepage/Cp936Table.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/codepage/Cp936Converter.h"
#include "platform/codepage/Cp936Packing.h"
#include "platform/codepage/UnitCount.h"

namespace cinevora {

// One converter per thread: ICU converters are not thread-safe, and opening one per call costs
// more than the conversion of a short caption.
UConverter* Cp936Converter() {
  struct Closer {
    void operator()(UConverter* c) const { ucnv_close(c); }
  };
  thread_local std::unique_ptr<UConverter, Closer> converter(OpenCp936Converter());
  return converter.get();
}

std::size_t Cp936EncodeRoom(std::u16string_view wide) {
  std::size_t nonAscii =
      SumOverUnits(wide.data(), wide.size(), [](char16_t c) { return unsigned{c >= 0x80}; });
  return wide.size() + nonAscii + 1;
}

std::size_t Cp936Encode(std::u16string_view wide, char* out) {
  const std::uint32_t* const encode = CP936_ENCODE;
  char* p = out;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    std::uint32_t code = encode[wide[i]];
    if (code == SURROGATE) {
      char16_t c = wide[i];
      if (IsHighSurrogate(c) && i + 1 < wide.size() && IsLowSurrogate(wide[i + 1])) ++i;
      code = QUESTION_MARK;  // no character beyond the BMP has a CP936 form
    }
    // ASCII and Chinese alternate unpredictably in a page: storing both bytes and moving on by
    // the length beats a branch on the length. The spare byte of the room takes the last store.
    p[0] = static_cast<char>(code & 0xFF);
    p[1] = static_cast<char>(code >> 8 & 0xFF);
    p += code >> LENGTH_SHIFT;
  }
  return static_cast<std::size_t>(p - out);
}

bool Cp936DecodeMapped(std::string_view ansi, std::u16string& out, std::vector<int>* unitOffsets) {
  const std::uint32_t* const single = CP936_SINGLE;
  const std::uint32_t* const pair = CP936_PAIR;
  const auto* bytes = reinterpret_cast<const unsigned char*>(ansi.data());
  const std::size_t size = ansi.size();
  // A text has at most one unit per byte. Storage that `out` already has is used first; the
  // rest of that room is only taken when the text needs it.
  if (out.size() < size) out.resize(std::min(size, out.capacity()));
  char16_t* units = out.data();
  std::size_t room = out.size();
  if (unitOffsets != nullptr) unitOffsets->clear();
  std::size_t n = 0;
  for (std::size_t i = 0; i < size;) {
    if (n == room) {
      out.resize(size);
      units = out.data();
      room = size;
    }
    std::uint32_t unit = single[bytes[i]];
    std::size_t length = 1;
    if (unit == NONE) {
      if (i + 1 == size) return false;
      unit = pair[bytes[i] << 8 | bytes[i + 1]];
      if (unit == NONE) return false;
      length = 2;
    }
    if (unitOffsets != nullptr) unitOffsets->push_back(static_cast<int>(i));
    units[n++] = static_cast<char16_t>(unit);
    i += length;
  }
  out.resize(n);
  return true;
}

}  // namespace cinevora
