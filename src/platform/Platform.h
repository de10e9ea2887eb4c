// The services the game needs from its window: a drawing surface, the clock, random numbers,
// the beep and ending the program. The game logic sees only these interfaces; the control layer
// implements them on every front end (FrontEnd.h, Session.h), and the tests substitute
// recording fakes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zurvo {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(Color, Color) = default;
};

namespace colors {
inline constexpr Color Navy{0, 0, 128};
inline constexpr Color White{255, 255, 255};
inline constexpr Color Yellow{255, 255, 0};
inline constexpr Color Teal{0, 128, 128};
inline constexpr Color Purple{128, 0, 128};
inline constexpr Color Maroon{128, 0, 0};
inline constexpr Color Green{0, 128, 0};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Lime{0, 255, 0};
inline constexpr Color Red{255, 0, 0};
}  // namespace colors

// Width and height of one character cell of the fixed-pitch font, in pixels.
inline constexpr int CharWidth = 11;
inline constexpr int LineHeight = 22;
inline constexpr int ClientWidth = 440;
inline constexpr int ClientHeight = 550;

// The game's drawing calls. Coordinates are pixels of the client area.
class Drawing {
 public:
  virtual ~Drawing() = default;
  virtual void setFontColor(Color c) = 0;
  virtual void setBrushColor(Color c) = 0;
  virtual void setPenColor(Color c) = 0;
  // Draws Windows-1251 text with the top left corner of its first character at (x, y).
  // Every character cell is filled with the brush colour first: CharWidth wide and as tall as
  // the font, at most LineHeight - 1 rows, so that the last row of a text line keeps what it
  // shows (the frame and grid lines run there).
  virtual void textOut(int x, int y, std::string_view cp1251) = 0;
  // A one-pixel line from (x1, y1) to (x2, y2), both ends included, in the pen colour.
  virtual void line(int x1, int y1, int x2, int y2) = 0;
  // The rectangle from (x1, y1) up to but not including (x2, y2), filled with the brush colour
  // and outlined in the pen colour.
  virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
};

// The window's drawing surface, as the game sees it.
class Canvas : public Drawing {
 public:
  // Called while the game is busy (a pause, the calibration, the computer's turn): whatever
  // the drawing since the last call changed on the picture reaches the screen now, and the
  // window keeps answering the desktop. Cheap when nothing changed. Keys and clicks that
  // arrived meanwhile are dropped, never handled later (but see keepInput()); a close request
  // makes Lifecycle::ending() true.
  virtual void present() = 0;
  // Called while the game is busy, once the screen already invites the player's next move
  // (the pause that keeps the computer's move on view): keys and clicks that arrive from this
  // call until the running handler returns are kept, and handled in order, each as its own
  // event, as soon as that handler has returned. Input that arrived before the call is still
  // dropped. The next handler starts dropping again. A close request still ends the program,
  // and kept input is then dropped.
  virtual void keepInput() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // The time of day as "HH:MM:SS".
  virtual std::string timeOfDay() = 0;
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Seeds the generator afresh from the clock.
  virtual void reseedFromClock() = 0;
  // A uniform real r with 0 <= r < 1.
  virtual double next() = 0;
};

class Beeper {
 public:
  virtual ~Beeper() = default;
  // The default beep; several calls in a row are heard one after another.
  virtual void beep() = 0;
};

class Lifecycle {
 public:
  virtual ~Lifecycle() = default;
  // Asks for the end of the program with exit status 0, without a close event. The event loop
  // carries it out once the running handler has returned, so the caller returns right after.
  virtual void endProgram() = 0;
  // True once the end of the program has been asked for, by endProgram() or by closing the
  // window while a handler runs: pauses and the computer's turn then stop and return at once.
  virtual bool ending() const = 0;
};

// The handles the main window holds.
struct Platform {
  Canvas& canvas;
  Clock& clock;
  RandomSource& random;
  Beeper& beeper;
  Lifecycle& lifecycle;
};

}  // namespace zurvo
