/*
 * Turns a font into a table indexed by Windows-1251 byte, keeping only the alpha of each glyph
 * that SDL_ttf draws.
 */
#include "platform/sdl/GlyphRendering.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "platform/Encoding.h"
#include "platform/Platform.h"

namespace zurvo::sdl {

raster::GlyphSet renderGlyphs(TTF_Font* font) {
  raster::GlyphSet set;
  // std::clamp needs its bounds in order, so LineHeight must be at least 2.
  set.cellHeight = std::clamp(TTF_FontHeight(font), 1, LineHeight - 1);
  set.glyphTop = 0;
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t cp = cp1251ToCodePoint(static_cast<unsigned char>(byte));
    if (cp <= ' ' || cp == 0x7F || !TTF_GlyphIsProvided32(font, cp)) continue;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
    if (s == nullptr) continue;
    raster::Glyph& g = set.glyphs[static_cast<std::size_t>(byte)];
    g.width = s->w;
    g.height = s->h;
    g.coverage.resize(static_cast<std::size_t>(s->w) * s->h);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        // Rows may be padded, so they are stepped by pitch, not by width times pixel size.
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        Uint32 p = 0;
        std::memcpy(&p, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
        Uint8 r, gr, b, a;
        SDL_GetRGBA(p, s->format, &r, &gr, &b, &a);
        // Coverage is packed row by row without padding: in a glyph 10 wide, x 3 of row 2 lands at
        // 23.
        g.coverage[static_cast<std::size_t>(y) * s->w + x] = a;
      }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
  }
  return set;
}

}  // namespace zurvo::sdl
