// Program entry: set up the application, create the main window, run its event loop until the
// window is closed. The program takes no command line; the word list is read from the current
// folder.
#include <SDL.h>
#include <SDL_ttf.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/TForm1.h"
#include "platform/Pacer.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SdlServices.h"

using namespace zurvo;

int main() {
  // The application, titled "Zurvo", and the font of the character grid.
  sdl::SdlSession session;
  TTF_Font* font = sdl::openGridFontOrFail();

  // The main window with its fixed size and place, hidden until it has been created.
  const sdl::MainWindow mainWindow = sdl::createMainWindow(font);
  SDL_Window* window = mainWindow.window;

  {
    // The window's services and the main window's creation belong to the start-up: a failure
    // in any of them ends the program with the start-up's one line and status 1.
    sdl::SdlCanvas canvas = sdl::startUpStep([&] { return sdl::SdlCanvas(font, window); });
    // The busy steps take their time on the monotonic clock, and the time to spare is spent
    // waiting for the window's events (see Pacer.h).
    Pacer pacer(
        [] {
          return std::chrono::duration<double, std::milli>(
                     std::chrono::steady_clock::now().time_since_epoch())
              .count();
        },
        [&canvas](double ms) { canvas.sleepWhileBusy(ms); });
    canvas.setPacer(&pacer);
    sdl::LocalClock localClock;
    PacedClock clock(localClock, pacer);
    sdl::StdRandom random = sdl::startUpStep([] { return sdl::StdRandom(); });
    sdl::SdlBeeper beeper;
    sdl::SdlLifecycle lifecycle;
    TForm1 Form1(Platform{canvas, clock, random, beeper, lifecycle});
    sdl::startUpStep([&] { Form1.FormCreate(); });
    // A word list the game cannot use, or one with lines that are no word, is told once, with
    // the folder it was looked for in; the message panel tells the player.
    if (const std::string problem = describe(Form1.wordListReport()); !problem.empty()) {
      char folder[4096];
      std::fprintf(stderr, "zurvo: %s (looked for in %s)\n", problem.c_str(),
                   getcwd(folder, sizeof folder) != nullptr ? folder : "the current folder");
    }

    // Shown, the window gets its first paint; then every event until it is closed.
    SDL_ShowWindow(window);
    SDL_StartTextInput();
    sdl::runEventLoop(Form1, canvas, lifecycle, mainWindow.scale);
  }

  // The window is closed, or Esc outside a move asked for the end: the program ends. The
  // window goes with the connection to the display; SDL's own teardown is left out, since on
  // X11 it can still send a request to the window it has just destroyed, and the X error
  // that follows would end the program with status 1 after a clean close.
  TTF_CloseFont(font);
  std::fflush(nullptr);
  std::_Exit(0);
}
