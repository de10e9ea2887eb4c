// The grid font's glyphs as the canvas draws them, rendered by SDL_ttf: for the desktop's
// canvas at start-up, and baked by zurvo-glyphs for the web edition.
#pragma once

#include "platform/raster/Glyphs.h"

typedef struct _TTF_Font TTF_Font;

namespace zurvo::sdl {

// The coverage of every Windows-1251 byte's glyph in `font` (SDL_ttf's blended rendering in
// white, its alpha), and the text cell: as tall as the font's own cell, at most LineHeight - 1
// rows so that the last row of a text line keeps the frame and grid lines that run there, with
// the glyph's top at the cell's top. Bytes without a visible glyph (the blank, control
// characters, characters the font lacks) stay empty.
raster::GlyphSet renderGlyphs(TTF_Font* font);

}  // namespace zurvo::sdl
