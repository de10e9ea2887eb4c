// The Windows edition's front end: one Win32 window drawn with GDI from the shared picture, its
// messages handed to the control layer as the game's window events.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <vector>

#include "platform/FrontEnd.h"
#include "platform/raster/PictureCanvas.h"

namespace zurvo::windows {

// The picture, shown in the window at a whole factor: each changed band of it goes to the
// window's device context as it is, one GDI call a band.
class WindowScreen : public raster::PictureCanvas {
 public:
  using PictureCanvas::PictureCanvas;
  void attach(HWND window, int scale) {
    window_ = window;
    scale_ = scale;
  }
  void show() override;

 private:
  void send(HDC dc, const raster::Rect& band) const;
  HWND window_ = nullptr;
  int scale_ = 1;
};

class WinFrontEnd : public FrontEnd {
 public:
  explicit WinFrontEnd(raster::GlyphSet glyphs);
  ~WinFrontEnd() override;
  WinFrontEnd(const WinFrontEnd&) = delete;
  WinFrontEnd& operator=(const WinFrontEnd&) = delete;

  // Creates the window and shows it; false (with GetLastError()) when the system refuses.
  bool open(HINSTANCE instance);

  Surface& surface() override { return screen_; }
  void takeEvents(EventSink& sink, double waitMs) override;
  void beep() override;
  // After the first paint: a word list the game cannot use, or one with lines that are no word,
  // is told once on the standard error, with the folder it was looked for in (the message panel
  // tells the player).
  void painted(TForm1& form) override;

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT handle(UINT message, WPARAM w, LPARAM l);
  // The largest whole factor not above the screen's density (96 dots an inch a step) at which
  // the window, its client area at (192, 122), fits the screen's work area.
  int fittingScale(UINT dpi) const;
  void place(int scale, UINT dpi);
  // The events of one key down: its own, and those of the characters it typed.
  void keyDown(const MSG& msg);

  WindowScreen screen_;
  HWND window_ = nullptr;
  int scale_ = 1;
  // The inputs taken since the last takeEvents() handed them over, in order, each as the
  // events it stands for.
  std::vector<std::vector<WindowEvent>> pending_;
  HANDLE beeps_ = nullptr;  // a semaphore: one count a beep still to be played
  HANDLE beeper_ = nullptr;
  bool told_ = false;
};

}  // namespace zurvo::windows
