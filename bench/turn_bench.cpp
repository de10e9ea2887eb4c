// The computer's turn, timed without any platform (make bench). Every turn is searched in full,
// every pass down to the length where a move is found, with the bundled word list.
//
// Boards: positions of self-play games (the computer against itself from a start word, fixed
// seeds), early, middle and late in a game; the heaviest position of several such games
// ("densest"); and three hand-made boards kept for comparison with earlier figures.
//
// Beside each turn, its floor: only reading the word list, scan by scan, exactly the lines
// that the turn's scans read (counted by the reader), which no search over the list can beat.
// "AfterWord" turns first check the player's word against the list, as a turn after a word
// does: a word early in the list, the list's last line, and a word that is not in the list.
//
// Each benchmark runs several repetitions; compare the medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "computer/PlayMove.h"
#include "computer/Search.h"
#include "game/FieldText.h"
#include "game/WordList.h"
#include "platform/Headless.h"

namespace {

using namespace zurvo;

constexpr int Repetitions = 9;

// What one whole turn read: the word check's lines, and each pass's scans and lines.
struct TurnReads {
  long checkLines = 0;
  std::vector<std::pair<int, long>> passes;  // (scans, lines of all scans)
};

struct Turn {
  Text word, path;  // the move; empty when there is none
  TurnReads reads;
};

// Counts what each pass of a turn reads.
class ReadCounter : public SearchWatcher {
 public:
  explicit ReadCounter(TurnReads& reads) : reads_(reads) {}
  void passEnds(int, const PassResult& pass) override {
    reads_.passes.emplace_back(pass.Scans, pass.LinesRead);
  }

 private:
  TurnReads& reads_;
};

// One whole computer's turn on `board`: the word check of `playerWord` (unless empty), then
// passes from five letters down until a move is found. `played` are the words played so far.
Turn wholeTurn(const BoardGrid& board, TextFile& list, const std::vector<Text>& played,
               const Text& playerWord, RandomSource& random) {
  Turn turn;
  if (!playerWord.empty()) inWordList(list, playerWord, &turn.reads.checkLines);
  const auto isPlayed = [&](const Text& w) {
    return std::find(played.begin(), played.end(), w) != played.end();
  };
  ReadCounter counter(turn.reads);
  const TurnSearch search =
      searchTurn(board, LongestComputerWord, list, isPlayed, random, &counter);
  if (search.Pass.ChosenCount > 0) {
    turn.word = search.Pass.ComputerWord;
    turn.path = search.Pass.ComputerPath;
  }
  return turn;
}

// Reads the word list as the turn's scans read it, and nothing else.
void readLikeTheTurn(TextFile& list, const TurnReads& reads) {
  Text line;
  const auto scan = [&](long lines) {
    list.reset();
    for (long i = 0; i < lines && !list.eof(); ++i) list.readLine(line);
    benchmark::DoNotOptimize(line.data());
  };
  if (reads.checkLines > 0) scan(reads.checkLines);
  for (const auto& [scans, lines] : reads.passes)
    for (int s = 0; s < scans; ++s) scan(lines / scans);
}

struct Position {
  std::string name;
  BoardGrid board;
  std::vector<Text> played;
};

// A self-play game from the start word on line `startLine`: the computer moves for both sides
// until it has no move or the field is full; every position before a move is kept.
std::vector<Position> selfPlay(TextFile& list, int startLine, unsigned seed) {
  list.reset();
  Text start;
  for (int i = 0; i < startLine; ++i) list.readLine(start);
  BoardGrid board = emptyBoard();
  board.setRow(MiddleRow, EdgeCell + start + EdgeCell);
  std::vector<Text> played{start};
  std::vector<Position> game;
  SeededRandom random(seed);
  for (;;) {
    game.push_back({"", board, played});
    const Turn turn = wholeTurn(board, list, played, "", random);
    if (turn.word.empty()) break;
    placeWord(board, turn.word, turn.path);
    played.push_back(turn.word);
    bool full = true;
    for (int r = FieldFirst; r <= FieldLast; ++r)
      for (int c = FieldFirst; c <= FieldLast; ++c) full = full && board.at(r, c) != EmptyCell;
    if (full) break;
  }
  return game;
}

// The CPU time of one whole turn on a position, the least of a few runs.
double turnSeconds(TextFile& list, const Position& p) {
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    SeededRandom random(1);
    const auto from = std::chrono::steady_clock::now();
    wholeTurn(p.board, list, p.played, "", random);
    best = std::min(best,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count());
  }
  return best;
}

BoardGrid handMade(std::array<std::string_view, 5> rows) {
  std::string error;
  const auto board = fieldFromText(rows, error);
  if (!board) throw std::invalid_argument(error);
  return *board;
}

std::vector<Position> positions;

struct AfterWord {
  std::string name;
  Text word;
};
std::vector<AfterWord> words;
const Position* densest = nullptr;

void TurnBench(benchmark::State& state, const Position* p, Text word) {
  TextFile list;
  list.bind(ZURVO_WORD_LIST);
  for (auto _ : state) {
    SeededRandom random(1);
    const Turn turn = wholeTurn(p->board, list, p->played, word, random);
    benchmark::DoNotOptimize(turn.word.data());
  }
}

void FloorBench(benchmark::State& state, const Position* p, Text word) {
  TextFile list;
  list.bind(ZURVO_WORD_LIST);
  SeededRandom random(1);
  const TurnReads reads = wholeTurn(p->board, list, p->played, word, random).reads;
  long lines = reads.checkLines;
  int scans = reads.checkLines > 0 ? 1 : 0;
  for (const auto& [s, l] : reads.passes) scans += s, lines += l;
  for (auto _ : state) readLikeTheTurn(list, reads);
  state.counters["scans"] = scans;
  state.counters["lines"] = static_cast<double>(lines);
}

void add(const std::string& name, const Position* p, const Text& word) {
  benchmark::RegisterBenchmark(("Turn/" + name).c_str(), TurnBench, p, word)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(Repetitions)
      ->ReportAggregatesOnly(true);
  benchmark::RegisterBenchmark(("Floor/" + name).c_str(), FloorBench, p, word)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(Repetitions)
      ->ReportAggregatesOnly(true);
}

void setUp() {
  TextFile list;
  list.bind(ZURVO_WORD_LIST);
  list.reset();
  if (!list.isOpen()) throw std::runtime_error("no word list at " ZURVO_WORD_LIST);

  // Six self-play games; the first gives the early, middle and late positions.
  std::vector<std::vector<Position>> games;
  for (unsigned g = 0; g < 6; ++g)
    games.push_back(selfPlay(list, 1000 + 137 * static_cast<int>(g), g + 1));
  const auto& first = games.front();
  if (first.size() < 9) throw std::runtime_error("the first self-play game is too short");
  positions.reserve(16);
  positions.push_back(first[2]);
  positions.back().name = "selfplay_early_move3";
  positions.push_back(first[first.size() / 2]);
  positions.back().name = "selfplay_middle_move" + std::to_string(first.size() / 2 + 1);
  positions.push_back(first[first.size() - 2]);
  positions.back().name = "selfplay_late_move" + std::to_string(first.size() - 1);

  // The heaviest position of all six games.
  const Position* heaviest = nullptr;
  double most = -1;
  for (const auto& game : games)
    for (const Position& p : game)
      if (const double t = turnSeconds(list, p); t > most) most = t, heaviest = &p;
  positions.push_back(*heaviest);
  positions.back().name = "selfplay_densest";
  densest = &positions.back();

  positions.push_back(
      {"handmade_18_trial_cells", handMade({"Ъ.Ь..", "....Ы", ".Ю...", "...Ь.", "Ъ..Ы."}), {}});
  positions.push_back(
      {"handmade_checkerboard", handMade({"Ъ.Ы.Ь", ".Ю.Ъ.", "Ь.Ы.Ъ", ".Ы.Ь.", "Ъ.Ь.Ы"}), {}});
  positions.push_back(
      {"handmade_mid_game", handMade({"..С..", ".ЛОТ.", "КОШКА", ".РТ..", "..А.."}), {}});

  for (const Position& p : positions) add(p.name, &p, "");

  // The whole turn after a word, on the densest position.
  list.reset();
  Text line, early, last;
  for (int i = 1; !list.eof(); ++i) {
    list.readLine(line);
    if (i == 10) early = line;
    if (!line.empty()) last = line;
  }
  add("densest_after_word_line10", densest, early);
  add("densest_after_word_last_line", densest, last);
  add("densest_after_refused_word", densest, Text(5, '\xDF'));  // ЯЯЯЯЯ
}

}  // namespace

int main(int argc, char** argv) {
  setUp();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
