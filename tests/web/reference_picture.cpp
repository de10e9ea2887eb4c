// zurvo_web_reference: the desktop's start picture, for the browser tests to compare with. Runs
// creation and the first paint on the desktop's own canvas (no window) with the word list of the
// current folder, a clock whose seconds move on by one every few readings and a silent beeper,
// then writes the 440×550 picture as RGB bytes to the file named on the command line. The web
// edition's welcome names the page's help where the desktop's names its manual page, so the
// picture shows the welcome with the web edition's credit line, drawn by the desktop's canvas.
#include <SDL_ttf.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "Fakes.h"
#include "app/TForm1.h"
#include "platform/SurfaceCanvas.h"
#include "platform/sdl/FontLookup.h"
#include "platform/sdl/SdlCanvas.h"
#include "screen/Messages.h"

using namespace zurvo;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zurvo_web_reference OUT.rgb\n");
    return 2;
  }
  if (TTF_Init() != 0) return 1;
  const auto file = sdl::findGridFont();
  TTF_Font* font = file ? sdl::openGridFont(*file) : nullptr;
  if (font == nullptr) {
    std::fprintf(stderr, "zurvo_web_reference: no grid font\n");
    return 1;
  }
  std::string rgb;
  {
    sdl::SdlCanvas picture(font);
    SurfaceCanvas canvas(picture);
    testing::FakeClock clock;
    clock.onEmpty = [](int reads) { return "12:34:0" + std::to_string((reads / 50) % 10); };
    testing::FakeRandom random;
    testing::CountingBeeper beeper;
    testing::RecordingLifecycle lifecycle;
    TForm1 form(Platform{canvas, clock, random, beeper, lifecycle});
    form.FormCreate();
    form.FormPaint();
    const msg::Message& welcome = msg::welcome();
    if (form.State.MessageLine3 == welcome.line3) {
      canvas.setFontColor(colors::White);
      canvas.setBrushColor(colors::Navy);
      form.showMessage({welcome.line1, welcome.line2, msg::creditLine(msg::Edition::Web)});
    }
    for (int y = 0; y < ClientHeight; ++y)
      for (int x = 0; x < ClientWidth; ++x) {
        const Color c = picture.pixel(x, y);
        rgb += {static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b)};
      }
  }
  TTF_CloseFont(font);
  TTF_Quit();
  std::ofstream(argv[1], std::ios::binary) << rgb;
  return 0;
}
