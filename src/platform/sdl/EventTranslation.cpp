#include "platform/sdl/EventTranslation.h"

#include <optional>

#include "platform/Encoding.h"
#include "platform/KeyInput.h"

namespace zurvo::sdl {

int virtualKey(const SDL_Keysym& key) {
  // With NumLock off the keypad's 8, 2, 4 and 6 are arrows.
  if ((key.mod & KMOD_NUM) == 0) {
    switch (key.scancode) {
      case SDL_SCANCODE_KP_4: return vk::Left;
      case SDL_SCANCODE_KP_8: return vk::Up;
      case SDL_SCANCODE_KP_6: return vk::Right;
      case SDL_SCANCODE_KP_2: return vk::Down;
      default: break;
    }
  }
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return vk::Enter;
    case SDLK_ESCAPE: return vk::Escape;
    case SDLK_SPACE: return vk::Space;
    case SDLK_LEFT: return vk::Left;
    case SDLK_UP: return vk::Up;
    case SDLK_RIGHT: return vk::Right;
    case SDLK_DOWN: return vk::Down;
    default: break;
  }
  const SDL_Scancode sc = key.scancode;
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
    return keys::placeKey(static_cast<char>('A' + (sc - SDL_SCANCODE_A)));
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
    return keys::placeKey(static_cast<char>('1' + (sc - SDL_SCANCODE_1)));
  switch (sc) {
    case SDL_SCANCODE_0: return keys::placeKey('0');
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return vk::Enter;
    case SDL_SCANCODE_ESCAPE: return vk::Escape;
    case SDL_SCANCODE_SPACE: return vk::Space;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return vk::Shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return vk::Control;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT: return vk::Alt;
    default: return vk::None;
  }
}

namespace {

// Ctrl with a letter key (and without Alt, which makes AltGr characters) types the letter's
// control character (KeyInput.h). SDL's keysym of a letter key is the layout's lower-case Latin
// letter, or a value of 0x80 or more on a layout without Latin letters.
std::optional<unsigned char> controlCharacter(const SDL_Keysym& key) {
  if ((key.mod & KMOD_CTRL) == 0 || (key.mod & KMOD_ALT) != 0) return std::nullopt;
  const char place = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z
                         ? static_cast<char>('A' + (key.scancode - SDL_SCANCODE_A))
                         : 0;
  // Upper-case Latin keysyms are no letter keys in SDL.
  if (key.sym >= 'A' && key.sym <= 'Z') return std::nullopt;
  return keys::controlCharacter(static_cast<char32_t>(key.sym), place);
}

}  // namespace

std::vector<WindowEvent> translate(const SDL_Event& event, int scale) {
  std::vector<WindowEvent> out;
  switch (event.type) {
    case SDL_KEYDOWN:
      out.push_back({WindowEvent::KeyDown, virtualKey(event.key.keysym)});
      if (auto ch = controlCharacter(event.key.keysym)) out.push_back({WindowEvent::KeyPress, *ch});
      break;
    case SDL_TEXTINPUT:
      // A letter key held with Alt (the left one; AltGr types the layout's own characters)
      // is a shortcut, not typing: it gives no character.
      if ((SDL_GetModState() & KMOD_LALT) != 0) break;
      out = keys::typedText(utf8ToCodePoints(event.text.text));
      break;
    case SDL_MOUSEBUTTONDOWN:
      out.push_back({WindowEvent::MouseDown, 0, event.button.x / scale, event.button.y / scale});
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SHOWN ||
          event.window.event == SDL_WINDOWEVENT_EXPOSED)
        out.push_back({WindowEvent::Paint});
      else if (event.window.event == SDL_WINDOWEVENT_CLOSE)
        out.push_back({WindowEvent::Close});
      break;
    case SDL_QUIT: out.push_back({WindowEvent::Close}); break;
    default: break;
  }
  return out;
}

}  // namespace zurvo::sdl
