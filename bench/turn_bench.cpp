// One computer's turn, searched in full (every pass down to the length where a move is found),
// without pauses or drawing: the canvas discards everything and PauseUnit 0 makes every pause
// one star. Beside each turn, "Baseline" reads the first 2241 lines of the word list as many
// times as that turn scans it, which is the least any scan of the list could cost.
#include <benchmark/benchmark.h>

#include <array>
#include <stdexcept>
#include <string>

#include "app/TForm1.h"
#include "computer/Search.h"
#include "platform/Encoding.h"
#include "platform/Headless.h"

namespace {

using namespace zurvo;

struct Board {
  const char* name;
  std::array<const char*, 5> rows;  // UTF-8; '.' an empty cell
};

const Board kBoards[] = {
    // Seven letters reach all 18 empty cells; nothing fits until two letters: 72 scans.
    {"heaviest_18_trial_cells", {"Ъ.Ь..", "....Ы", ".Ю...", "...Ь.", "Ъ..Ы."}},
    // A checkerboard: 12 trial cells, each with letters all around (many patterns); nothing
    // fits until two letters.
    {"heaviest_many_patterns", {"Ъ.Ы.Ь", ".Ю.Ъ.", "Ь.Ы.Ъ", ".Ы.Ь.", "Ъ.Ь.Ы"}},
    // A game a few moves in; a five-letter move exists.
    {"mid_game", {"..С..", ".ЛОТ.", "КОШКА", ".РТ..", "..А.."}},
};

void setBoard(GameState& s, const Board& b) {
  s.Board.setRow(1, "eeeeeee");
  s.Board.setRow(7, "eeeeeee");
  for (int r = 0; r < 5; ++r) {
    Text field = w(b.rows[static_cast<std::size_t>(r)]);
    for (char& c : field)
      if (c == '.') c = EmptyCell;
    s.Board.setRow(r + 2, EdgeCell + field + EdgeCell);
  }
}

// A window just after the player's pass, on `board`.
struct TurnSetup {
  explicit TurnSetup(const Board& b) : form(headless.platform()) {
    GameState& s = form.State;
    setBoard(s, b);
    s.Level = "5";
    s.StartWord = w("ПЯТАК");
    s.PauseUnit = 0;
    s.CursorRow = 2;
    s.CursorCol = 2;
    s.MouseLetter = "0";
    s.WordListFile.bind(ZURVO_WORD_LIST);
    initial = s.Board;
  }
  void reset() {
    GameState& s = form.State;
    s.Board = initial;
    s.ComputerWords.fill("");
    s.ComputerWordCount = 0;
    s.SearchLength = 5;
    s.Command = CmdPass;
    s.GameOver = false;
  }
  // The word list scans of one turn: one per trial cell in every pass it runs.
  int scans() {
    reset();
    form.zurvo2();
    const int length = static_cast<int>(form.State.ComputerWord.size());
    if (length < MinSearchLength) throw std::runtime_error("the benchmark board has no move");
    reset();
    int trialCells = 0;
    for (int r = 2; r <= 6; ++r)
      for (int c = 2; c <= 6; ++c) trialCells += canTakeNewLetter(form.State.Board, r, c) ? 1 : 0;
    return trialCells * (MaxSearchLength - length + 1);
  }

  HeadlessPlatform headless;
  TForm1 form;
  BoardGrid initial;
};

void Turn(benchmark::State& state, const Board* board) {
  TurnSetup setup(*board);
  const int scans = setup.scans();
  for (auto _ : state) {
    setup.reset();
    setup.form.zurvo2();
    benchmark::DoNotOptimize(setup.form.State.ComputerWord.data());
  }
  state.counters["scans"] = scans;
}

void Baseline(benchmark::State& state, const Board* board) {
  TurnSetup setup(*board);
  const int scans = setup.scans();
  TextFile list;
  list.bind(ZURVO_WORD_LIST);
  std::string line;
  for (auto _ : state) {
    for (int scan = 0; scan < scans; ++scan) {
      list.reset();
      for (int lines = 0; !list.eof();) {
        list.readLine(line);
        if (++lines > 2240) break;
      }
      benchmark::DoNotOptimize(line.data());
    }
  }
  state.counters["scans"] = scans;
}

const bool registered = [] {
  for (const Board& b : kBoards) {
    benchmark::RegisterBenchmark((std::string("Turn/") + b.name).c_str(), Turn, &b)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("Baseline/") + b.name).c_str(), Baseline, &b)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
