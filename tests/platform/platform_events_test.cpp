// SDL events as the main window receives them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Encoding.h"
#include "platform/sdl/EventTranslation.h"

namespace zurvo::sdl {
namespace {

using W = WindowEvent;

SDL_Event keyDown(SDL_Scancode sc, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.scancode = sc;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}

SDL_Event textInput(const std::string& utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  utf8.copy(e.text.text, sizeof e.text.text - 1);
  return e;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(id);
  return e;
}

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint8 clicks = 1) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.clicks = clicks;
  return e;
}

W down(int vk) { return {W::KeyDown, vk}; }
W press(int ch) { return {W::KeyPress, ch}; }

struct KeyCase {
  const char* name;
  SDL_Event event;
  std::vector<W> expected;
};

class KeyTranslation : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTranslation, GivesTheWindowsEvents) {
  EXPECT_EQ(translate(GetParam().event), GetParam().expected);
}

// SDLK_* of a Cyrillic letter, as a Russian layout reports the key.
constexpr SDL_Keycode Cyr(char32_t cp) { return static_cast<SDL_Keycode>(cp); }

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTranslation,
    ::testing::Values(
        KeyCase{"Enter", keyDown(SDL_SCANCODE_RETURN, SDLK_RETURN), {down(13)}},
        KeyCase{"KeypadEnter", keyDown(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), {down(13)}},
        KeyCase{"Escape", keyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), {down(27)}},
        KeyCase{"Space", keyDown(SDL_SCANCODE_SPACE, SDLK_SPACE), {down(32)}},
        KeyCase{"Left", keyDown(SDL_SCANCODE_LEFT, SDLK_LEFT), {down(37)}},
        KeyCase{"Up", keyDown(SDL_SCANCODE_UP, SDLK_UP), {down(38)}},
        KeyCase{"Right", keyDown(SDL_SCANCODE_RIGHT, SDLK_RIGHT), {down(39)}},
        KeyCase{"Down", keyDown(SDL_SCANCODE_DOWN, SDLK_DOWN), {down(40)}},
        // The shift state is not part of the key.
        KeyCase{"ShiftLeft", keyDown(SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LSHIFT), {down(37)}},
        KeyCase{"CtrlDown", keyDown(SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_LCTRL), {down(40)}},
        // A letter key gives its key down with a code that is no command; the letter itself
        // comes as text.
        KeyCase{"LetterF", keyDown(SDL_SCANCODE_F, SDLK_f), {down('F')}},
        KeyCase{"RussianLetterA", keyDown(SDL_SCANCODE_F, Cyr(U'а')), {down('F')}},
        KeyCase{"Digit", keyDown(SDL_SCANCODE_0, SDLK_0), {down('0')}},
        KeyCase{"F5", keyDown(SDL_SCANCODE_F5, SDLK_F5), {down(0)}},
        KeyCase{"LeftCtrlAlone", keyDown(SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LCTRL), {down(17)}},
        // Ctrl with N, L, S types 14, 12, 19, found by key position.
        KeyCase{"CtrlN", keyDown(SDL_SCANCODE_N, SDLK_n, KMOD_LCTRL), {down('N'), press(14)}},
        KeyCase{"CtrlL", keyDown(SDL_SCANCODE_L, SDLK_l, KMOD_LCTRL), {down('L'), press(12)}},
        KeyCase{"CtrlS", keyDown(SDL_SCANCODE_S, SDLK_s, KMOD_RCTRL), {down('S'), press(19)}},
        KeyCase{"CtrlShiftN",
                keyDown(SDL_SCANCODE_N, SDLK_n, KMOD_LCTRL | KMOD_LSHIFT),
                {down('N'), press(14)}},
        KeyCase{
            "RussianCtrlN", keyDown(SDL_SCANCODE_N, Cyr(U'т'), KMOD_LCTRL), {down('N'), press(14)}},
        KeyCase{
            "RussianCtrlL", keyDown(SDL_SCANCODE_L, Cyr(U'д'), KMOD_LCTRL), {down('L'), press(12)}},
        KeyCase{
            "RussianCtrlS", keyDown(SDL_SCANCODE_S, Cyr(U'ы'), KMOD_LCTRL), {down('S'), press(19)}},
        // A layout of Latin letters decides by its letter: Dvorak has N where QWERTY has L,
        // and B where QWERTY has N; its key in QWERTY's Q place is no letter.
        KeyCase{"DvorakCtrlN", keyDown(SDL_SCANCODE_L, SDLK_n, KMOD_LCTRL), {down('L'), press(14)}},
        KeyCase{"DvorakCtrlB", keyDown(SDL_SCANCODE_N, SDLK_b, KMOD_LCTRL), {down('N'), press(2)}},
        KeyCase{"DvorakCtrlQuote", keyDown(SDL_SCANCODE_Q, SDLK_QUOTE, KMOD_LCTRL), {down('Q')}},
        // With NumLock off the keypad's 8, 4, 6 and 2 are arrows; with it on they are digits.
        KeyCase{"Keypad8", keyDown(SDL_SCANCODE_KP_8, SDLK_KP_8), {down(38)}},
        KeyCase{"Keypad4", keyDown(SDL_SCANCODE_KP_4, SDLK_KP_4), {down(37)}},
        KeyCase{"Keypad6", keyDown(SDL_SCANCODE_KP_6, SDLK_KP_6), {down(39)}},
        KeyCase{"Keypad2", keyDown(SDL_SCANCODE_KP_2, SDLK_KP_2), {down(40)}},
        KeyCase{"Keypad5", keyDown(SDL_SCANCODE_KP_5, SDLK_KP_5), {down(0)}},
        KeyCase{"Keypad8NumLock", keyDown(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM), {down(0)}},
        KeyCase{"KeypadEnterNumLock",
                keyDown(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM),
                {down(13)}},
        // AltGr (Ctrl+Alt) types characters of the layout, not control characters.
        KeyCase{"CtrlAltN", keyDown(SDL_SCANCODE_N, SDLK_n, KMOD_LCTRL | KMOD_RALT), {down('N')}},
        KeyCase{"CtrlDigit", keyDown(SDL_SCANCODE_1, SDLK_1, KMOD_LCTRL), {down('1')}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
  const char* name;
  const char* utf8;
  std::string cp1251;  // the key presses, in order
};

class TextTranslation : public ::testing::TestWithParam<TextCase> {};

// Each character comes after a key down of no command, as a typed key's would.
TEST_P(TextTranslation, GivesOneKeyPressPerCharacter) {
  std::vector<W> expected;
  for (char c : GetParam().cp1251) {
    expected.push_back(down(0));
    expected.push_back(press(static_cast<unsigned char>(c)));
  }
  EXPECT_EQ(translate(textInput(GetParam().utf8)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Text, TextTranslation,
    ::testing::Values(TextCase{"Latin", "f", "f"}, TextCase{"LatinCapital", "F", "F"},
                      TextCase{"Punctuation", "[", "["}, TextCase{"CyrillicSmall", "я", "\xFF"},
                      TextCase{"CyrillicCapital", "Ж", "\xC6"}, TextCase{"Yo", "ё", "\xB8"},
                      TextCase{"SeveralCharacters", "аБz", "\xE0\xC1z"},
                      // Characters without a Windows-1251 byte are dropped, the others kept.
                      TextCase{"NotInCodePage", "中", ""},
                      TextCase{"MixedWithForeign", "a中Я", "a\xDF"},
                      TextCase{"Emoji", "\xF0\x9F\x98\x80", ""}, TextCase{"BrokenUtf8", "\xD0", ""},
                      TextCase{"ControlCharacter", "\t", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextTranslationWithAlt, LeftAltGivesNoCharacterButAltGrDoes) {
  SDL_SetModState(KMOD_LALT);
  EXPECT_TRUE(translate(textInput("f")).empty());
  SDL_SetModState(KMOD_RALT);
  EXPECT_EQ(translate(textInput("f")), (std::vector<W>{down(0), press('f')}));
  SDL_SetModState(KMOD_NONE);
}

TEST(MouseTranslation, EveryButtonPressIsAMouseDownAtItsPixel) {
  for (Uint8 button : {SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT, SDL_BUTTON_X1})
    EXPECT_EQ(translate(mouseButton(SDL_MOUSEBUTTONDOWN, button, 60, 30)),
              std::vector<W>{(W{W::MouseDown, 0, 60, 30})});
  // The second press of a double click is a press like the first.
  EXPECT_EQ(translate(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 549, 2)),
            std::vector<W>{(W{W::MouseDown, 0, 0, 549})});
}

TEST(MouseTranslation, PositionsOnAnEnlargedWindowAreMappedBack) {
  // At factor 2 the game's pixel (60, 30) covers the window's pixels 120..121, 60..61.
  for (auto [x, y] : {std::pair{120, 60}, std::pair{121, 61}})
    EXPECT_EQ(translate(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y), 2),
              std::vector<W>{(W{W::MouseDown, 0, 60, 30})});
  EXPECT_EQ(translate(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 879, 1099), 2),
            std::vector<W>{(W{W::MouseDown, 0, 439, 549})});
}

TEST(MouseTranslation, ReleaseAndMotionAreIgnored) {
  EXPECT_TRUE(translate(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 60, 30)).empty());
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  EXPECT_TRUE(translate(motion).empty());
}

TEST(WindowTranslation, ShowAndExposePaintCloseAndQuitClose) {
  const std::vector<W> paint{{W::Paint}}, close{{W::Close}};
  EXPECT_EQ(translate(windowEvent(SDL_WINDOWEVENT_SHOWN)), paint);
  EXPECT_EQ(translate(windowEvent(SDL_WINDOWEVENT_EXPOSED)), paint);
  EXPECT_EQ(translate(windowEvent(SDL_WINDOWEVENT_CLOSE)), close);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(translate(quit), close);
  for (auto other : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_HIDDEN})
    EXPECT_TRUE(translate(windowEvent(other)).empty());
}

TEST(KeyRelease, IsIgnored) {
  SDL_Event up = keyDown(SDL_SCANCODE_RETURN, SDLK_RETURN);
  up.type = SDL_KEYUP;
  up.key.state = SDL_RELEASED;
  EXPECT_TRUE(translate(up).empty());
}

}  // namespace
}  // namespace zurvo::sdl
