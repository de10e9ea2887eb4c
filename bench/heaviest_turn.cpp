// The computer's heaviest whole turn, timed the same way natively and in the browser (make
// bench-web compares the two): six self-play games from fixed start lines and seeds, every
// position's turn searched in full, and the longest of them timed again, the least of five
// runs. Reads ZURVOD.TXT from the current folder; prints "heaviest turn: N ms (position P)".
//
// In the browser the search's watcher may yield to the page, as the game's does, so that the
// code is compiled the same way as in the game.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "computer/Search.h"
#include "game/Board.h"
#include "game/TextFile.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/Browser.h"
#endif

namespace {

using namespace zurvo;

class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(unsigned seed) : gen_(seed) {}
  void reseedFromClock() override {}
  double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

 private:
  std::mt19937 gen_;
};

#ifdef __EMSCRIPTEN__
bool yieldNow = false;  // never set while timing: the yield is there to be compiled in
#endif

struct Position {
  BoardGrid board;
  std::vector<Text> played;
};

// In the browser the watcher may yield to the page at every cell, as the game's progress line
// does; it never does while timing.
class Watcher : public SearchWatcher {
 public:
  void cellVisited(int) override {
#ifdef __EMSCRIPTEN__
    if (yieldNow) web::yieldToBrowser();
#endif
  }
};

Text wholeTurn(const Position& p, TextFile& list, Text* path) {
  SeededRandom random(1);
  Watcher watcher;
  const auto isPlayed = [&](const Text& w) {
    return std::find(p.played.begin(), p.played.end(), w) != p.played.end();
  };
  const TurnSearch search =
      searchTurn(p.board, LongestComputerWord, list, isPlayed, random, &watcher);
  if (search.Pass.ChosenCount == 0) return {};
  if (path) *path = search.Pass.ComputerPath;
  return search.Pass.ComputerWord;
}

double millisecondsOf(const Position& p, TextFile& list) {
  const auto from = std::chrono::steady_clock::now();
  wholeTurn(p, list, nullptr);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

}  // namespace

int main() {
  TextFile list;
  list.bind("ZURVOD.TXT");
  list.reset();
  if (!list.isOpen()) {
    std::printf("no word list\n");
    return 1;
  }
  Position heaviest;
  double most = -1;
  int number = 0, heaviestNumber = 0;
  for (unsigned g = 0; g < 6; ++g) {
    list.reset();
    Text start;
    for (int i = 0; i < 1000 + 137 * static_cast<int>(g); ++i) list.readLine(start);
    Position p;
    p.board = emptyBoard();
    p.board.setRow(MiddleRow, EdgeCell + start + EdgeCell);
    p.played = {start};
    SeededRandom random(g + 1);
    for (;;) {
      ++number;
      if (const double t = millisecondsOf(p, list); t > most) {
        most = t;
        heaviest = p;
        heaviestNumber = number;
      }
      Text path;
      const Text word = wholeTurn(p, list, &path);
      if (word.empty()) break;
      for (std::size_t i = 0; i < word.size(); ++i) {
        const int row = path[2 * i] - '0', col = path[2 * i + 1] - '0';
        if (p.board.at(row, col) == EmptyCell) p.board.at(row, col) = word[i];
      }
      p.played.push_back(word);
      bool full = true;
      for (int r = FieldFirst; r <= FieldLast; ++r)
        for (int c = FieldFirst; c <= FieldLast; ++c) full = full && p.board.at(r, c) != EmptyCell;
      if (full) break;
    }
  }
  double best = 1e18;
  for (int run = 0; run < 5; ++run) best = std::min(best, millisecondsOf(heaviest, list));
  std::printf("heaviest turn: %.1f ms (position %d of %d)\n", best, heaviestNumber, number);
  return 0;
}
