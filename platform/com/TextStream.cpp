/*
 * Keeps an open flag, a byte buffer and a position that never passes the buffer's end: Open and
 * Close reset the two, SetPosition moves only inside the buffer, and every write goes through
 * PutAtPosition. Binary calls move raw bytes; text calls go through the NamedCharset, which
 * SetCharset swaps only at the start.
 */
#include "platform/com/TextStream.h"

#include <algorithm>

#include "platform/codepage/Codepage.h"
#include "platform/com/Apartment.h"

namespace cinevora {

TextStream::TextStream() : charset_(*NamedCharset::Open("UTF-16LE")) {}

bool TextStream::SetType(int type) {
  if ((type != BINARY && type != TEXT) || !AtStartOrClosed()) return false;
  type_ = type;
  return true;
}

bool TextStream::SetCharset(std::string_view name) {
  if (!AtStartOrClosed()) return false;
  std::optional<NamedCharset> charset = NamedCharset::Open(name);
  if (!charset) return false;
  charset_ = std::move(*charset);
  return true;
}

bool TextStream::SetPosition(std::int64_t position) {
  if (!open_ || position < 0 || static_cast<std::uint64_t>(position) > buffer_.size()) {
    return false;
  }
  position_ = static_cast<std::size_t>(position);
  return true;
}

bool TextStream::Open() {
  if (open_) return false;
  open_ = true;
  buffer_.clear();
  position_ = 0;
  return true;
}

bool TextStream::Close() {
  if (!open_) return false;
  open_ = false;
  // Swapping with an empty buffer gives its storage back, which clear() would keep.
  Bytes().swap(buffer_);
  position_ = 0;
  return true;
}

void TextStream::PutAtPosition(const std::uint8_t* data, std::size_t size) {
  // What falls on bytes already there overwrites them; the rest is appended, growing the buffer
  // once and exactly (no room cleared first only to be written over).
  std::size_t overlap = std::min(size, buffer_.size() - position_);
  // Example: with 10 bytes, position 8 and 5 bytes written, 2 overwrite bytes 8 and 9, 3 are
  // appended, and size and position both become 13. The subtraction cannot wrap because the
  // position never passes the size.
  std::copy_n(data, overlap, buffer_.begin() + static_cast<std::ptrdiff_t>(position_));
  buffer_.insert(buffer_.end(), data + overlap, data + size);
  position_ += size;
}

bool TextStream::Write(const Bytes& bytes) {
  if (!open_ || type_ != BINARY) return false;
  PutAtPosition(bytes.data(), bytes.size());
  return true;
}

std::optional<Bytes> TextStream::Read() & {
  if (!open_ || type_ != BINARY) return std::nullopt;
  Bytes out(buffer_.begin() + static_cast<std::ptrdiff_t>(position_), buffer_.end());
  position_ = buffer_.size();
  return out;
}

std::optional<Bytes> TextStream::Read() && {
  if (!open_ || type_ != BINARY) return std::nullopt;
  // Only the bytes after the position are handed over; erasing the ones before lets the whole
  // buffer move out without a copy.
  buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(position_));
  position_ = 0;
  return std::move(buffer_);
}

std::optional<std::u16string> TextStream::ReadText() {
  if (!open_ || type_ != TEXT) return std::nullopt;
  bool fromStart = position_ == 0;
  std::u16string text = charset_.Decode(buffer_.data() + position_, buffer_.size() - position_);
  position_ = buffer_.size();
  // A byte-order mark is dropped only when decoding began at byte 0; one met after a SetPosition
  // stays in the text.
  if (fromStart && !text.empty() && text.front() == u'\uFEFF') text.erase(0, 1);
  return text;
}

bool TextStream::WriteText(std::u16string_view text) {
  if (!open_ || type_ != TEXT) return false;
  if (position_ == buffer_.size()) {
    // At the end, the usual case (a fresh stream): the text is encoded straight into the buffer.
    charset_.EncodeAppend(text, buffer_);
    position_ = buffer_.size();
  } else {
    const Bytes encoded = charset_.Encode(text);
    PutAtPosition(encoded.data(), encoded.size());
  }
  return true;
}

bool TextStream::WriteAnsiText(std::string_view ansi) {
  // In any other charset the bytes are decoded to UTF-16 and go through WriteText, which does the
  // open and type checks itself.
  if (!charset_.IsAnsiCodePage()) return WriteText(AnsiToWide(ansi));
  if (!open_ || type_ != TEXT) return false;
  PutAtPosition(reinterpret_cast<const std::uint8_t*>(ansi.data()), ansi.size());
  return true;
}

std::shared_ptr<TextStream> CreateTextStream() {
  if (!ComInitialised()) return nullptr;
  return std::make_shared<TextStream>();
}

}  // namespace cinevora
