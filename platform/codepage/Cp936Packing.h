#pragma once
// How the CP936 tables hold a character, shared by the tables' generator and the conversions
// that read them.

#include <cstddef>
#include <cstdint>

namespace cinevora {

// No character: a byte or byte pair that decodes to no mapped unit.
constexpr std::uint32_t NONE = 0xFFFFFFFF;
// An encoding is packed as its first byte, its second byte << 8 and its length << 16, so that
// the encoder stores both bytes and moves on by the length without a branch on it.
constexpr std::uint32_t LENGTH_SHIFT = 16;
// The encoding of a unit that gives no bytes at all: ICU drops a default-ignorable character the
// code page cannot hold (a soft hyphen, a zero-width space) instead of writing "?".
constexpr std::uint32_t DROPPED = 0;
// The entry of a surrogate, which the encoder settles with its neighbour: length 3, no bytes.
constexpr std::uint32_t SURROGATE = 3 << LENGTH_SHIFT;
constexpr std::uint32_t QUESTION_MARK = '?' | 1 << LENGTH_SHIFT;

// The packed form of `length` (1 or 2) bytes.
inline std::uint32_t Packed(const char* bytes, std::size_t length) {
  auto packed = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[0]) |
                                           length << LENGTH_SHIFT);
  if (length == 2) packed |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[1])) << 8;
  return packed;
}

inline bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }
inline bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
inline bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The tables, made at build time from ICU's converter (make_cp936_tables.cpp) and read-only.
// Per UTF-16 unit: its CP936 form, packed ("?" for a character the code page cannot hold), or
// DROPPED, or SURROGATE.
extern const std::uint32_t CP936_ENCODE[0x10000];
// Per byte: the unit of the single-byte character it is, or NONE.
extern const std::uint32_t CP936_SINGLE[0x100];
// Per lead << 8 | trail: the unit of that two-byte character, or NONE.
extern const std::uint32_t CP936_PAIR[0x10000];

}  // namespace cinevora
