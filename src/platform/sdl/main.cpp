// Program entry: set up the application, create the main window, run its event loop until the
// window is closed. The program takes no command line; the word list is read from the current
// folder.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

#include "platform/Session.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlCanvas.h"

using namespace zurvo;

int main() {
  // The application, titled "Zurvo", and the font of the character grid.
  sdl::SdlSession session;
  TTF_Font* font = sdl::openGridFontOrFail();

  // The main window with its fixed size and place, hidden until it has been created.
  const sdl::MainWindow mainWindow = sdl::createMainWindow(font);
  SDL_Window* window = mainWindow.window;

  {
    // The window's picture, the control layer's services and the main window's creation belong
    // to the start-up: a failure in any of them ends the program with the start-up's one line
    // and status 1.
    sdl::SdlCanvas canvas = sdl::startUpStep([&] { return sdl::SdlCanvas(font, window); });
    sdl::SdlFrontEnd frontEnd(canvas, mainWindow.scale);
    const auto session = startSession(frontEnd, msg::Edition::Desktop, sdl::fail);
    // A word list the game cannot use is told at once, before the window is shown.
    tellWordListProblem(session->form(), "zurvo");

    // Shown, the window gets its first paint; then every event until it is closed.
    SDL_ShowWindow(window);
    SDL_StartTextInput();
    session->run();
  }

  // The window is closed, or Esc outside a move asked for the end: the program ends. The
  // window goes with the connection to the display; SDL's own teardown is left out, since on
  // X11 it can still send a request to the window it has just destroyed, and the X error
  // that follows would end the program with status 1 after a clean close.
  TTF_CloseFont(font);
  std::fflush(nullptr);
  std::_Exit(0);
}
