#include "text/TextSearch.h"

#include <immintrin.h>

#include <cstdint>
#include <cstring>

#include "text/Characters.h"

namespace cinevora {

namespace {

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// True when some single-byte character of `text` is an ASCII letter, i.e. when ignoring case can
// change what matches.
bool HasAsciiLetter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); i += CharacterLength(text, i)) {
    const unsigned char small = FoldAscii(static_cast<unsigned char>(text[i]));
    if (static_cast<unsigned char>(small - 'a') < 26) return true;
  }
  return false;
}

// One byte of the sought text, to be matched ignoring case: a letter matches its small and its
// capital form (the capital with bit 5 set is the small one), any other byte only itself.
struct Probe {
  unsigned char setBit;  // 0x20 for a letter, else 0
  unsigned char small;
};

Probe MakeProbe(unsigned char byte) {
  const unsigned char small = FoldAscii(byte);
  return {static_cast<unsigned char>(static_cast<unsigned char>(small - 'a') < 26 ? 0x20 : 0), small};
}

bool Matches(const Probe& probe, unsigned char byte) { return (byte | probe.setBit) == probe.small; }

// The places whose first and last bytes match the sought text's, a block of places at a time.
// Each scan starts at `at` and goes on while a whole block of places, and the sought text from
// its last place, lies within `size` bytes. It returns the mask of the first block with a
// candidate (bit i: place at + i), `at` left on that block, or 0 with `at` on the first place not
// scanned.
struct Candidates {
  const unsigned char* bytes;
  std::size_t size;
  std::size_t lastIndex;  // of the sought text
  Probe first, last;
};

// Sixteen places a time (SSE2, on every x86-64 processor).
std::uint32_t NextCandidates16(const Candidates& scan, std::size_t& at) {
  const __m128i firstSet = _mm_set1_epi8(static_cast<char>(scan.first.setBit));
  const __m128i firstSmall = _mm_set1_epi8(static_cast<char>(scan.first.small));
  const __m128i lastSet = _mm_set1_epi8(static_cast<char>(scan.last.setBit));
  const __m128i lastSmall = _mm_set1_epi8(static_cast<char>(scan.last.small));
  for (; at + scan.lastIndex + 16 <= scan.size; at += 16) {
    const __m128i firsts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(scan.bytes + at));
    const __m128i lasts =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(scan.bytes + at + scan.lastIndex));
    const auto mask = static_cast<std::uint32_t>(_mm_movemask_epi8(
        _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(firsts, firstSet), firstSmall),
                      _mm_cmpeq_epi8(_mm_or_si128(lasts, lastSet), lastSmall))));
    if (mask != 0) return mask;
  }
  return 0;
}

// Thirty-two places a time, on processors with AVX2.
__attribute__((target("avx2"))) std::uint32_t NextCandidates32(const Candidates& scan,
                                                                std::size_t& at) {
  const __m256i firstSet = _mm256_set1_epi8(static_cast<char>(scan.first.setBit));
  const __m256i firstSmall = _mm256_set1_epi8(static_cast<char>(scan.first.small));
  const __m256i lastSet = _mm256_set1_epi8(static_cast<char>(scan.last.setBit));
  const __m256i lastSmall = _mm256_set1_epi8(static_cast<char>(scan.last.small));
  for (; at + scan.lastIndex + 32 <= scan.size; at += 32) {
    const __m256i firsts = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(scan.bytes + at));
    const __m256i lasts =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(scan.bytes + at + scan.lastIndex));
    const auto mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(
        _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_or_si256(firsts, firstSet), firstSmall),
                         _mm256_cmpeq_epi8(_mm256_or_si256(lasts, lastSet), lastSmall))));
    if (mask != 0) return mask;
  }
  return 0;
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

}  // namespace

TextSearch::TextSearch(std::string_view text, std::string_view sought, std::size_t origin,
                       bool ignoreCase, Lanes lanes)
    : text_(text),
      sought_(sought),
      foldCase_(ignoreCase && HasAsciiLetter(sought)),
      wide_(lanes == Lanes::WIDEST && HasAvx2()),
      knownStart_(origin) {
}

std::size_t TextSearch::Next(std::size_t from) {
  return foldCase_ ? NextFolded(from) : NextExact(from);
}

// Every byte below 0x80 ends a character (it is one, or it is a second byte), so the byte after it
// starts one; from there on, a run of bytes of 0x80 or more pairs up. Looking back no further
// than the last known start keeps the total work linear.
bool TextSearch::StartsCharacter(std::size_t position) {
  const unsigned char* bytes = Bytes(text_);
  std::size_t start = position;
  while (start > knownStart_ && IsLeadByte(bytes[start - 1])) --start;
  const bool starts = (position - start) % 2 == 0;
  knownStart_ = starts ? position : position + 1;
  return starts;
}

// The candidate matched the folded copy; a second byte must still match exactly, because only
// single-byte characters are letters. The candidate starts a character, so the sought text's
// characters line up with the text's.
bool TextSearch::MatchesIgnoringCase(std::size_t position) const {
  const unsigned char* candidate = Bytes(text_) + position;
  const unsigned char* sought = Bytes(sought_);
  for (std::size_t i = 0; i < sought_.size(); ++i) {
    if (IsLeadByte(sought[i])) {
      if (candidate[i] != sought[i]) return false;
      if (++i < sought_.size() && candidate[i] != sought[i]) return false;
    } else if (FoldAscii(candidate[i]) != FoldAscii(sought[i])) {
      return false;
    }
  }
  return true;
}

std::size_t TextSearch::NextExact(std::size_t from) {
  const unsigned char* bytes = Bytes(text_);
  while (from + sought_.size() <= text_.size()) {
    const void* hit = memmem(bytes + from, text_.size() - from, sought_.data(), sought_.size());
    if (hit == nullptr) return kNotFound;
    const std::size_t position = static_cast<const unsigned char*>(hit) - bytes;
    if (StartsCharacter(position)) return position;
    from = position + 1;
  }
  return kNotFound;
}

std::size_t TextSearch::FirstWhole(std::size_t at, std::uint32_t candidates) {
  for (; candidates != 0; candidates &= candidates - 1) {
    const std::size_t position = at + static_cast<std::size_t>(__builtin_ctz(candidates));
    if (MatchesIgnoringCase(position) && StartsCharacter(position)) return position;
  }
  return kNotFound;
}

// Candidates are the places whose first and last bytes match the sought text's, found a block at
// a time; only they are compared whole. The places too close to the end for a whole block are
// tried one by one.
std::size_t TextSearch::NextFolded(std::size_t from) {
  const Candidates scan{Bytes(text_), text_.size(), sought_.size() - 1,
                        MakeProbe(static_cast<unsigned char>(sought_.front())),
                        MakeProbe(static_cast<unsigned char>(sought_.back()))};
  std::size_t at = from;
  if (wide_) {
    for (std::uint32_t candidates; (candidates = NextCandidates32(scan, at)) != 0; at += 32)
      if (const std::size_t position = FirstWhole(at, candidates); position != kNotFound) return position;
  }
  for (std::uint32_t candidates; (candidates = NextCandidates16(scan, at)) != 0; at += 16)
    if (const std::size_t position = FirstWhole(at, candidates); position != kNotFound) return position;
  for (; at + scan.lastIndex < scan.size; ++at) {
    if (Matches(scan.first, scan.bytes[at]) && Matches(scan.last, scan.bytes[at + scan.lastIndex]) &&
        MatchesIgnoringCase(at) && StartsCharacter(at)) {
      return at;
    }
  }
  return kNotFound;
}

}  // namespace cinevora
