// Conversions between the game's Windows-1251 texts and UTF-8.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zurvo {

// The code point that stands for a byte of broken UTF-8.
inline constexpr char32_t InvalidCodePoint = 0xFFFD;

// One code point of strict UTF-8 read from `pos` on. A sequence that is cut short, has a bad
// continuation byte, is longer than needed (overlong), encodes a surrogate or lies past
// U+10FFFF is not UTF-8: then `valid` is false and `pos` moves one byte on.
struct Decoded {
  char32_t cp = 0;
  bool valid = false;
};
constexpr Decoded decodeUtf8(std::string_view s, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(pos);
  std::size_t len = 0;
  char32_t cp = 0, least = 0;
  if (lead < 0x80) {
    ++pos;
    return {lead, true};
  } else if ((lead & 0xE0) == 0xC0) {
    len = 2, cp = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    len = 3, cp = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    len = 4, cp = lead & 0x07, least = 0x10000;
  } else {
    ++pos;
    return {};
  }
  if (pos + len > s.size()) {
    ++pos;
    return {};
  }
  for (std::size_t k = 1; k < len; ++k) {
    const unsigned char cont = byte(pos + k);
    if ((cont & 0xC0) != 0x80) {
      ++pos;
      return {};
    }
    cp = (cp << 6) | (cont & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return {};
  }
  pos += len;
  return {cp, true};
}
// The Unicode code points of a UTF-8 text; every byte that starts no valid sequence gives
// InvalidCodePoint.
std::u32string utf8ToCodePoints(std::string_view utf8);
// UTF-8 to Windows-1251. Characters that Windows-1251 cannot hold become '?'.
std::string utf8ToCp1251(std::string_view utf8);
// Windows-1251 to UTF-8 (every byte has a meaning in Windows-1251 except 0x98, which becomes
// U+FFFD).
std::string cp1251ToUtf8(std::string_view cp1251);
// The Windows-1251 byte of one Unicode code point, if it has one.
std::optional<unsigned char> codePointToCp1251(char32_t cp);
// The Unicode code point of one Windows-1251 byte.
char32_t cp1251ToCodePoint(unsigned char b);

// Source files are UTF-8; the game's texts are Windows-1251. `w(utf8)` converts at run time,
// for texts that are only known then (and in tests); `"Игрок"_w` converts a literal once, when
// the program is compiled.
inline std::string w(std::string_view utf8) { return utf8ToCp1251(utf8); }

namespace cp1251 {

// Unicode code points of the Windows-1251 bytes 0x80..0xFF (0x98 is unassigned).
inline constexpr std::array<char32_t, 128> HighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// The Windows-1251 byte of one code point, or -1 when it has none.
constexpr int byteOf(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  if (cp >= 0x410 && cp <= 0x44F) return static_cast<int>(cp - 0x410 + 0xC0);
  for (std::size_t i = 0; i < HighHalf.size(); ++i)
    if (HighHalf[i] == cp && cp != 0xFFFD) return static_cast<int>(0x80 + i);
  return -1;
}

// A UTF-8 string literal as a template argument.
template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
};

// The Windows-1251 bytes of a literal, made by the compiler. Reads as a std::string_view and
// converts to a std::string.
template <std::size_t N>
struct Literal {
  std::array<char, N> bytes{};
  std::size_t size = 0;
  constexpr std::string_view view() const { return {bytes.data(), size}; }
  constexpr operator std::string_view() const { return view(); }
  operator std::string() const { return std::string(view()); }
};

template <typename T>
concept TextLike = std::convertible_to<const T&, std::string_view>;

template <std::size_t N, TextLike T>
std::string operator+(const Literal<N>& a, const T& b) {
  std::string out(a.view());
  out += std::string_view(b);
  return out;
}
template <TextLike T, std::size_t N>
requires(!std::same_as<T, Literal<N>> && !requires(const T& t) { t.bytes; }) std::string operator+(
    const T& a, const Literal<N>& b) {
  std::string out(std::string_view{a});
  out += b.view();
  return out;
}

}  // namespace cp1251

namespace cp1251 {
template <Utf8Literal S>
consteval auto convert() {
  constexpr std::size_t N = sizeof(S.bytes);
  Literal<N> out;
  const std::string_view utf8(S.bytes, N - 1);  // without the terminating zero
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Decoded d = decodeUtf8(utf8, pos);
    if (!d.valid) throw "not UTF-8";
    const int b = byteOf(d.cp);
    if (b < 0) throw "no Windows-1251 byte for this character";
    out.bytes[out.size++] = static_cast<char>(b);
  }
  return out;
}
// One object per literal, made by the compiler and living as long as the program.
template <Utf8Literal S>
inline constexpr auto Converted = convert<S>();
}  // namespace cp1251

namespace literals {
// "Игрок"_w: the Windows-1251 bytes of a UTF-8 literal; a character that Windows-1251 cannot
// hold, or broken UTF-8, stops the compilation.
template <cp1251::Utf8Literal S>
constexpr const auto& operator""_w() {
  return cp1251::Converted<S>;
}
}  // namespace literals

}  // namespace zurvo
