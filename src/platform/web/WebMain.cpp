// The web edition's entry: the same main window as on the desktop, on the page's canvas, run
// in a worker of the page (web/zurvo-worker.js), through the control layer (platform/Session.h).
// The word list's file lies in the current folder, as much of it as has arrived when the
// program asks for it (see below); events come from the page, one at a time, each run to its
// end before the next is taken.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/TForm1.h"
#include "game/SavedGame.h"
#include "game/WordListLayout.h"
#include "platform/Session.h"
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

// What the web edition adds to the loop: the rest of the start after the first paint, and
// after each handler the game kept in the page's storage and its view published.
class GamePage : public web::PageFrontEnd {
 public:
  GamePage(web::WebScreen& screen, ViewPublisher& view) : PageFrontEnd(screen), view_(view) {}

  void painted(TForm1& form) override {
    // A first paint that failed before its first picture has not waited for the list yet.
    awaitWholeWordListOnce();
    if (std::exchange(started_, true)) return;
    // The word list was read whole once the first picture was shown: a list the game cannot
    // use, or one with lines that are no word, is told on the console too.
    if (const std::string problem = describe(form.wordListReport()); !problem.empty())
      std::fprintf(stderr, "zurvo: %s (looked for beside the page)\n", problem.c_str());
    // A game that an earlier page saved goes on from here, after the calibration; a saved game
    // that is refused leaves the fresh one, which takes its place. Without a usable word list
    // the saved game could not go on: it stays saved, untouched, for a page that has the list.
    const bool listUsable = !form.wordListReport().unusable();
    keeper_.emplace(listUsable);
    if (listUsable)
      guarded("continueSavedGame", [&] {
        const SavedGameProblem problem = continueSavedGame(form, web::savedGame());
        if (problem == SavedGameProblem::None) form.redrawWhole();
        if (problem != SavedGameProblem::None && problem != SavedGameProblem::NoRecord)
          std::printf("zurvo: %s; a new game starts\n", describe(problem));
      });
  }

  // The first busy step of the first paint has put the first picture on the page: the rest of
  // the word list is awaited there, before the calibration goes on.
  void pump(EventSink& sink) override {
    awaitWholeWordListOnce();
    PageFrontEnd::pump(sink);
  }

  void handlerReturned(TForm1& form, bool ending) override {
    // The game as it stands after each handler, and one that Esc or a new game put aside;
    // nothing is stored before the word list has been read whole (see painted()).
    if (keeper_) web::keep(keeper_->afterEvent(form.State, ending));
    form_ = &form;
  }

  // After the picture of a handler that has returned has been shown.
  void publishNow() {
    if (form_ != nullptr) view_.publish(form_->State, true);
    form_ = nullptr;
  }

 private:
  void awaitWholeWordListOnce() {
    if (!std::exchange(listAwaited_, true)) web::awaitWholeWordList();
  }

  ViewPublisher& view_;
  TForm1* form_ = nullptr;  // the form whose handler has just returned
  bool started_ = false;
  bool listAwaited_ = false;
  // What the page stores after each handler, once the word list has been read whole.
  std::optional<GameKeeper> keeper_;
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
  web::WebScreen screen(std::move(*glyphs));
  ViewPublisher view;
  GamePage page(screen, view);
  // A failed start ends the program, as on the desktop: the page offers to start again.
  std::optional<Session> session;
  try {
    session.emplace(page, msg::Edition::Web);
    TForm1& Form1 = session->form();
    // The start needs only the word list's first lines, where the start word stands: the
    // program goes on once they have arrived, and waits for the rest at its first picture,
    // before anything reads the list whole (the check of the whole list comes right after it).
    web::awaitWordListLines(LastStartLine);
    // The start-up runs through to the first picture without waiting for the page: the
    // program has a thread of its own (the page's worker), so it holds nothing there.
    screen.afterShow([&view, &Form1, &page](bool changed) {
      if (changed) view.publish(Form1.State, false);
      page.publishNow();
    });
    Form1.FormCreate();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zurvo: cannot start: %s\n", e.what());
    web::setState("ended");
    return 1;
  }

  // The first paint, with the calibration of the pauses (the page has no paint event of its
  // own); then every event until Esc ends the program.
  session->post({WindowEvent::Paint});
  session->run();
  // Esc at rest closed the word list and asked for the end: no handler runs any more.
  web::setState("ended");
  return 0;
}
