// The window's drawing surface: the picture in memory that every drawing call changes (the
// shared platform/raster picture, drawn with the grid font's glyphs as SDL_ttf renders them),
// which show() copies to the window's own software surface, enlarged by a whole factor on a
// high-density screen.
#pragma once

#include <SDL.h>

#include "platform/raster/PictureCanvas.h"

typedef struct _TTF_Font TTF_Font;

namespace zurvo::sdl {

class SdlCanvas : public raster::PictureCanvas {
 public:
  // `font` is the grid font (see FontLookup.h); its glyphs are rendered once here. Without a
  // window the canvas only draws into its picture, which is how the tests use it. The window's
  // surface is a whole multiple of the picture's size; each picture pixel becomes a square
  // of that many window pixels.
  explicit SdlCanvas(TTF_Font* font, SDL_Window* window = nullptr);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  void show() override { sendChanges(); }
  // Copies to the window what the drawing since the last call changed on the picture. Pixels
  // drawn again in the colour they had are no change: then nothing is sent to the display
  // server. Returns true when the window was updated.
  bool sendChanges();

 private:
  // Copies `r` of the picture to the window's surface, enlarged, and updates the window.
  void sendToWindow(const raster::Rect& r);

  SDL_Window* window_;
  SDL_Surface* picture_;  // the picture's pixels as an SDL surface, for copying to the window
};

}  // namespace zurvo::sdl
