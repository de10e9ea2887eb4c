/*
 * Converts texts one character at a time, with Unicode code points as the middle step between
 * Windows-1251 bytes and UTF-8. Both directions rest on the HighHalf table.
 */
#include "platform/Encoding.h"

#include <array>

namespace zurvo {
namespace {

// Three bytes are enough, as no code point in HighHalf exceeds 0xFFFF. For example 0x410 (А)
// becomes 0xD0 0x90.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

char32_t cp1251ToCodePoint(unsigned char b) { return b < 0x80 ? b : cp1251::HighHalf[b - 0x80]; }

std::optional<unsigned char> codePointToCp1251(char32_t cp) {
  // The -1 must be caught before the cast, which would turn it into 0xFF, the byte of я.
  const int b = cp1251::byteOf(cp);
  if (b < 0) return std::nullopt;
  return static_cast<unsigned char>(b);
}

std::string cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  out.reserve(cp1251.size() * 2);
  for (char c : cp1251) appendUtf8(out, cp1251ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::u32string utf8ToCodePoints(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    // decodeUtf8 moves `pos` on even when it fails, so the loop always ends.
    const Decoded d = decodeUtf8(utf8, pos);
    out += d.valid ? d.cp : InvalidCodePoint;
  }
  return out;
}

std::string utf8ToCp1251(std::string_view utf8) {
  std::string out;
  for (char32_t cp : utf8ToCodePoints(utf8)) {
    const auto b = codePointToCp1251(cp);
    // InvalidCodePoint has no Windows-1251 byte, so broken input also gives '?'.
    out += b ? static_cast<char>(*b) : '?';
  }
  return out;
}

}  // namespace zurvo
