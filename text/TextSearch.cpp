#include "text/TextSearch.h"

#include <emmintrin.h>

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

// One byte of the sought text as sixteen lanes that match a byte of the text ignoring case: a
// letter matches its small and its capital form (the capital with bit 5 set is the small one),
// any other byte only itself.
struct Probe {
  unsigned char setBit;  // 0x20 for a letter, else 0
  unsigned char small;
  __m128i setBits;
  __m128i value;
};

Probe MakeProbe(unsigned char byte) {
  const unsigned char small = FoldAscii(byte);
  const unsigned char setBit = static_cast<unsigned char>(small - 'a') < 26 ? 0x20 : 0;
  return {setBit, small, _mm_set1_epi8(static_cast<char>(setBit)),
          _mm_set1_epi8(static_cast<char>(small))};
}

// A mask with all ones in the lanes of the sixteen bytes from `at` that the probe matches.
__m128i Matches(const Probe& probe, const unsigned char* at) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  return _mm_cmpeq_epi8(_mm_or_si128(bytes, probe.setBits), probe.value);
}

bool Matches(const Probe& probe, unsigned char byte) { return (byte | probe.setBit) == probe.small; }

}  // namespace

TextSearch::TextSearch(std::string_view text, std::string_view sought, std::size_t origin,
                       bool ignoreCase)
    : text_(text),
      sought_(sought),
      foldCase_(ignoreCase && HasAsciiLetter(sought)),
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

// Candidates are the places whose first and last bytes match the sought text's, sixteen places
// at a time; only they are compared whole. The places too close to the end for a whole block are
// tried one by one.
std::size_t TextSearch::NextFolded(std::size_t from) {
  const unsigned char* bytes = Bytes(text_);
  const std::size_t lastIndex = sought_.size() - 1;
  const Probe first = MakeProbe(static_cast<unsigned char>(sought_.front()));
  const Probe last = MakeProbe(static_cast<unsigned char>(sought_.back()));
  std::size_t at = from;
  for (; at + lastIndex + 16 <= text_.size(); at += 16) {
    auto candidates = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_and_si128(Matches(first, bytes + at), Matches(last, bytes + at + lastIndex))));
    while (candidates != 0) {
      const std::size_t position = at + static_cast<std::size_t>(__builtin_ctz(candidates));
      if (MatchesIgnoringCase(position) && StartsCharacter(position)) return position;
      candidates &= candidates - 1;
    }
  }
  for (; at + lastIndex < text_.size(); ++at) {
    if (Matches(first, bytes[at]) && Matches(last, bytes[at + lastIndex]) &&
        MatchesIgnoringCase(at) && StartsCharacter(at)) {
      return at;
    }
  }
  return kNotFound;
}

}  // namespace cinevora
