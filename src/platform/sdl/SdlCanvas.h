// The window's drawing surface: a persistent 440×550 picture in memory that every drawing
// call changes and that show() copies to the window's own software surface, enlarged by a
// whole factor on a high-density screen.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/Platform.h"

typedef struct _TTF_Font TTF_Font;

namespace zurvo::sdl {

class SdlCanvas : public Canvas {
 public:
  // `font` is the grid font (see FontLookup.h); the canvas does not own it. Without a window
  // the canvas only draws into its picture, which is how the tests use it. The window's
  // surface is a whole multiple of the picture's size; each picture pixel becomes a square
  // of that many window pixels.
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
  // show(), then the busy hook: the game calls this only while it is busy.
  void present() override;
  // Runs the keep-input hook: the event loop keeps the input from now on.
  void keepInput() override {
    if (keepInputHook_) keepInputHook_();
  }

  // Copies to the window what the drawing since the last call changed on the picture. Pixels
  // drawn again in the colour they had are no change: then nothing is sent to the display
  // server. Returns true when the window was updated.
  bool show();
  // The window lost its content (it was exposed): the next show() sends the whole picture.
  void invalidate() { invalid_ = true; }
  // Run by every present(): the event loop keeps the window alive there while a handler runs.
  void setBusyHook(std::function<void()> hook) { busyHook_ = std::move(hook); }
  // Run by keepInput().
  void setKeepInputHook(std::function<void()> hook) { keepInputHook_ = std::move(hook); }

  // Fills the whole picture with one colour, as the windowing system erases a window before
  // it asks for a paint.
  void fill(Color c);
  // The colour of one pixel of the picture.
  Color pixel(int x, int y) const;

 private:
  // The glyph of one Windows-1251 byte in white with its coverage as alpha, rendered at the
  // first use; nullptr for a character without a visible glyph.
  SDL_Surface* glyph(unsigned char byte);
  // Text drawn into `target` in the present colours, glyphs clipped to the text's cells.
  void paintText(SDL_Surface* target, int x, int y, std::string_view cp1251);
  // One character's whole cell in the present colours, drawn at the first use.
  SDL_Surface* cell(unsigned char byte);
  void fillRect(SDL_Rect r, Color c);
  void plot(int x, int y, Color c);
  void markChanged(SDL_Rect r);
  // Whether the picture differs from what the window shows inside `r`.
  bool differsFromShown(const SDL_Rect& r) const;
  // Copies `r` of the picture to the window's surface, enlarged, and updates the window.
  void sendToWindow(const SDL_Rect& r);

  TTF_Font* fontFace_;
  SDL_Window* window_;
  SDL_Surface* picture_;
  SDL_Surface* shown_;  // the picture as the window last showed it
  std::array<SDL_Surface*, 256> glyphs_{};
  std::array<bool, 256> rendered_{};
  std::unordered_map<std::uint64_t, SDL_Surface*> cells_;  // by character and colours
  int cellHeight_ = LineHeight - 1;  // rows of a character cell: the font's, below a line's
  SDL_Rect changed_{0, 0, 0, 0};
  bool invalid_ = true;
  std::function<void()> busyHook_;
  std::function<void()> keepInputHook_;
  Color font_ = colors::White, brush_ = colors::Navy, pen_ = colors::Black;
};

}  // namespace zurvo::sdl
