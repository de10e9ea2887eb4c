// The browser's keys and clicks as the game takes them: each packed into one number as the
// program unpacks it (src/platform/web/PageEvent.h), with the codes of the keys it knows and
// the Windows-1251 bytes of the characters it can take. The numbers come from the program's
// own definitions (zurvo-constants.js, written by the build).
import { ZurvoConstants } from './zurvo-constants.js';

const { Event, VK, Ctrl, KeyNames } = ZurvoConstants;

export const keyDown = (vk) => Event.KeyDown | vk << Event.CodeShift;
export const keyPress = (ch) => Event.KeyPress | ch << Event.CodeShift;
export const mouseDown = (x, y) => Event.MouseDown | x << Event.XShift | y << Event.YShift;

// The characters of the keys that carry the Russian letters on a Latin keyboard, by the key's
// place (KeyboardEvent.code), unshifted and shifted: the game finds the letters among them.
const LatinByPlace = {
  BracketLeft: ['[', '{'], BracketRight: [']', '}'], Semicolon: [';', ':'],
  Quote: ["'", '"'], Comma: [',', '<'], Period: ['.', '>'], Backquote: ['`', '~'],
};

// The Windows-1251 byte of a character the game can take, or undefined.
export function cp1251(ch) {
  const c = ch.codePointAt(0);
  if (c >= 0x20 && c < 0x7F) return c;
  if (c >= 0x410 && c <= 0x44F) return c - 0x410 + 0xC0;
  if (c === 0x401) return 0xA8;  // Ё
  if (c === 0x451) return 0xB8;  // ё
  return undefined;
}

// The keys by the rules the program's front ends share (src/platform/KeyInput.h): the named
// keys by name (KeyNames, the program's table), letters and digits by their place. 0: a key
// the game does not know.
export function virtualKey(e) {
  if (Object.prototype.hasOwnProperty.call(KeyNames, e.key)) return KeyNames[e.key];
  if (e.code === 'Space' || e.key === ' ') return VK.Space;
  let m = /^Key([A-Z])$/.exec(e.code);
  if (m) return m[1].charCodeAt(0);
  m = /^(?:Digit|Numpad)([0-9])$/.exec(e.code);
  if (m) return m[1].charCodeAt(0);
  return 0;
}

// The character a key types for the game: a Russian letter as the layout gives it, any other
// key by its place on the keyboard (so the Latin keys of the ЙЦУКЕН places give their
// letters on every Latin layout), Ctrl with N, L or S their control characters, F2 a new game.
// Undefined: the key types nothing for the game.
export function character(e) {
  if (e.key === 'F2') return Ctrl.N;
  if (e.altKey || e.metaKey) return undefined;
  if (e.ctrlKey) {
    // The Latin letter the layout gives the key, or on a layout without one (Russian) the
    // letter of the key's place; only the game's commands (Ctrl, the program's table).
    let letter = /^[a-z]$/i.test(e.key) ? e.key.toUpperCase() : undefined;
    const m = /^Key([A-Z])$/.exec(e.code);
    if (!letter && m && [...e.key].length === 1 && e.key.codePointAt(0) >= 0x80) letter = m[1];
    return letter && Ctrl[letter];
  }
  if (/^[\u0400-\u04FF]$/.test(e.key)) return cp1251(e.key);
  const letter = /^Key([A-Z])$/.exec(e.code);
  if (letter) return (e.shiftKey ? letter[1] : letter[1].toLowerCase()).charCodeAt(0);
  const place = LatinByPlace[e.code];
  if (place) return place[e.shiftKey ? 1 : 0].charCodeAt(0);
  if ([...e.key].length === 1 && e.key !== ' ') return cp1251(e.key);
  return undefined;
}

// The packed events a key down stands for (its key, then the character it types), and whether
// the page takes it from the browser: browser shortcuts stay the browser's, except the game's
// Ctrl+N, Ctrl+L and Ctrl+S (and Enter, Esc and the arrows with any modifier). None: a key the
// game does not know.
export function keyEvents(e) {
  const vk = virtualKey(e);
  const ch = character(e);
  if (vk === 0 && ch === undefined) return [];
  const shortcut = (e.ctrlKey || e.altKey || e.metaKey) && ch === undefined;
  if (shortcut && vk !== VK.Enter && vk !== VK.Escape && !(vk >= VK.Left && vk <= VK.Down))
    return [];
  return ch === undefined ? [keyDown(vk)] : [keyDown(vk), keyPress(ch)];
}
