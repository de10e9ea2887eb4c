// Random games played through the window's event handlers on the recording canvas, with the
// real word list: keys of both layouts, control keys, clicks anywhere, passes and whole moves.
// After every event the state of the game is checked against the rules it must keep, each told
// here on its own rather than through the game's functions: every played word lies on the board
// along the path it was played on, a path of distinct neighbouring cells; every new letter went
// next to a letter; the board holds the start word and one letter per word (and the letter of
// the move under way), nothing else; each side's score is the letters of its words. Where the
// monkey knows what an input should do (a letter on a cell, a step of the trace), it checks
// that this is what happened. The first broken rule stops the run with the events that led to
// it.
//
// Usage: zurvo_monkey [games] [seed]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "Fakes.h"
#include "platform/Encoding.h"
#include "platform/VirtualKeys.h"
#include "screen/Messages.h"
#include "screen/PlayerView.h"

namespace zurvo::testing {
namespace {

// A letter key: its key-down carries no command.
constexpr int VkLetterKey = 0x43;

// Coordinates count the whole board with its edge, so the field is 2..6 in both directions and 1
// and 7 are edge cells. The equality lets std::find look a cell up in a path.
struct Cell {
  int row, col;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The casts matter where char is signed: 0xC0 would be negative there and fail the comparison. The
// range holds 32 codes, so Ё at 0xA8 does not count as a capital.
bool isCapital(char c) {
  return static_cast<unsigned char>(c) >= 0xC0 && static_cast<unsigned char>(c) <= 0xDF;
}

// Looser than isCapital(): whatever is neither a blank nor the edge mark counts. That a field cell
// holds a real capital is checked separately in checkState().
bool isLetter(char c) { return c != ' ' && c != 'e'; }

bool inTheField(Cell c) { return c.row >= 2 && c.row <= 6 && c.col >= 2 && c.col <= 6; }

// The distance is counted along rows and columns: (3,3) and (3,4) give 1, the diagonal pair (3,3)
// and (4,4) gives 2, and a cell with itself gives 0, so only the first pair are neighbours.
bool neighbours(Cell a, Cell b) { return std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1; }

// An empty field cell with a letter straight above, below, left or right of it.
bool mayTakeALetter(const BoardGrid& b, Cell c) {
  // The field test has to come first: for a cell in 2..6 the four reads beside it stay within
  // 1..7. An edge cell is no letter, so a cell in row 2 gains nothing from the row above.
  return inTheField(c) && b.at(c.row, c.col) == ' ' &&
         (isLetter(b.at(c.row - 1, c.col)) || isLetter(b.at(c.row + 1, c.col)) ||
          isLetter(b.at(c.row, c.col - 1)) || isLetter(b.at(c.row, c.col + 1)));
}

// A path is text with two digits per cell, row then column: "4243" becomes (4,2) and (4,3). An
// empty path gives no cells, and a lone last digit is passed over.
std::vector<Cell> cellsOf(const std::string& path) {
  std::vector<Cell> cells;
  for (std::size_t i = 0; i + 1 < path.size(); i += 2)
    cells.push_back({path[i] - '0', path[i + 1] - '0'});
  return cells;
}

// A played word: the cells it was played on, and the cell of its new letter.
struct PlayedWord {
  Text word;
  std::vector<Cell> path;
  // For the player this is the cell placed before the word was finished; for the computer
  // recordMoves() works it out from the board before the event.
  Cell added;
};

// A file that cannot be opened gives an empty string, which main() takes as a failure. Binary mode
// keeps the bytes as they are, line ends included.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The driving half picks events and, where it can, notes in expect_ what the next one must do.
// event() runs each through the window and hands over to afterEvent(), which compares the new
// state with before_, the state the previous event left. A false result passes straight up through
// every driving method to run(), so nothing more is played after a broken rule.
class Monkey {
 public:
  Monkey(unsigned seed, const std::string& wordList)
      : rng_(seed), dir_(WordListDir::withBytes(wordList)) {
    std::istringstream lines(wordList);
    for (std::string line; std::getline(lines, line);) {
      // The list is read as raw bytes, so lines ending in CR LF still carry the CR here. Left in
      // place, it would make the played words miss their entries in the dictionary.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      dictionary_.insert(line);
    }
  }

  // Plays until `games` games have started. Returns false at the first broken rule.
  bool run(int games) {
    // Starting the program already counts as one game, so run(1) returns without a single event,
    // and a longer run stops as soon as its last game has begun.
    startProgram();
    while (gamesStarted_ < games) {
      if (!randomEvent()) return false;
    }
    return true;
  }

  void report() const {
    std::cout << "monkey: " << gamesStarted_ << " games, " << events_ << " events; games ended "
              << fullField_ << " with a full field, " << noMove_ << " without a computer's move, "
              << escEnds_ << " by Esc, " << abandoned_ << " by a new game; " << playerWords_
              << " player's words, " << computerWords_ << " computer's words, " << refusedWords_
              << " refused words\n";
  }

 private:
  // --- Driving ---

  void startProgram() {
    window_ = std::make_unique<FakeWindow>();
    // Each second of the fake clock lasts one reading, so the calibration counts a few steps
    // and every pause is short.
    window_->clock.onEmpty = [](int reads) {
      // The reading number becomes the time: reading 75 gives "12:01:15". After 3600 readings the
      // minutes wrap and the clock shows "12:00:00" again.
      char t[16];
      std::snprintf(t, sizeof t, "12:%02d:%02d", (reads / 60) % 60, reads % 60);
      return std::string(t);
    };
    // The value comes from the monkey's own generator, so the seed also reaches the window's
    // random source.
    window_->random.forced.push_back(uniform());
    note("program start");
    form().FormCreate();
    form().FormPaint();
    // Taken after FormCreate(), so that reseeding done while the program starts is not mistaken by
    // afterEvent() for a new game begun by the next event.
    reseeds_ = window_->random.reseeds;
    ++gamesStarted_;
    gameStarts();
    // The first event needs a state to be compared with, so this must come after the form is set
    // up.
    snapshot();
  }

  TForm1& form() { return window_->form; }
  GameState& state() { return window_->form.State; }

  double uniform() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
  // Both ends are included, and lo must not be greater than hi.
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  template <typename T>
  const T& pick(const std::vector<T>& v) {
    // The vector must not be empty, as the range would then be 0..-1; callers check this first or
    // pass a fixed list. The result refers into the vector, so one taken from a temporary has to
    // be used within the same expression.
    return v[static_cast<std::size_t>(between(0, static_cast<int>(v.size()) - 1))];
  }

  void note(std::string what) {
    // The number is that of the event being run, since event() counts before it notes. A "program
    // start" carries the number of the event that ended the program before it, or 0 at the very
    // beginning.
    recent_.push_back(std::to_string(events_) + ": " + std::move(what));
    if (recent_.size() > 40) recent_.pop_front();
  }

  // Runs one event and checks the rules afterwards.
  template <typename F>
  bool event(const std::string& what, F&& f) {
    ++events_;
    note(what);
    // afterEvent() and checkGameEnd() read the drawn texts to learn what was shown, so the log may
    // hold only what this event draws.
    window_->canvas.clearLog();
    try {
      f();
    } catch (const std::exception& e) {
      // An exception counts as a broken rule and is reported with the events before it, instead of
      // ending the process without them.
      return fail(std::string("exception: ") + e.what());
    }
    const bool kept = afterEvent();
    // An expectation is good for one event. It is cleared after the check, so the next event
    // starts with none unless its sender sets one.
    expect_ = {};
    return kept;
  }

  bool keyDown(int vk) {
    return event("key down " + std::to_string(vk), [&] { form().FormKeyDown(vk); });
  }
  bool keyPress(unsigned char ch) {
    return event("key press " + std::to_string(ch), [&] { form().FormKeyPress(ch); });
  }
  bool typeChar(unsigned char ch) { return keyDown(VkLetterKey) && keyPress(ch); }
  // Types a capital: in the placing stage it must go into the cursor cell exactly when that
  // cell may take a letter.
  bool typeLetter(char capital) {
    if (!keyDown(VkLetterKey)) return false;
    // This has to follow the key-down: that is an event of its own, and event() would have cleared
    // an expectation set before it.
    expect_ = {Expect::Place, {state().CursorRow, state().CursorCol}, capital};
    return keyPress(charFor(capital));
  }
  bool enter() {
    // The letter is 0 because a step places none. In the placing stage checkExpected() ignores a
    // step, so Enter may be sent at any time.
    expect_ = {Expect::Step, {state().CursorRow, state().CursorCol}, 0};
    return keyDown(keys::Enter);
  }
  bool click(int x, int y) {
    return event("click " + std::to_string(x) + "," + std::to_string(y),
                 [&] { form().FormMouseDown(x, y); });
  }
  // In the placing stage a picked letter goes there exactly when the cell may take it; in the
  // tracing stage the click is a step of the trace.
  bool clickCell(int row, int col) {
    if (state().MoveStage == 0) {
      // With nothing picked the text is "0", which is no capital, so no expectation is set and
      // only the general rules are checked after the click.
      const Text& picked = state().MouseLetter;
      if (picked.size() == 1 && isCapital(picked[0]))
        expect_ = {Expect::Place, {row, col}, picked[0]};
    } else {
      expect_ = {Expect::Step, {row, col}, 0};
    }
    // Board column 2 stands in text column 5 and board row 2 in text row 1, counted from 0. The
    // random part lets the click land anywhere in the character, not just on its corner.
    return click((col + 3) * CharWidth + between(0, 10), (row - 1) * LineHeight + between(0, 21));
  }
  bool clickLetter(char capital) {
    // The alphabet stands in rows of eight, with a gap after each letter. For 0xCA, k is 10:
    // second row, third letter, so text column 3 + 2·2 = 7 and text row 13 + 1 = 14.
    const int k = static_cast<unsigned char>(capital) - 0xC0;
    return click((3 + 2 * (k % 8)) * CharWidth + between(0, 10),
                 (13 + k / 8) * LineHeight + between(0, 21));
  }
  bool clickBox(int box) {
    // Each row gives the first and last x, then the first and last y, with both ends part of the
    // box. Three boxes stand side by side above and two wider ones below.
    static const int boxes[5][4] = {{17, 81, 165, 207},
                                    {83, 147, 165, 207},
                                    {149, 213, 165, 207},
                                    {17, 103, 209, 251},
                                    {105, 213, 209, 251}};
    const auto& b = boxes[box];
    return click(between(b[0], b[1]), between(b[2], b[3]));
  }
  bool cursorTo(int row, int col) {
    // Rows are settled before columns: from (2,2) to (4,3) it sends Down, Down, Right. Each key is
    // a full event with its checks, and the loop relies on every arrow bringing the cursor one
    // cell nearer.
    while (state().CursorRow != row || state().CursorCol != col) {
      const int vk = state().CursorRow < row   ? keys::Down
                     : state().CursorRow > row ? keys::Up
                     : state().CursorCol < col ? keys::Right
                                               : keys::Left;
      if (!keyDown(vk)) return false;
      // An ended game stops the walk without counting as a broken rule, so true does not promise
      // that the cursor has arrived.
      if (state().GameOver) return true;
    }
    return true;
  }

  // A character that types `capital`: from the Latin or the Russian layout, either case.
  unsigned char charFor(char capital) {
    // Entry k belongs to the capital 0xC0 + k and lists the Latin-layout characters that type it.
    // For 0xC0 the result is thus 'f' or 'F', the capital 0xC0 itself, or the small letter 0xE0,
    // each of the three kinds being equally likely.
    static const char* latin[32] = {"fF", ",",  "dD", "uU", "lL", "tT", ";",  "pP",
                                    "bB", "qQ", "rR", "kK", "vV", "yY", "jJ", "gG",
                                    "hH", "cC", "nN", "eE", "aA", "[",  "wW", "xX",
                                    "iI", "oO", "]",  "sS", "mM", "'",  ".",  "zZ"};
    const int k = static_cast<unsigned char>(capital) - 0xC0;
    switch (between(0, 2)) {
      case 0: {
        const std::string keys = latin[k];
        return static_cast<unsigned char>(
            keys[static_cast<std::size_t>(between(0, static_cast<int>(keys.size()) - 1))]);
      }
      case 1: return static_cast<unsigned char>(0xC0 + k);
      default: return static_cast<unsigned char>(0xE0 + k);
    }
  }

  bool randomEvent() {
    // The limits below are running totals out of 100, so an event's share is the distance to the
    // limit before it: 20 for the arrows, 8 for Enter, and the last 25 for whole moves. Inserting
    // an event means shifting the limits after it.
    const double r = uniform() * 100;
    if (r < 20)
      return keyDown(pick(std::vector<int>{keys::Left, keys::Up, keys::Right, keys::Down}));
    if (r < 28) return enter();
    if (r < 31) return keyDown(keys::Space);
    if (r < 32) return keyDown(keys::Escape);
    if (r < 35) return keyDown(between(0, 255));
    if (r < 45) {
      // Letters of both layouts, punctuation with and without shift, Ё, digits, anything.
      static const std::string others = "[]{};:'\",.<>0123456789/?`~!@#$%^&*()-=_+\\| ";
      // Only the first of these four cases sets an expectation. The others may send a character
      // that types a letter or gives a command too, but then just the general rules are checked.
      switch (between(0, 3)) {
        case 0: return typeLetter(static_cast<char>(0xC0 + between(0, 31)));
        case 1:
          return typeChar(static_cast<unsigned char>(
              others[static_cast<std::size_t>(between(0, static_cast<int>(others.size()) - 1))]));
        case 2: return typeChar(pick(std::vector<unsigned char>{0xA8, 0xB8}));
        default: return typeChar(static_cast<unsigned char>(between(0, 255)));
      }
    }
    if (r < 46.5) return keyPress(keys::CtrlN);
    if (r < 47.5) return keyPress(keys::CtrlL);
    if (r < 48.5) return keyPress(keys::CtrlS);
    if (r < 60) return clickCell(between(FieldFirst, FieldLast), between(FieldFirst, FieldLast));
    if (r < 65) return clickLetter(static_cast<char>(0xC0 + between(0, 31)));
    if (r < 66) return clickBox(0);
    if (r < 66.5) return clickBox(1);
    if (r < 68.5) return clickBox(2);
    if (r < 69.2) return clickBox(3);
    if (r < 70) return clickBox(4);
    // The range reaches 5 pixels past the 440 × 550 picture on each side, so clicks outside it are
    // tried as well.
    if (r < 75) return click(between(-5, 445), between(-5, 555));
    return wholeMove();
  }

  // A whole move by keyboard or by mouse: a letter next to the board's letters and a word
  // through it, taken from the word list when one fits.
  bool wholeMove() {
    // A whole move can start only in the placing stage of a running game; otherwise the turn is
    // spent on Esc.
    if (state().GameOver || state().MoveStage != 0) return keyDown(keys::Escape);
    std::vector<Cell> places;
    for (int r = FieldFirst; r <= FieldLast; ++r)
      for (int c = FieldFirst; c <= FieldLast; ++c)
        if (canTake(r, c)) places.push_back({r, c});
    // The start word always stands on the board, so there is no place for a letter only when the
    // field is full.
    if (places.empty()) return keyDown(keys::Space);
    const Cell place = pick(places);
    std::vector<Cell> path;
    char letter = static_cast<char>(0xC0 + between(0, 31));
    for (int attempt = 0; attempt < 40 && path.empty(); ++attempt) {
      auto walk = randomWalk(place, between(FieldFirst, FieldLast));
      if (walk.empty()) continue;
      // All 32 capitals are tried in the chosen cell, and those that make the walk a word of the
      // list are kept. A walk that misses the cell spells the same word for each of them, so
      // either all fit or none.
      std::vector<char> fits;
      for (int k = 0; k < 32; ++k)
        if (dictionary_.count(spell(walk, place, static_cast<char>(0xC0 + k))))
          fits.push_back(static_cast<char>(0xC0 + k));
      if (!fits.empty()) {
        letter = pick(fits);
        path = walk;
      } else if (attempt == 39 || uniform() < 0.05) {
        path = walk;  // a word that is not in the list
      }
    }
    // If no walk was found at all, the trace is just the new letter's cell. Choosing it a second
    // time at the end must then do nothing, because one cell cannot finish a word.
    if (path.empty()) path = {place};
    const bool byKeys = uniform() < 0.5;
    const auto step = [&](Cell c) {
      return byKeys ? cursorTo(c.row, c.col) && enter() : clickCell(c.row, c.col);
    };
    // By mouse the letter must be picked before the cell is clicked, since clickCell() reads the
    // picked letter to know what to expect.
    if (byKeys ? !cursorTo(place.row, place.col) || !typeLetter(letter)
               : !clickLetter(letter) || !clickCell(place.row, place.col))
      return false;
    for (std::size_t i = 0; i < path.size(); ++i) {
      // Now and then a stray step first: a cell around the last one, diagonals and cells of
      // the path included, which the trace must take or ignore by its rule.
      if (i > 0 && uniform() < 0.1 && state().MoveStage == 1 && !stray(path[i - 1], step))
        return false;
      // The stage is asked again before each step because a stray step can have ended the move:
      // with both offsets 0 it lands on the last cell, which finishes a word of two or more
      // letters.
      if (state().MoveStage == 1 && !step(path[i])) return false;
    }
    // Choosing the last cell again is what finishes the word. If the move has already left the
    // tracing stage, there is nothing to finish.
    return state().MoveStage != 1 || step(path.back());
  }

  template <typename Step>
  bool stray(Cell last, Step&& step) {
    const Cell c{last.row + between(-2, 2), last.col + between(-2, 2)};
    // A cell outside the field is not sent at all, and true lets the whole move go on.
    return !inTheField(c) || step(c);
  }

  bool canTake(int r, int c) const { return mayTakeALetter(window_->form.State.Board, {r, c}); }

  // A path of `length` distinct orthogonally joined cells holding letters or being `place`,
  // passing through `place` (now and then one that need not, which the game takes back); empty
  // when none was found.
  std::vector<Cell> randomWalk(Cell place, int length) {
    const auto& b = state().Board;
    const bool anyWalk = uniform() < 0.05;
    std::vector<Cell> walk;
    for (int tries = 0; tries < 20; ++tries) {
      walk.clear();
      Cell c{between(FieldFirst, FieldLast), between(FieldFirst, FieldLast)};
      if (uniform() < 0.3) c = place;
      // The chosen cell is still blank on the board, so it has to be allowed by name; every other
      // cell needs a letter.
      auto usable = [&](Cell x) {
        return inField(x.row, x.col) &&
               (isLetter(b.at(x.row, x.col)) || (x.row == place.row && x.col == place.col));
      };
      // A start on a blank cell uses up one of the 20 tries.
      if (!usable(c)) continue;
      walk.push_back(c);
      while (static_cast<int>(walk.size()) < length) {
        std::vector<Cell> next;
        for (auto [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
          const Cell n{walk.back().row + dr, walk.back().col + dc};
          bool seen = false;
          for (const Cell& w : walk) seen = seen || (w.row == n.row && w.col == n.col);
          if (!seen && usable(n)) next.push_back(n);
        }
        // A dead end does not discard the walk: what has been gathered is kept, shorter than
        // asked, and the test below still accepts it from two cells up.
        if (next.empty()) break;
        walk.push_back(pick(next));
      }
      bool through = false;
      for (const Cell& w : walk) through = through || (w.row == place.row && w.col == place.col);
      if ((through || anyWalk) && walk.size() >= 2) return walk;
    }
    return {};
  }

  // Reads the word as it would stand after the move: the letter is put in for the chosen cell,
  // which is still blank, and the rest comes from the board.
  std::string spell(const std::vector<Cell>& walk, Cell place, char letter) const {
    std::string word;
    for (const Cell& c : walk)
      word += (c.row == place.row && c.col == place.col)
                  ? letter
                  : window_->form.State.Board.at(c.row, c.col);
    return word;
  }

  // --- Rules ---

  struct Snapshot {
    std::vector<std::string> rows;
    BoardGrid board;
    int playerWords = 0, computerWords = 0;
    bool gameOver = false;
    int stage = 0;
    // Finishing a word empties the trace in the game's state, so afterwards this copy is the only
    // record of the path the word was played on.
    std::string tracePath;
    Cell placed{0, 0};
    bool newLetterTraced = false;
  };

  // Must be the last step of a checked event: every comparison before it needs the old values.
  void snapshot() {
    const GameState& s = state();
    before_.rows.clear();
    for (int r = 1; r <= 7; ++r) before_.rows.push_back(s.Board.row(r));
    before_.board = s.Board;
    before_.playerWords = s.PlayerWordCount;
    before_.computerWords = s.ComputerWordCount;
    before_.gameOver = s.GameOver;
    before_.stage = s.MoveStage;
    before_.tracePath = s.TracePath;
    before_.placed = {s.PlacedRow, s.PlacedCol};
    before_.newLetterTraced = s.NewLetterTraced;
  }

  // A new game: the start word stands in the middle row, nothing is played.
  void gameStarts() {
    playerPlayed_.clear();
    computerPlayed_.clear();
  }

  bool afterEvent() {
    // The end of the program is handled first, because startProgram() replaces the window and
    // takes a new snapshot. The checks of the old window must come before that call, and nothing
    // after it may run for this event.
    if (window_->lifecycle.ended > 0) {
      if (before_.gameOver == false) ++escEnds_;
      if (state().MoveStage != 0) return fail("the program ended in the tracing stage");
      if (state().WordListFile.isOpen()) return fail("the program ended with the list open");
      startProgram();
      return true;
    }
    const GameState& s = state();
    // A new game is recognised by the reseeding and not by the input sent, since keys, clicks and
    // random characters can all start one.
    const bool newGame = window_->random.reseeds != reseeds_;
    if (newGame) {
      if (!before_.gameOver) ++abandoned_;
      reseeds_ = window_->random.reseeds;
      ++gamesStarted_;
      if (s.PlayerWordCount != 0 || s.ComputerWordCount != 0 || s.GameOver)
        return fail("a new game did not start afresh");
      gameStarts();
    } else {
      // The order matters: recordMoves() adds the words of this event to the lists that
      // checkBoardAndWords() then compares with the board. For a new game both calls are skipped,
      // as before_ still describes the old one.
      if (const std::string broken = checkExpected(); !broken.empty()) return fail(broken);
      if (const std::string broken = recordMoves(); !broken.empty()) return fail(broken);
    }
    if (const std::string broken = checkState(); !broken.empty()) return fail(broken);
    if (const std::string broken = checkBoardAndWords(); !broken.empty()) return fail(broken);

    if (!newGame) {
      playerWords_ += s.PlayerWordCount - before_.playerWords;
      computerWords_ += s.ComputerWordCount - before_.computerWords;
      for (const auto& op : window_->canvas.texts())
        if (op.y == 462 &&
            (op.text == msg::wordNotInList("").line2 || op.text == msg::wordPlayedBefore("").line2))
          ++refusedWords_;
      // Once a game is over, the board and both word counts must stay frozen until a new game. The
      // event that ended it takes the other branch, while its closing message is still in the
      // panel.
      if (before_.gameOver) {
        for (int r = 1; r <= 7; ++r)
          if (s.Board.row(r) != before_.rows[static_cast<std::size_t>(r - 1)])
            return fail("the board changed after the end of the game");
        if (s.PlayerWordCount != before_.playerWords ||
            s.ComputerWordCount != before_.computerWords)
          return fail("words were played after the end of the game");
      } else if (s.GameOver) {
        if (const std::string broken = checkGameEnd(); !broken.empty()) return fail(broken);
      }
    }
    snapshot();
    return true;
  }

  // What the input the monkey knew should have done. Nothing is expected of an input after
  // the end of a game.
  std::string checkExpected() {
    const GameState& s = state();
    if (expect_.kind == Expect::None || before_.gameOver) return {};
    const Cell at = expect_.cell;
    const BoardGrid& b = before_.board;
    if (expect_.kind == Expect::Place) {
      if (before_.stage != 0) {
        if (s.Board != b || s.TracePath != before_.tracePath)
          return "a letter in the tracing stage changed the move";
        return {};
      }
      // The rule is applied to the board before the event; on the present one the letter may
      // already fill the cell.
      const bool may = mayTakeALetter(b, at);
      BoardGrid expected = b;
      if (may) expected.at(at.row, at.col) = expect_.letter;
      if (s.Board != expected || s.MoveStage != (may ? 1 : 0))
        return may ? "a letter was refused where a neighbour holds a letter"
                   : "a letter was placed where no neighbour holds one, or on a letter";
      if (may && (s.PlacedRow != at.row || s.PlacedCol != at.col || !s.TracePath.empty()))
        return "the placed letter's cell is not the move's";
      return {};
    }
    // A step of the trace, in the tracing stage only.
    if (before_.stage != 1) return {};
    const std::vector<Cell> path = cellsOf(before_.tracePath);
    // With the trace at (4,2), (4,3) and letters all around, (4,3) again finishes, (4,4) is taken,
    // (4,2) is ignored as used and (5,4) as diagonal. The first cell of a trace may be any letter
    // of the field.
    enum { Nothing, Taken, Finished } outcome = Nothing;
    if (!inTheField(at) || !isLetter(b.at(at.row, at.col)))
      outcome = Nothing;
    else if (path.empty())
      outcome = Taken;
    else if (at == path.back())
      outcome = path.size() >= 2 ? Finished : Nothing;
    else if (neighbours(at, path.back()) && std::find(path.begin(), path.end(), at) == path.end() &&
             path.size() < static_cast<std::size_t>(MaxTracedLetters))
      outcome = Taken;
    switch (outcome) {
      case Nothing:
        if (s.TracePath != before_.tracePath || s.MoveStage != 1 || s.Board != b)
          return "a step that is not allowed changed the trace";
        return {};
      case Taken: {
        // The same two digits that cellsOf() reads: a step on (4,4) must turn "4243" into
        // "424344".
        const std::string cell{static_cast<char>('0' + at.row), static_cast<char>('0' + at.col)};
        if (s.TracePath != before_.tracePath + cell || s.MoveStage != 1)
          return "an allowed step of the trace was not taken";
        // The slots count from 1, so the one at the count is the newest. The old board already
        // shows the placed letter, as it was put there by an earlier event.
        if (s.TracedLetters[s.TracedCount] != Text(1, b.at(at.row, at.col)))
          return "the traced letter is not the cell's";
        return {};
      }
      case Finished: {
        if (s.MoveStage != 0) return "a finished word left the move in the tracing stage";
        const Cell placed = before_.placed;
        // Worked out anew from the path and then compared with the game's own mark, so that a
        // wrong mark is noticed even when the move ends as it should.
        const bool through = std::find(path.begin(), path.end(), placed) != path.end();
        if (through != before_.newLetterTraced)
          return "the move's mark of the new letter's use is wrong";
        if (!through && (s.Board.at(placed.row, placed.col) != ' ' ||
                         s.PlayerWordCount != before_.playerWords ||
                         s.ComputerWordCount != before_.computerWords))
          return "a word without the new letter was not taken back";
        // If the player's count did not grow, the word was not accepted, whatever the reason, and
        // the cell must be blank again.
        if (s.PlayerWordCount == before_.playerWords && s.Board.at(placed.row, placed.col) != ' ')
          return "a refused word's letter stayed on the board";
        return {};
      }
    }
    return {};
  }

  // The words this event played, with the paths they were played on.
  std::string recordMoves() {
    const GameState& s = state();
    // One event can bring the player's word and the computer's answer together, so the limit of
    // one word holds for each side separately.
    if (s.PlayerWordCount > before_.playerWords + 1 ||
        s.ComputerWordCount > before_.computerWords + 1)
      return "one event played more than one word for a side";
    if (s.PlayerWordCount < before_.playerWords || s.ComputerWordCount < before_.computerWords)
      return "a played word was lost";
    if (s.PlayerWordCount == before_.playerWords + 1) {
      if (before_.stage != 1) return "the player's word came without a traced move";
      // The path and the new cell come from the snapshot, because the finished move has cleared
      // them from the state.
      playerPlayed_.push_back(
          {s.PlayerWords[s.PlayerWordCount], cellsOf(before_.tracePath), before_.placed});
    }
    if (s.ComputerWordCount == before_.computerWords + 1) {
      PlayedWord word{s.ComputerWords[s.ComputerWordCount], cellsOf(s.ComputerPath), {0, 0}};
      // Its new letter went into the one cell of its path that was empty before it moved.
      int empty = 0;
      // The player's new letter was placed in an earlier event and so is not blank on the old
      // board. Only the cell the computer filled itself is counted.
      for (const Cell& c : word.path)
        if (inTheField(c) && before_.board.at(c.row, c.col) == ' ') {
          ++empty;
          word.added = c;
        }
      if (empty != 1) return "the computer's word does not add exactly one letter";
      const std::size_t longest = s.Level == "5" ? 5 : 4;
      if (word.word.size() < 2 || word.word.size() > longest)
        return "the computer's word is longer than its level allows, or shorter than two";
      computerPlayed_.push_back(word);
    }
    // Every letter that is new on the board went next to a letter that stood there before.
    for (int r = FieldFirst; r <= FieldLast; ++r)
      for (int c = FieldFirst; c <= FieldLast; ++c)
        if (before_.board.at(r, c) == ' ' && s.Board.at(r, c) != ' ' &&
            !mayTakeALetter(before_.board, {r, c}))
          return "a letter went into a cell with no letter above, below, left or right";
    return {};
  }

  // The board and the words against what was played: each word along its path, the board's
  // letters exactly the start word's, one per word and the move's, the scores the letters.
  std::string checkBoardAndWords() {
    const GameState& s = state();
    // Collects what each cell should hold: the start word first, then one letter for each played
    // word, then the letter of the move under way. At the end the whole field is compared with it.
    std::map<std::pair<int, int>, char> letters;
    for (int c = 0; c < static_cast<int>(s.StartWord.size()); ++c)
      letters[{MiddleRow, FieldFirst + c}] = s.StartWord[static_cast<std::size_t>(c)];
    for (const auto* side : {&playerPlayed_, &computerPlayed_}) {
      int score = 0;
      for (const PlayedWord& p : *side) {
        if (p.path.size() != p.word.size() || p.path.size() < 2)
          return "a word was played on a path of another length";
        for (std::size_t i = 0; i < p.path.size(); ++i) {
          const Cell c = p.path[i];
          if (!inTheField(c)) return "a word's path leaves the field";
          if (i > 0 && !neighbours(p.path[i - 1], c))
            return "the word " + cp1251ToUtf8(p.word) + " steps between cells that do not touch";
          // Only the part of the path before i is searched, so finding the cell there means it
          // comes a second time.
          if (std::find(p.path.begin(), p.path.begin() + static_cast<long>(i), c) !=
              p.path.begin() + static_cast<long>(i))
            return "the word " + cp1251ToUtf8(p.word) + " passes a cell twice";
          if (s.Board.at(c.row, c.col) != p.word[i])
            return "the word " + cp1251ToUtf8(p.word) + " is not on the board along its path";
        }
        if (std::find(p.path.begin(), p.path.end(), p.added) == p.path.end())
          return "a word does not pass its new letter";
        // The insertion fails when the cell is already taken, either by another word's new letter
        // or by the start word.
        if (!letters
                 .emplace(std::pair{p.added.row, p.added.col}, s.Board.at(p.added.row, p.added.col))
                 .second)
          return "two words put their new letter into one cell";
        score += static_cast<int>(p.word.size());
      }
      const screen::PlayerView view = screen::playerView(s);
      if (score != (side == &playerPlayed_ ? view.playerScore : view.computerScore))
        return "a score is not the letters of its side's words";
    }
    if (s.MoveStage == 1)
      letters.emplace(std::pair{s.PlacedRow, s.PlacedCol}, s.Board.at(s.PlacedRow, s.PlacedCol));
    for (int r = FieldFirst; r <= FieldLast; ++r)
      for (int c = FieldFirst; c <= FieldLast; ++c) {
        const auto it = letters.find({r, c});
        const char ch = s.Board.at(r, c);
        // The comparison goes both ways: a cell without an entry must be blank, and a cell with
        // one must show exactly that letter.
        if (it == letters.end() ? ch != ' ' : ch != it->second || ch == ' ')
          return "the board's letters are not the start word and one per word";
      }
    if (static_cast<int>(playerPlayed_.size()) != s.PlayerWordCount ||
        static_cast<int>(computerPlayed_.size()) != s.ComputerWordCount)
      return "the words played and the word counts disagree";
    // The lists here count from 0 and the game's slots from 1, so entry 0 belongs to slot 1.
    for (std::size_t i = 0; i < playerPlayed_.size(); ++i)
      if (s.PlayerWords[static_cast<int>(i) + 1] != playerPlayed_[i].word)
        return "the player's column is not the words played";
    for (std::size_t i = 0; i < computerPlayed_.size(); ++i)
      if (s.ComputerWords[static_cast<int>(i) + 1] != computerPlayed_[i].word)
        return "the computer's column is not the words played";
    return {};
  }

  // The game may end only with a full field or when the computer found no move; the panel
  // then gives both sides' letter counts.
  std::string checkGameEnd() {
    const GameState& s = state();
    bool full = true;
    for (int r = FieldFirst; r <= FieldLast; ++r)
      for (int c = FieldFirst; c <= FieldLast; ++c) full = full && s.Board.at(r, c) != ' ';
    bool noMoveShown = false;
    // The no-move text is looked for among the drawn texts because by now the panel's stored lines
    // hold the closing message.
    for (const auto& op : window_->canvas.texts())
      noMoveShown = noMoveShown || (op.x == 33 && op.y == 462 && op.text == msg::noMove().line2);
    if (full)
      ++fullField_;
    else if (noMoveShown)
      ++noMove_;
    else
      return "the game ended with free cells and without the no-move message";
    int n = 0, m = 0;
    // The slots are added up directly, without the word counts; unused ones are empty and add
    // nothing.
    for (const Text& word : s.PlayerWords) n += static_cast<int>(word.size());
    for (const Text& word : s.ComputerWords) m += static_cast<int>(word.size());
    const auto end = msg::gameOver(n, m);
    if (s.MessageLine1 != end.line1 || s.MessageLine2 != end.line2 || s.MessageLine3 != end.line3)
      return "the end of the game shows the wrong letter counts";
    if (s.WordListFile.isOpen()) return "the word list stays open after the end of the game";
    return {};
  }

  std::string checkState() {
    // These checks need only the present state, not the snapshot, so they hold for the first
    // position of a new game as well.
    const GameState& s = state();
    if (!s.InputEnabled) return "input stays shut off after an event";
    for (int i = 1; i <= 7; ++i)
      if (s.Board.at(1, i) != 'e' || s.Board.at(7, i) != 'e' || s.Board.at(i, 1) != 'e' ||
          s.Board.at(i, 7) != 'e')
        return "the edge of the board is broken";
    int letters = 0;
    for (int r = FieldFirst; r <= FieldLast; ++r)
      for (int c = FieldFirst; c <= FieldLast; ++c) {
        const char ch = s.Board.at(r, c);
        if (ch == ' ') continue;
        if (!isCapital(ch)) return "a field cell holds a character that is not a capital";
        ++letters;
      }
    if (s.PlayerWordCount < 0 || s.PlayerWordCount > MaxWordsPerSide || s.ComputerWordCount < 0 ||
        s.ComputerWordCount > MaxWordsPerSide || s.TracedCount < 0 ||
        s.TracedCount > MaxTracedLetters || s.CandidateCount < 0 ||
        s.CandidateCount > MaxCandidates)
      return "a list count is past its capacity";
    if (const std::string broken = checkWords(s.PlayerWords, s.PlayerWordCount, "player");
        !broken.empty())
      return broken;
    if (const std::string broken = checkWords(s.ComputerWords, s.ComputerWordCount, "computer");
        !broken.empty())
      return broken;
    // The start word is entered first, so playing it counts as a repetition too.
    std::set<Text> played{s.StartWord};
    for (const Text& word : s.PlayerWords)
      if (!word.empty() && !played.insert(word).second) return "a word was played twice";
    for (const Text& word : s.ComputerWords)
      if (!word.empty() && !played.insert(word).second) return "a word was played twice";
    // The stage is 1 while a placed letter waits for its word and 0 otherwise. With two player's
    // words, one computer's word and a move under way, the field must hold 5 + 2 + 1 + 1 = 9
    // letters.
    if (letters != 5 + s.PlayerWordCount + s.ComputerWordCount + s.MoveStage)
      return "the board's letters do not match the words played";
    if (!inField(s.CursorRow, s.CursorCol)) return "the cursor left the field";
    if (s.MoveStage != 0 && s.MoveStage != 1) return "the move is in no stage";
    if (s.GameOver && s.MoveStage != 0) return "a move is in progress after the end";
    if (static_cast<int>(s.TracePath.size()) != 2 * s.TracedCount)
      return "the traced path and the traced count disagree";
    // A slot must be filled exactly when its number is within the count: with two traced letters,
    // slots 1 and 2 hold text and all later ones are empty.
    for (int i = 1; i <= MaxTracedLetters; ++i)
      if (s.TracedLetters[i].empty() != (i > s.TracedCount))
        return "the traced letters and the traced count disagree";
    if (s.MoveStage == 1) {
      if (!inField(s.PlacedRow, s.PlacedCol) || !isCapital(s.Board.at(s.PlacedRow, s.PlacedCol)))
        return "the tracing stage has no placed letter";
    } else if (s.PlacedRow != 0 || s.PlacedCol != 0 || s.TracedCount != 0) {
      return "the placing stage keeps a move";
    }
    if (s.Level != "5" && s.Level != "4") return "the level is neither 5 nor 4";
    if (s.SearchLength < 2 || s.SearchLength > 5) return "the search length is out of range";
    if (!(s.MouseLetter == "0" || (s.MouseLetter.size() == 1 && isCapital(s.MouseLetter[0]))))
      return "the picked letter is not a capital";
    return {};
  }

  std::string checkWords(const Slots<Text, MaxWordsPerSide>& words, int count, const char* side) {
    for (int i = 1; i <= MaxWordsPerSide; ++i) {
      // Catches both a gap among the words and a leftover behind the last one, as slot i must be
      // empty exactly when i is greater than the count.
      if (words[i].empty() != (i > count))
        return std::string("the ") + side + "'s words have a gap or do not match the count";
      if (words[i].empty()) continue;
      if (!dictionary_.count(words[i]))
        return std::string("the ") + side + " played a word that is not in the list";
      if (!spelledOnBoard(words[i]))
        return std::string("the ") + side + "'s word " + cp1251ToUtf8(words[i]) +
               " is not spelled on the board";
    }
    return {};
  }

  bool spelledOnBoard(const Text& word) const {
    // Eight by eight, so that the board's coordinates 1..7 can be used without shifting them.
    bool used[8][8] = {};
    for (int r = FieldFirst; r <= FieldLast; ++r)
      for (int c = FieldFirst; c <= FieldLast; ++c)
        if (spellFrom(word, 0, r, c, used)) return true;
    return false;
  }

  bool spellFrom(const Text& word, std::size_t i, int r, int c, bool (&used)[8][8]) const {
    // The field test comes first and guards both lookups. The word must have at least one letter,
    // which checkWords() ensures by skipping empty slots.
    if (!inField(r, c) || used[r][c]) return false;
    if (window_->form.State.Board.at(r, c) != word[i]) return false;
    if (i + 1 == word.size()) return true;
    used[r][c] = true;
    const bool found =
        spellFrom(word, i + 1, r - 1, c, used) || spellFrom(word, i + 1, r + 1, c, used) ||
        spellFrom(word, i + 1, r, c - 1, used) || spellFrom(word, i + 1, r, c + 1, used);
    // The cell is released again on the way back, because another route through the board may need
    // it for a different letter.
    used[r][c] = false;
    return found;
  }

  // The result is always false, so a check can report and stop in one return statement.
  bool fail(const std::string& what) {
    std::cerr << "monkey: game " << gamesStarted_ << ", event " << events_ << ": "
              << cp1251ToUtf8(what) << "\nlast events:\n";
    for (const auto& e : recent_) std::cerr << "  " << e << '\n';
    if (window_) {
      std::cerr << "board:\n";
      for (int r = 1; r <= 7; ++r)
        std::cerr << "  |" << cp1251ToUtf8(window_->form.State.Board.row(r)) << "|\n";
    }
    return false;
  }

  // What the next event should do, when the monkey knows.
  struct Expect {
    enum Kind { None, Place, Step } kind = None;
    Cell cell{0, 0};
    char letter = 0;
  } expect_;
  // Kept in the order of play, beside the game's own word columns, with the paths the rules are
  // checked against. Both lists are emptied when a new game starts.
  std::vector<PlayedWord> playerPlayed_, computerPlayed_;

  std::mt19937 rng_;
  // Declared before window_, so it is destroyed after it and lasts as long as any window the
  // monkey opens.
  WordListDir dir_;
  std::unordered_set<std::string> dictionary_;
  std::unique_ptr<FakeWindow> window_;
  Snapshot before_;
  int reseeds_ = 0;
  std::deque<std::string> recent_;
  long events_ = 0;
  int gamesStarted_ = 0, fullField_ = 0, noMove_ = 0, escEnds_ = 0, abandoned_ = 0;
  long playerWords_ = 0, computerWords_ = 0, refusedWords_ = 0;
};

}  // namespace
}  // namespace zurvo::testing

int main(int argc, char** argv) {
  // An argument that is not a number gives 0 games, and then the program is started once and no
  // event is run.
  const int games = argc > 1 ? std::atoi(argv[1]) : 2000;
  const unsigned seed =
      argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 20240611u;
  const std::string list = zurvo::testing::readFile(zurvo::testing::bundledWordListPath());
  if (list.empty()) {
    std::cerr << "monkey: cannot read the word list " << zurvo::testing::bundledWordListPath()
              << '\n';
    return 1;
  }
  zurvo::testing::Monkey monkey(seed, list);
  const bool ok = monkey.run(games);
  // The totals and the seed are printed after a broken rule too, so that the run can be started
  // again with the same numbers.
  monkey.report();
  std::cout << "monkey: seed " << seed << (ok ? ", all rules kept\n" : ", a rule was broken\n");
  return ok ? 0 : 1;
}
