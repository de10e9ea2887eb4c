/*
 * Turns the game state into a plain snapshot and writes it as JSON. playerView() copies the state,
 * clickTargets() works out the pixel points to click, and toJson() joins the two without looking
 * at the state again, so both should be taken from the same state. The state itself is only read.
 * Cells are given by row and column within the field, counted from 1, and texts stay Windows-1251
 * until putString() turns them into UTF-8.
 */
#include "screen/PlayerView.h"

#include <cstdio>

#include "game/CellPath.h"
#include "platform/Encoding.h"
#include "player/Move.h"
#include "screen/Grid.h"
#include "screen/Layout.h"

namespace zurvo::screen {

namespace {

// The field's rows and columns are the player's 1..FieldSize.
ViewCell viewCell(int row, int col) { return {row - FieldFirst + 1, col - FieldFirst + 1}; }

// Keeps the order of the path, so entry i is the cell of the word's i-th letter; an empty path
// gives an empty list.
std::vector<ViewCell> pathView(const Text& path) {
  std::vector<ViewCell> cells;
  for (std::size_t i = 0; i < pathCells(path); ++i)
    cells.push_back(viewCell(pathRow(path, i), pathCol(path, i)));
  return cells;
}

std::vector<Text> words(const Slots<Text, MaxWordsPerSide>& list) {
  std::vector<Text> out;
  for (int i = 1; i <= list.used(); ++i) out.push_back(list[i]);
  return out;
}

}  // namespace

PlayerView playerView(const GameState& s) {
  PlayerView v;
  // Board columns count from 1 and text positions from 0: with the field starting at column 2, the
  // cut begins at position 1 and leaves out the edge columns.
  for (int r = FieldFirst; r <= FieldLast; ++r)
    v.board[static_cast<std::size_t>(r - FieldFirst)] =
        s.Board.row(r).substr(FieldFirst - 1, FieldSize);
  v.cursor = viewCell(s.CursorRow, s.CursorCol);
  v.pickedLetter = pickedLetterOf(s);
  // Outside the tracing stage these fields keep their initial values, whatever cell or path the
  // state still holds.
  if (s.MoveStage == 1) {
    if (inField(s.PlacedRow, s.PlacedCol)) v.placed = viewCell(s.PlacedRow, s.PlacedCol);
    v.traced = pathView(s.TracePath);
    v.tracedWord = player::tracedWord(s);
    v.newLetterTraced = s.NewLetterTraced;
  }
  // GameOver is tested first, so a game that ends while MoveStage is 1 is reported as over,
  // although the traced fields above are then filled.
  v.stage = s.GameOver         ? ViewStage::Over
            : s.MoveStage == 1 ? ViewStage::Tracing
                               : ViewStage::Placing;
  v.inputEnabled = s.InputEnabled;
  v.panel = {s.MessageLine1, s.MessageLine2, s.MessageLine3};
  v.playerWords = words(s.PlayerWords);
  v.computerWords = words(s.ComputerWords);
  v.playerScore = scoreOf(s.PlayerWords);
  v.computerScore = scoreOf(s.ComputerWords);
  v.level = s.Level;
  v.soundOn = s.SoundOn;
  if (s.ComputerWordCount > 0 && inField(s.ComputerLetterRow, s.ComputerLetterCol)) {
    ComputerMoveView m;
    // The letter is read from the board, where placeComputerLetter() puts it; before that step of
    // zur000() the cell does not hold it yet.
    m.letter = s.Board.at(s.ComputerLetterRow, s.ComputerLetterCol);
    m.cell = viewCell(s.ComputerLetterRow, s.ComputerLetterCol);
    m.word = s.ComputerWord;
    m.path = pathView(s.ComputerPath);
    m.onView = s.ComputerMoveOnView;
    v.computerMove = m;
  }
  v.refusal = s.StepRefused;
  // Uses the scores stored in the view above, so it has to come after them.
  if (s.GameOver)
    v.winner = v.playerScore > v.computerScore   ? ViewWinner::Player
               : v.playerScore < v.computerScore ? ViewWinner::Computer
                                                 : ViewWinner::Draw;
  return v;
}

ClickTargets clickTargets(const GameState& s) {
  using namespace layout;
  ClickTargets t;
  // Row by row, the middle of each cell, through the same boardX() and boardY() as the drawing.
  // The first cell (2, 2) starts at (55, 22) and gives (60, 33), which fieldCellAt() maps back to
  // (2, 2).
  for (int r = 0; r < FieldSize; ++r)
    for (int c = 0; c < FieldSize; ++c)
      t.cells[static_cast<std::size_t>(FieldSize * r + c)] = {
          boardX(s, FieldFirst + c) + CharWidth / 2, boardY(s, FieldFirst + r) + LineHeight / 2};
  for (int k = 0; k < AlphabetRows * AlphabetRowLetters; ++k) {
    // Letters stand in every second text column because a bar precedes each. Letter 9, counted
    // from 0, is in text column 3 + 2 = 5 and text row 13 + 1 = 14, so its point is (60, 319).
    const int textCol = AlphabetFirstCol + 2 * (k % AlphabetRowLetters);
    const int textRow = AlphabetFirstRow + k / AlphabetRowLetters;
    t.letters[static_cast<std::size_t>(k)] = {textCol * CharWidth + CharWidth / 2,
                                              textRow * LineHeight + LineHeight / 2};
  }
  // The middle of each box between its lines.
  const int upper = (LegendTop + LegendMiddle) / 2, lower = (LegendMiddle + LegendBottom) / 2;
  // New, Esc, Space, Sound, Level: toJson() writes these points without names, so their order is
  // all that tells them apart. New gives (49, 186) and Level (159, 230).
  t.legend = {ViewPoint{(LegendLeft + NewEscDivider) / 2, upper},
              ViewPoint{(NewEscDivider + EscSpaceDivider) / 2, upper},
              ViewPoint{(EscSpaceDivider + LegendRight) / 2, upper},
              ViewPoint{(LegendLeft + SoundLevelDivider) / 2, lower},
              ViewPoint{(SoundLevelDivider + LegendRight) / 2, lower}};
  return t;
}

namespace {

// A JSON string of a Windows-1251 text.
void putString(std::string& out, std::string_view cp1251) {
  out += '"';
  for (char ch : cp1251ToUtf8(cp1251)) {
    // Where char is signed, the UTF-8 bytes of Cyrillic letters are negative and would pass the
    // test below for control characters; as unsigned they are 0x80 or more and go out unchanged.
    const auto b = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (b < 0x20) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", b);
      out += esc;
    } else {
      out += ch;
    }
  }
  out += '"';
}

void putLetter(std::string& out, char letter) {
  if (letter == 0)
    out += "null";
  else
    putString(out, std::string_view(&letter, 1));
}

void putCell(std::string& out, const ViewCell& c) {
  out += '[' + std::to_string(c.row) + ',' + std::to_string(c.col) + ']';
}

// Across before down, whereas putCell() writes the row before the column.
void putPoint(std::string& out, const ViewPoint& p) {
  out += '[' + std::to_string(p.x) + ',' + std::to_string(p.y) + ']';
}

template <typename T, typename Put>
void putList(std::string& out, const T& list, Put put) {
  out += '[';
  bool first = true;
  for (const auto& item : list) {
    if (!first) out += ',';
    first = false;
    put(out, item);
  }
  out += ']';
}

void putText(std::string& out, const Text& t) { putString(out, t); }

// The empty name for None becomes null in putName().
const char* refusalName(Refusal r) {
  switch (r) {
    case Refusal::None: return "";
    case Refusal::NoLetterPicked: return "no-letter-picked";
    case Refusal::CellTaken: return "cell-taken";
    case Refusal::CellAlone: return "cell-alone";
    case Refusal::CellEmpty: return "cell-empty";
    case Refusal::NotNextToLast: return "not-next-to-last";
    case Refusal::AlreadyInWord: return "already-in-word";
    case Refusal::WordTooShort: return "word-too-short";
    case Refusal::WordTooLong: return "word-too-long";
    case Refusal::WithoutNewLetter: return "without-new-letter";
    case Refusal::NotInList: return "not-in-list";
    case Refusal::PlayedBefore: return "played-before";
    case Refusal::LetterWhileTracing: return "letter-while-tracing";
    case Refusal::PassWhileTracing: return "pass-while-tracing";
  }
  return "";
}

const char* winnerName(ViewWinner w) {
  switch (w) {
    case ViewWinner::None: return "";
    case ViewWinner::Player: return "player";
    case ViewWinner::Computer: return "computer";
    case ViewWinner::Draw: return "draw";
  }
  return "";
}

// A name as a JSON string, or null when it is empty.
void putName(std::string& out, const char* name) {
  if (*name == '\0') {
    out += "null";
    return;
  }
  // No escaping is done, so names must stay free of quotes, backslashes and control characters, as
  // those of refusalName() and winnerName() are.
  out += '"';
  out += name;
  out += '"';
}

// Has a name for any value, since toJson() puts the quotes around it itself and has no null for
// the stage.
const char* stageName(ViewStage stage) {
  switch (stage) {
    case ViewStage::Placing: return "placing";
    case ViewStage::Tracing: return "tracing";
    case ViewStage::Over: return "over";
  }
  return "placing";
}

}  // namespace

std::string toJson(const PlayerView& v, const ClickTargets& t) {
  // Each later key brings its own leading comma, so a new field can go anywhere after the board
  // without touching its neighbours.
  std::string out = "{\"board\":";
  putList(out, v.board, putText);
  out += ",\"cursor\":";
  putCell(out, v.cursor);
  out += ",\"picked\":";
  putLetter(out, v.pickedLetter);
  out += ",\"placed\":";
  if (v.placed)
    putCell(out, *v.placed);
  else
    out += "null";
  out += ",\"traced\":";
  putList(out, v.traced, putCell);
  out += ",\"word\":";
  putString(out, v.tracedWord);
  out += ",\"newLetterTraced\":";
  out += v.newLetterTraced ? "true" : "false";
  out += ",\"stage\":\"";
  out += stageName(v.stage);
  out += "\",\"input\":";
  out += v.inputEnabled ? "true" : "false";
  out += ",\"panel\":";
  putList(out, v.panel, putText);
  out += ",\"playerWords\":";
  putList(out, v.playerWords, putText);
  out += ",\"computerWords\":";
  putList(out, v.computerWords, putText);
  out += ",\"playerScore\":" + std::to_string(v.playerScore);
  out += ",\"computerScore\":" + std::to_string(v.computerScore);
  out += ",\"level\":";
  putString(out, v.level);
  out += ",\"sound\":";
  out += v.soundOn ? "true" : "false";
  out += ",\"computerMove\":";
  if (v.computerMove) {
    out += "{\"letter\":";
    putLetter(out, v.computerMove->letter);
    out += ",\"cell\":";
    putCell(out, v.computerMove->cell);
    out += ",\"word\":";
    putString(out, v.computerMove->word);
    out += ",\"path\":";
    putList(out, v.computerMove->path, putCell);
    out += ",\"onView\":";
    out += v.computerMove->onView ? "true" : "false";
    out += '}';
  } else {
    out += "null";
  }
  out += ",\"refusal\":";
  putName(out, refusalName(v.refusal));
  out += ",\"winner\":";
  putName(out, winnerName(v.winner));
  out += ",\"targets\":{\"cells\":";
  putList(out, t.cells, putPoint);
  out += ",\"letters\":";
  putList(out, t.letters, putPoint);
  out += ",\"legend\":";
  putList(out, t.legend, putPoint);
  out += "}}";
  return out;
}

}  // namespace zurvo::screen
