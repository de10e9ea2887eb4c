// The key rules that every front end shares: Ctrl with a letter, keys by their place, typed text
// and the characters of a keyboard that sends only characters.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/KeyInput.h"

namespace zurvo::keys {
namespace {

// The layout's own character is tried first, and the key's place counts only when that character
// is not Latin. U'l' on place 'P' gives CtrlL, while U'т' on place 'N' falls back to CtrlN.
TEST(ControlCharacter, IsTheLayoutsLatinLetterElseTheKeysPlace) {
  const struct {
    char32_t layoutChar;
    // Zero stands for a key without a letter place, which leaves a non-Latin character nothing to
    // fall back on.
    char place;
    std::optional<unsigned char> expected;
    const char* why;
  } cases[] = {
      {U'n', 'N', CtrlN, "a Latin layout"},
      {U'N', 'N', CtrlN, "shifted"},
      {U'l', 'P', CtrlL, "Dvorak: the layout's letter, not the place"},
      {U'т', 'N', CtrlN, "Russian: the key's place"},
      {U'ы', 'S', CtrlS, "Russian: the key's place"},
      {U'[', 0, std::nullopt, "no letter"},
      {U'1', 'Q', std::nullopt, "a Latin non-letter stays without a control character"},
      {U'é', 0, std::nullopt, "a letter of no place"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(controlCharacter(c.layoutChar, c.place), c.expected) << c.why;
}

TEST(CommandCharacter, OnlyTheGamesCommands) {
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
  // never end.
  for (int ch = 0; ch < 256; ++ch)
    EXPECT_EQ(isCommandCharacter(static_cast<unsigned char>(ch)),
              ch == CtrlN || ch == CtrlL || ch == CtrlS)
        << ch;
}

TEST(PlaceKey, LettersAndDigitsByPlaceNothingElse) {
  // Either case of a letter gives the capital's code, so callers need not normalise it.
  EXPECT_EQ(placeKey('q'), 'Q');
  EXPECT_EQ(placeKey('Z'), 'Z');
  EXPECT_EQ(placeKey('0'), '0');
  EXPECT_EQ(placeKey(';'), None);
  EXPECT_EQ(placeKey(0), None);
}

TEST(TypedText, AKeyDownOfNoCommandBeforeEveryCharacterWindows1251Holds) {
  using W = WindowEvent;
  // The letters are the two ends of а..я, 0xE0 and 0xFF. The last must arrive as 255, not as the
  // -1 a signed char would make of it.
  EXPECT_EQ(typedText(U"ая"),
            (std::vector<W>{
                {W::KeyDown, None}, {W::KeyPress, 0xE0}, {W::KeyDown, None}, {W::KeyPress, 0xFF}}));
  // 0x0E is Ctrl+N's own code: typedCharacter turns it into a command, but text drops it.
  EXPECT_TRUE(typedText(U"\t\x7F\x0E").empty()) << "control characters never come as text";
  // The key down goes too, so no KeyDown is left without its KeyPress.
  EXPECT_TRUE(typedText(U"\u4E2D").empty()) << "a character Windows-1251 does not hold";
}

TEST(TypedCharacter, NamedKeysAndCommandsFromAKeyboardOfCharacters) {
  using W = WindowEvent;
  const struct {
    char32_t ch;
    // An empty list means no event at all, not even a key down of None.
    std::vector<W> expected;
  } cases[] = {
      {U'\r', {{W::KeyDown, Enter}}},
      {U'\n', {{W::KeyDown, Enter}}},
      {27, {{W::KeyDown, Escape}}},
      {U' ', {{W::KeyDown, Space}}},
      {CtrlN, {{W::KeyDown, 'N'}, {W::KeyPress, CtrlN}}},
      {CtrlL, {{W::KeyDown, 'L'}, {W::KeyPress, CtrlL}}},
      {CtrlS, {{W::KeyDown, 'S'}, {W::KeyPress, CtrlS}}},
      {1, {}},      // Ctrl+A: no command
      {U'\t', {}},  // another control character
      {0, {}},
      {0x7F, {}},
      {U'k', {{W::KeyDown, None}, {W::KeyPress, 'k'}}},
      {U'ж', {{W::KeyDown, None}, {W::KeyPress, 0xE6}}},
      {U'\u4E2D', {}},  // nothing in Windows-1251
  };
  // The cast reports a failing character by its code, since many of these cannot be printed.
  for (const auto& c : cases) EXPECT_EQ(typedCharacter(c.ch), c.expected) << int(c.ch);
}

}  // namespace
}  // namespace zurvo::keys
