// The grid font's glyphs baked at build time by zurvo-glyphs (raster::encode's bytes).
#pragma once

#include <cstddef>

namespace zurvo::web {

extern const unsigned char GlyphBytes[];
extern const std::size_t GlyphByteCount;

}  // namespace zurvo::web
