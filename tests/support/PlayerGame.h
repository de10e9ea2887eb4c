// A game on the fakes with a known start word, driven through the window's event handlers the
// way the desktop delivers them.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Fakes.h"
#include "platform/Encoding.h"
#include "platform/VirtualKeys.h"
#include "screen/Messages.h"

namespace zurvo::testing {

// A letter key: its key-down carries no command.
inline constexpr int VkLetterKey = 0x43;

// The pause length the tests use, as if the calibration had counted 10 steps.
inline constexpr double TestPauseUnit = 25;

struct PlayerGame {
  // A word list with `startWord` on lines 1000..1999 and `head` (UTF-8) as its first lines.
  explicit PlayerGame(const char* startWord = "КОШКА", const std::vector<const char*>& head = {})
      : dir(lines(startWord, head)), form(win.form), s(win.form.State) {
    form.FormCreate();
    s.PauseUnit = TestPauseUnit;
  }

  static std::vector<std::string> lines(const char* startWord,
                                        const std::vector<const char*>& head) {
    std::vector<std::string> cp;
    for (const char* h : head) cp.push_back(w(h));
    return wordListWithStartWord(w(startWord), cp);
  }

  // A letter typed as the keyboard gives it: the key's key-down, then its character.
  void type(unsigned char ch) {
    form.FormKeyDown(VkLetterKey);
    form.FormKeyPress(ch);
  }
  // A Cyrillic letter given in UTF-8, typed on the Russian layout.
  void type(const char* utf8) { type(static_cast<unsigned char>(w(utf8).at(0))); }
  void key(int vk) { form.FormKeyDown(vk); }
  void moveCursor(int row, int col) {
    s.CursorRow = row;
    s.CursorCol = col;
  }
  // Puts `letter` (UTF-8) at (row, col) with the keyboard.
  void place(int row, int col, const char* letter) {
    moveCursor(row, col);
    type(letter);
  }
  // Confirms (row, col) with Enter.
  void confirm(int row, int col) {
    moveCursor(row, col);
    key(keys::Enter);
  }
  // Confirms the cells in turn with Enter.
  void confirmCells(std::initializer_list<std::pair<int, int>> cells) {
    for (auto [row, col] : cells) confirm(row, col);
  }
  // Clicks the field cells in turn.
  void clickCells(std::initializer_list<std::pair<int, int>> cells) {
    for (auto [row, col] : cells) clickCell(row, col);
  }
  // Clicks the middle of the character cell of text column `col`, text row `row`.
  void clickText(int col, int row) {
    form.FormMouseDown(col * CharWidth + 5, row * LineHeight + 10);
  }
  // Clicks field cell (row, col).
  void clickCell(int row, int col) { clickText(col + 3, row - 1); }
  // Clicks the alphabet key of a capital (UTF-8).
  void clickLetter(const char* utf8) {
    const int k = static_cast<unsigned char>(w(utf8).at(0)) - 0xC0;
    clickText(3 + 2 * (k % 8), 13 + k / 8);
  }

  // The panel as the screen shows it, line 1..3, in UTF-8.
  std::string panel(int line) const {
    return cp1251ToUtf8(win.canvas.textAt(33, 440 + 22 * (line - 1), 26));
  }
  bool panelShows(const msg::Message& m) const {
    return win.canvas.textAt(33, 440, 26) == m.line1 && win.canvas.textAt(33, 462, 26) == m.line2 &&
           win.canvas.textAt(33, 484, 26) == m.line3 && s.MessageLine1 == m.line1 &&
           s.MessageLine2 == m.line2 && s.MessageLine3 == m.line3;
  }
  // Runs `step` and tells whether it handed a finished word to the computer's turn: the
  // checking hint was drawn and the command says so.
  template <typename Step>
  bool handsWordOver(Step step) {
    win.canvas.clearLog();
    step();
    return drew(33, 462, msg::checkingHint().line2) && s.Command == CmdWordFinished;
  }
  // Field row r (2..6), UTF-8.
  std::string row(int r) const { return cp1251ToUtf8(s.Board.row(r).substr(1, 5)); }
  // Whether a text was drawn at (x, y) since the log was last cleared.
  bool drew(int x, int y, const std::string& cp1251) const {
    for (const auto& op : win.canvas.texts())
      if (op.x == x && op.y == y && op.text == cp1251) return true;
    return false;
  }

  WordListDir dir;
  FakeWindow win;
  TForm1& form;
  GameState& s;
};

}  // namespace zurvo::testing
