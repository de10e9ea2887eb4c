// The grid font's glyphs as the desktop draws them, rendered by SDL_ttf.
#pragma once

#include "platform/raster/Glyphs.h"

typedef struct _TTF_Font TTF_Font;

namespace zurvo::sdl {

// The coverage of every Windows-1251 byte's glyph in `font` (SDL_ttf's blended rendering),
// with the text cell's height and the glyph's top in it. Bytes without a visible glyph (the
// blank, control characters, characters the font lacks) stay empty.
raster::GlyphSet renderGlyphs(TTF_Font* font);

}  // namespace zurvo::sdl
