// The glyphs of the grid font as coverage bitmaps, one per Windows-1251 byte, with the height
// of a text cell and where a glyph's top sits in it. The desktop renders them from the font at
// start-up; the web edition carries a copy made at build time by the same renderer, so that
// both draw the same pixels.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zurvo::raster {

struct Glyph {
  int width = 0, height = 0;
  std::vector<std::uint8_t> coverage;  // row by row, 0 (none) to 255 (full)
  bool empty() const { return width == 0 || height == 0; }
  friend bool operator==(const Glyph&, const Glyph&) = default;
};

struct GlyphSet {
  int cellHeight = 0;               // rows a text cell fills with the brush colour
  int glyphTop = 0;                 // rows from the cell's top to the glyph image's top
  std::array<Glyph, 256> glyphs{};  // by Windows-1251 byte; empty where nothing is drawn
  friend bool operator==(const GlyphSet&, const GlyphSet&) = default;
};

// A compact binary form of a glyph set, and back; nullopt for bytes that are no glyph set.
std::string encode(const GlyphSet& set);
std::optional<GlyphSet> decode(std::string_view bytes);

}  // namespace zurvo::raster
