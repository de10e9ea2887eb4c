// The window's drawing surface: a persistent 440×550 picture in memory that every drawing
// call changes and that present() copies to the window.
#pragma once

#include <SDL.h>

#include <array>

#include "platform/Platform.h"

typedef struct _TTF_Font TTF_Font;

namespace zurvo::sdl {

class SdlCanvas : public Canvas {
 public:
  // `font` is the grid font (see FontLookup.h); the canvas does not own it. Without a window
  // the canvas only draws into its picture, which is how the tests use it.
  explicit SdlCanvas(TTF_Font* font, SDL_Window* window = nullptr);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  void setFontColor(Color c) override { font_ = c; }
  void setBrushColor(Color c) override { brush_ = c; }
  void setPenColor(Color c) override { pen_ = c; }
  void textOut(int x, int y, std::string_view cp1251) override;
  void line(int x1, int y1, int x2, int y2) override;
  void rectangle(int x1, int y1, int x2, int y2) override;
  // Copies what changed since the last call to the window, then lets SDL collect the
  // window's new events into its queue without handling any of them.
  void present() override;

  // Fills the whole picture with one colour, as the windowing system erases a window before
  // it asks for a paint.
  void fill(Color c);
  // The colour of one pixel of the picture.
  Color pixel(int x, int y) const;
  SDL_Surface* picture() { return picture_; }

 private:
  // The glyph of one Windows-1251 byte in white with its coverage as alpha, rendered at the
  // first use; nullptr for a character without a visible glyph.
  SDL_Surface* glyph(unsigned char byte);
  void fillRect(SDL_Rect r, Color c);
  void plot(int x, int y, Color c);
  void markChanged(SDL_Rect r);

  TTF_Font* fontFace_;
  SDL_Window* window_;
  SDL_Surface* picture_;
  std::array<SDL_Surface*, 256> glyphs_{};
  std::array<bool, 256> rendered_{};
  int glyphTop_ = 0;  // vertical offset that centres the font's height in a text line
  SDL_Rect changed_{0, 0, 0, 0};
  Color font_ = colors::White, brush_ = colors::Navy, pen_ = colors::Black;
};

}  // namespace zurvo::sdl
