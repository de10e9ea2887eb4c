// Conversions between the game's Windows-1251 texts and UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zurvo {

// The Unicode code points of a UTF-8 text; every byte that starts no valid sequence gives
// InvalidCodePoint.
inline constexpr char32_t InvalidCodePoint = 0xFFFD;
std::u32string utf8ToCodePoints(std::string_view utf8);
// UTF-8 to Windows-1251. Characters that Windows-1251 cannot hold become '?'.
std::string utf8ToCp1251(std::string_view utf8);
// Windows-1251 to UTF-8 (every byte has a meaning in Windows-1251 except 0x98, which becomes U+FFFD).
std::string cp1251ToUtf8(std::string_view cp1251);
// The Windows-1251 byte of one Unicode code point, if it has one.
std::optional<unsigned char> codePointToCp1251(char32_t cp);
// The Unicode code point of one Windows-1251 byte.
char32_t cp1251ToCodePoint(unsigned char b);

// Source files are UTF-8; the game's texts are Windows-1251. `w("Игрок")` gives the bytes.
inline std::string w(std::string_view utf8) { return utf8ToCp1251(utf8); }

namespace literals {
inline std::string operator""_w(const char* s, std::size_t n) { return utf8ToCp1251({s, n}); }
}  // namespace literals

}  // namespace zurvo
