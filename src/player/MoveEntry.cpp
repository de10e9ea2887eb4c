// The move entry: carries the player's move one step further for each command or letter from
// the keyboard or the mouse. Placing stage: move the cursor and put a letter next to a filled
// cell, or pass. Tracing stage: confirm the cells of the word one by one, the last one twice,
// or cancel.
#include "app/TForm1.h"
#include "game/CellPath.h"
#include "player/Move.h"
#include "screen/Messages.h"

namespace zurvo {

namespace {

// Runs the computer's turn with the player's input shut off, then starts a fresh move. (A turn
// that fails leaves the state as it was before the event, input on: see TForm1.cpp.)
void runComputerTurn(TForm1& form) {
  form.State.InputEnabled = false;
  form.zurvo2();
  form.State.InputEnabled = true;
  player::resetMove(form.State);
}

// The cursor keys; at the field's edge a key does nothing, the cursor never wraps.
void moveCursor(GameState& s) {
  if (s.Command == CmdRight && s.CursorCol < FieldLast) ++s.CursorCol;
  if (s.Command == CmdUp && s.CursorRow > FieldFirst) --s.CursorRow;
  if (s.Command == CmdLeft && s.CursorCol > FieldFirst) --s.CursorCol;
  if (s.Command == CmdDown && s.CursorRow < FieldLast) ++s.CursorRow;
}

// The typed letter goes into the cursor cell if that cell may take it; the tracing starts.
void placeTypedLetter(TForm1& form) {
  GameState& s = form.State;
  s.LetterChosen = false;
  if (!canTakeNewLetter(s.Board, s.CursorRow, s.CursorCol)) {
    s.StepRefused = player::placementRefusal(s, s.CursorRow, s.CursorCol);
    return;
  }
  player::placeLetter(s, s.CursorRow, s.CursorCol, s.TypedLetter[0]);
  form.zur40();
}

// The last traced cell confirmed a second time: a word through the new letter, of at least the
// shortest word's length, goes to the computer's turn, which checks it first; a word without
// the new letter takes the letter back. Returns true when the game has ended in the computer's
// turn.
bool finishWord(TForm1& form) {
  GameState& s = form.State;
  if (s.TracedCount < ShortestWord) {
    s.StepRefused = Refusal::WordTooShort;
    return false;
  }
  if (!s.NewLetterTraced) {
    s.StepRefused = Refusal::WithoutNewLetter;
    player::erasePlacedLetter(s);
    player::resetMove(s);
    form.zur40();
    return false;
  }
  form.showMessage(msg::checkingHint());
  form.pause(4);
  s.Command = CmdWordFinished;
  runComputerTurn(form);
  return s.GameEndedNow;
}

// Confirm in the tracing stage. The first cell may be any letter of the board; every further
// one must be a neighbour of the last cell and new to the path. A word has room for
// MaxTracedLetters letters: a step past that is ignored like any other step that is not allowed.
// Returns true when the game has ended.
bool traceStep(TForm1& form) {
  GameState& s = form.State;
  const int row = s.CursorRow;
  const int col = s.CursorCol;
  if (!holdsLetter(s.Board.at(row, col))) {
    s.StepRefused = Refusal::CellEmpty;
    return false;
  }
  const std::size_t n = pathCells(s.TracePath);
  if (n > 0) {
    const int lastRow = pathRow(s.TracePath, n - 1);
    const int lastCol = pathCol(s.TracePath, n - 1);
    if (row == lastRow && col == lastCol) return finishWord(form);
    if (pathHolds(s.TracePath, row, col)) {
      s.StepRefused = Refusal::AlreadyInWord;
      return false;
    }
    if (!areNeighbours(lastRow, lastCol, row, col)) {
      s.StepRefused = Refusal::NotNextToLast;
      return false;
    }
  }
  if (s.TracedCount >= MaxTracedLetters) {
    s.StepRefused = Refusal::WordTooLong;
    return false;
  }
  s.TracePath += cellDigits(row, col);
  ++s.TracedCount;
  s.TracedLetters[s.TracedCount] = Text(1, s.Board.at(row, col));
  if (row == s.PlacedRow && col == s.PlacedCol) s.NewLetterTraced = true;
  return false;
}

}  // namespace

void TForm1::zur18() {
  GameState& s = State;
  if (s.GameOver) {
    zur40();
    return;
  }
  s.GameEndedNow = false;
  // Set once the step's action has run, so that the second refresh shows the step's hint.
  bool entryPassDone = false;

  // Writes the hint of the present stage and redraws the board. Returns true when the whole
  // step is over.
  const auto refresh = [&]() -> bool {
    canvas().setFontColor(colors::White);
    canvas().setBrushColor(colors::Navy);
    if (s.ShowPlaceHint) {
      showMessage(msg::placeHint());
      s.ShowPlaceHint = false;
      return true;
    }
    if (!s.MouseTracing) {
      if (s.MoveStage == 0 && s.ShowArrowsHint)
        showMessage(msg::arrowsHint());
      else if (s.MoveStage == 1)
        showMessage(msg::confirmKeysHint());
    }
    zur40();
    if (entryPassDone) {
      if (s.MoveStage == 1 && s.MouseTracing) {
        showMessage(msg::mouseHint());
        s.MouseTracing = false;
      }
      return true;
    }
    return false;
  };

  if (refresh()) return;
  entryPassDone = true;
  s.ShowArrowsHint = true;

  if (s.Command == CmdPass && s.MoveStage == 0) {
    showMessage(msg::thinkingHint());
    clearProgressLine();
    pause(4);
    runComputerTurn(*this);
    if (s.GameEndedNow) return;
    zur40();
  } else if (s.Command == CmdCancel && s.MoveStage == 1) {
    player::erasePlacedLetter(s);
    player::resetMove(s);
  } else {
    moveCursor(s);
    if (s.LetterChosen && s.MoveStage == 0) {
      placeTypedLetter(*this);
    } else if (s.Command == CmdConfirm && s.MoveStage == 1) {
      if (traceStep(*this)) return;
    } else if (s.Command == CmdPass && s.MoveStage == 1) {
      s.StepRefused = Refusal::PassWhileTracing;
    }
  }
  refresh();
}

}  // namespace zurvo
