// The web edition's entry: the same main window as on the desktop, on the page's canvas, run
// in a worker of the page (web/zurvo-worker.js). The word list's file lies in the current
// folder, as much of it as has arrived when the program asks for it (see below); events come
// from the page, one at a time, each run to its end before the next is taken.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "app/TForm1.h"
#include "game/SavedGame.h"
#include "game/WordListLayout.h"
#include "platform/StdServices.h"
#include "platform/raster/Glyphs.h"
#include "platform/web/Browser.h"
#include "platform/web/GlyphData.h"
#include "platform/web/SavedGameStore.h"
#include "platform/web/WebPlatform.h"
#include "screen/PlayerView.h"

using namespace zurvo;

namespace {

// Hands the page what the player sees when it has changed: after each event, and while the
// game is busy (its messages, the computer's move) with the picture's changes, at most every
// 10 ms.
class ViewPublisher {
 public:
  void publish(const GameState& s, bool now) {
    const double t = web::nowMs();
    if (!now && t < nextMs_) return;
    nextMs_ = t + 10;
    std::string json = screen::toJson(screen::playerView(s), screen::clickTargets(s));
    if (json == last_) return;
    last_ = std::move(json);
    web::showView(last_.c_str());
  }

 private:
  std::string last_;
  double nextMs_ = 0;
};

}  // namespace

int main() {
  auto glyphs = raster::decode(
      std::string_view(reinterpret_cast<const char*>(web::GlyphBytes), web::GlyphByteCount));
  if (!glyphs) {
    std::fprintf(stderr, "zurvo: the baked glyphs are damaged\n");
    return 1;
  }
  web::setState("busy");
  web::PageInput input;
  web::WebCanvas canvas(std::move(*glyphs), input);
  // The busy steps take their time on the monotonic clock, and the time to spare is the
  // browser's (see Pacer.h).
  Pacer pacer(web::nowMs, [&canvas](double ms) { canvas.sleepWhileBusy(ms); });
  canvas.setPacer(&pacer);
  web::WebClock localClock;
  PacedClock clock(localClock, pacer);
  web::WebRandom random;
  web::WebBeeper beeper;
  web::WebLifecycle lifecycle;
  TForm1 Form1(Platform{canvas, clock, random, beeper, lifecycle}, msg::Edition::Web);
  // The start needs only the word list's first lines, where the start word stands: the
  // program goes on once they have arrived, and waits for the rest at its first picture,
  // before anything reads the list whole (the check of the whole list comes right after it).
  web::awaitWordListLines(LastStartLine);
  canvas.atFirstPresent([] { web::awaitWholeWordList(); });
  // The start-up runs through to the first picture without waiting for the page: the program
  // has a thread of its own (the page's worker), so it holds nothing there.
  ViewPublisher view;
  canvas.afterShow([&] { view.publish(Form1.State, false); });

  // A failed creation ends the program, as on the desktop: the page offers to start again.
  try {
    Form1.FormCreate();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zurvo: cannot start: %s\n", e.what());
    web::setState("ended");
    return 1;
  }

  // The first paint, with the calibration of the pauses; then every event until Esc ends the
  // program. Keys and clicks that come while a handler is busy go through the busy-time policy
  // (dropped, or kept after keepInput(); the kept ones come first, in order).
  const auto handlerReturned = [&] {
    input.policy().handlerReturned([&] { input.takeQueued(); }, [&] { return lifecycle.ending(); });
    // The game as it stands after each handler; an ended one is not kept.
    web::keepGame(lifecycle.ending() ? std::string() : savedGameRecord(Form1.State));
    canvas.show();
    view.publish(Form1.State, true);
  };
  input.policy().handlerStarts();
  guarded("FormPaint", [&] { Form1.FormPaint(); });
  // A first paint that failed before its first picture has not waited for the list yet.
  web::awaitWholeWordList();
  // The word list was read whole once the first picture was shown: a list the game cannot use,
  // or one with lines that are no word, is told on the console too.
  if (const std::string problem = describe(Form1.wordListReport()); !problem.empty())
    std::fprintf(stderr, "zurvo: %s (looked for beside the page)\n", problem.c_str());
  // A game that an earlier page saved goes on from here, after the calibration; a saved game
  // that is refused leaves the fresh one, which takes its place.
  guarded("continueSavedGame", [&] {
    const SavedGameProblem problem = continueSavedGame(Form1, web::savedGame());
    if (problem != SavedGameProblem::None && problem != SavedGameProblem::NoRecord)
      std::printf("zurvo: %s; a new game starts\n", describe(problem));
  });
  handlerReturned();
  while (!lifecycle.ending()) {
    // The game waits for the player only once the kept input has been handled: the page must
    // not see it at rest (and read its picture) between two kept events.
    const bool rests = !input.holdsKept();
    if (rests) web::setState("waiting");
    const web::PageEvent e = input.next();
    if (rests) web::setState("busy");
    input.policy().handlerStarts();
    switch (e.kind) {
      case web::PageEvent::KeyDown:
        guarded("FormKeyDown", [&] { Form1.FormKeyDown(e.code); });
        break;
      case web::PageEvent::KeyPress:
        guarded("FormKeyPress", [&] { Form1.FormKeyPress(static_cast<unsigned char>(e.code)); });
        break;
      case web::PageEvent::MouseDown:
        guarded("FormMouseDown", [&] { Form1.FormMouseDown(e.x, e.y); });
        break;
      case web::PageEvent::None: break;
    }
    handlerReturned();
  }
  // Esc at rest closed the word list and asked for the end: no handler runs any more.
  web::setState("ended");
  return 0;
}
