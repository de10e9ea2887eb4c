// The keyboard: key-down events give the movement, confirm, pass and cancel commands; key-press
// characters give letters (Latin or Russian layout, either case) and the control keys for new
// game, level and sound.
#include <array>
#include <optional>

#include "app/TForm1.h"
#include "platform/VirtualKeys.h"
#include "player/Commands.h"
#include "player/Move.h"

namespace zurvo {

namespace {

CommandCode commandOfKey(int key) {
  switch (key) {
    case keys::Enter: return CmdConfirm;
    case keys::Escape: return CmdCancel;
    case keys::Space: return CmdPass;
    case keys::Left: return CmdLeft;
    case keys::Up: return CmdUp;
    case keys::Right: return CmdRight;
    case keys::Down: return CmdDown;
    default: return CmdNone;
  }
}

// The small letters а..я follow the capitals in the same order.
constexpr unsigned char FirstSmall = FirstLetter + LetterCount;  // а

// The Latin-layout characters of each capital А..Я: the keys that carry the letter on the
// standard Russian layout. Only the unshifted punctuation keys give a letter.
constexpr std::array<const char*, LetterCount> LatinKeys = {
    "fF", ",",  "dD", "uU", "lL", "tT", ";",  "pP",  // А Б В Г Д Е Ж З
    "bB", "qQ", "rR", "kK", "vV", "yY", "jJ", "gG",  // И Й К Л М Н О П
    "hH", "cC", "nN", "eE", "aA", "[",  "wW", "xX",  // Р С Т У Ф Х Ц Ч
    "iI", "oO", "]",  "sS", "mM", "'",  ".",  "zZ",  // Ш Щ Ъ Ы Ь Э Ю Я
};

// The capital a typed character stands for, if any. Ё and ё are not letters of the game.
std::optional<char> letterOfChar(unsigned char ch) {
  if (ch >= FirstSmall) return letterAt(ch - FirstSmall);
  if (ch >= FirstLetter) return static_cast<char>(ch);
  for (std::size_t k = 0; k < LatinKeys.size(); ++k)
    for (const char* c = LatinKeys[k]; *c != '\0'; ++c)
      if (static_cast<unsigned char>(*c) == ch) return letterAt(static_cast<int>(k));
  return std::nullopt;
}

}  // namespace

void TForm1::keyDown(int key) {
  GameState& s = State;
  if (!s.InputEnabled) return;
  player::beginStep(s);
  if (key == keys::Escape && s.MoveStage == 0) {
    player::endProgram(*this);
    return;
  }
  s.LetterChosen = false;
  s.Command = commandOfKey(key);
  if (s.Command != CmdNone) {
    s.MouseTracing = false;
    zur18();
  }
}

void TForm1::keyPress(unsigned char ch) {
  GameState& s = State;
  if (!s.InputEnabled) return;
  player::beginStep(s);
  s.LetterChosen = false;
  switch (ch) {
    case keys::CtrlN: player::newGameCommand(*this); return;
    case keys::CtrlL: player::toggleLevel(*this); return;
    case keys::CtrlS: player::toggleSound(*this); return;
    default: break;
  }
  if (const auto letter = letterOfChar(ch)) {
    s.TypedLetter = Text(1, *letter);
    s.LetterChosen = true;
  }
  // Command keeps the value of this key's own key-down (none for a letter key), and
  // MouseTracing stays as it was, so a letter after a word finished by clicks keeps the
  // mouse hints.
  if (s.LetterChosen && s.InputEnabled) zur18();
}

}  // namespace zurvo
