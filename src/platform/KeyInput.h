// How a key becomes the main window's key events, alike on every front end. A front end maps its
// platform's key to these terms (the key's place on the keyboard, the character its layout
// gives it, the modifiers held) and hands over what these functions give back.
//
// - A key goes down: its key down with a virtual-key code (platform/VirtualKeys.h): the named
//   keys by name, letters and digits by their place on the keyboard (so that a Russian layout
//   moves the cursor with the same keys), anything else keys::None.
// - With Ctrl held (and not Alt, which makes a layout's third characters), a letter key also
//   types its control character, 1 for A to 26 for Z: the Latin letter the layout gives the
//   key, or, on a layout without Latin letters (Russian), the letter of the key's place.
// - Typed text gives one key press per character that Windows-1251 holds, each after a key
//   down of no command (keys::None), so that the key-down handler has run before every
//   character even when the text came without a key (an input method). Control characters
//   never come from text, only from the Ctrl rule above.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/FrontEnd.h"
#include "platform/VirtualKeys.h"

namespace zurvo::keys {

// The virtual-key code of the letter or digit key at `place` ('A'..'Z', 'a'..'z', '0'..'9', by
// the key's place on a US keyboard), or None.
int placeKey(char place);

// The control character that Ctrl with a key types, or none: `layoutChar` is the character the
// active layout gives the key unshifted, `place` the key's place as for placeKey() (0 for none).
std::optional<unsigned char> controlCharacter(char32_t layoutChar, char place);

// The control characters that are the game's commands (Ctrl+N, Ctrl+L, Ctrl+S): a front end
// that shares the keyboard with a host (a browser's shortcuts) takes only these.
bool isCommandCharacter(unsigned char ch);

// The window events of typed text (UTF-32): a key down of no command and a key press for every
// character Windows-1251 holds, control characters left out.
std::vector<WindowEvent> typedText(std::u32string_view text);

// The window events of one character from a keyboard that sends only characters (a terminal's
// input), where Enter, Esc, Space and Ctrl with a letter come as characters too: CR or LF,
// Esc and Space the key downs of their keys; a command's control character what Ctrl with its
// letter's key gives (the key down by its place, then the character); any other control
// character nothing; the rest as typedText().
std::vector<WindowEvent> typedCharacter(char32_t ch);

}  // namespace zurvo::keys
