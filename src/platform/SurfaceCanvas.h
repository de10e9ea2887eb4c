// The main window's canvas on a front end's surface, without an event loop: present() shows what
// changed, keepInput() keeps nothing. The control layer's canvas adds the busy steps to it
// (Session.cpp); tests and tools draw the game on a surface with it as it stands.
#pragma once

#include "platform/FrontEnd.h"
#include "platform/Platform.h"

namespace zurvo {

class SurfaceCanvas : public Canvas {
 public:
  explicit SurfaceCanvas(Surface& surface) : surface_(surface) {}

  void setFontColor(Color c) override { surface_.setFontColor(c); }
  void setBrushColor(Color c) override { surface_.setBrushColor(c); }
  void setPenColor(Color c) override { surface_.setPenColor(c); }
  void textOut(int x, int y, std::string_view text) override { surface_.textOut(x, y, text); }
  void line(int x1, int y1, int x2, int y2) override { surface_.line(x1, y1, x2, y2); }
  void rectangle(int x1, int y1, int x2, int y2) override { surface_.rectangle(x1, y1, x2, y2); }
  void present() override { surface_.show(); }
  void keepInput() override {}

 protected:
  Surface& surface() { return surface_; }

 private:
  Surface& surface_;
};

}  // namespace zurvo
