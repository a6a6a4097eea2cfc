#pragma once
// The search engine behind FindText and every routine that looks for a piece of text.
//
// A TextSearch finds the occurrences of one sought text that begin on a character start, the
// characters being counted from an origin. It finds candidates with memmem, or, when case is
// ignored, by comparing the sought text's first and last bytes with thirty-two places of the text
// at a time (AVX2, where the processor has it) or sixteen (SSE2), and comparing only those
// candidates whole. Then it checks that a candidate starts a
// character by looking back only as far as the last character start it already knows, so that a
// whole run of searches over one text stays linear in its length (times the sought text's length
// at worst, for a text made of candidates).
//
// The text must outlive the object. One object belongs to one thread.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cinevora {

class TextSearch {
 public:
  static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

  // How many places a block compares at once: the widest the processor has, or sixteen (so that
  // tests reach the narrower blocks on any processor).
  enum class Lanes { WIDEST, SIXTEEN };

  // Characters are counted from `origin` (0-based, <= text.size()). `sought` must not be empty.
  TextSearch(std::string_view text, std::string_view sought, std::size_t origin, bool ignoreCase,
             Lanes lanes = Lanes::WIDEST);

  // 0-based position of the first occurrence at or after `from` that begins on a character start,
  // or kNotFound. `from` must be at least the origin and at least every `from` passed before.
  std::size_t Next(std::size_t from);

 private:
  bool StartsCharacter(std::size_t position);
  bool MatchesIgnoringCase(std::size_t position) const;
  // The first place of `candidates` (bit i: place at + i) that matches whole and starts a
  // character, or kNotFound.
  std::size_t FirstWhole(std::size_t at, std::uint32_t candidates);
  std::size_t NextExact(std::size_t from);
  std::size_t NextFolded(std::size_t from);

  std::string_view text_;
  std::string_view sought_;
  bool foldCase_;
  bool wide_;  // blocks of thirty-two places
  std::size_t knownStart_;  // a character start at or before every position still to check
};

}  // namespace cinevora
