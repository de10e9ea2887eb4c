// The page's keys and clicks as the program takes them: each packed event unpacked by the
// program to what the page meant, the characters of both layouts as the desktop types them, and
// the browser's own shortcuts left to the browser.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { load, probe } from './page.mjs';

const { keyDown, keyPress, mouseDown, cp1251, virtualKey, character, keyEvents } =
  await load('zurvo-keys.js');
const { ZurvoConstants: { Event, VK, Ctrl, Width, Height } } = await load('zurvo-constants.js');

const Russian = [...'абвгдеёжзийклмнопрстуфхцчшщъыьэюя'];
const Letters = [...Russian, ...Russian.map((c) => c.toUpperCase())];

test('every event the page packs is the one the program unpacks', () => {
  const events = [];
  const keyCodes = [VK.Enter, VK.Escape, VK.Space, VK.Left, VK.Up, VK.Right, VK.Down, 0,
                    ...'AZ09'.split('').map((c) => c.charCodeAt(0))];
  for (const vk of keyCodes) events.push([keyDown(vk), Event.KeyDown, vk, 0, 0]);
  for (const ch of [0x20, 0x7e, 0xa8, 0xb8, 0xc0, 0xff, Ctrl.N, Ctrl.L, Ctrl.S])
    events.push([keyPress(ch), Event.KeyPress, ch, 0, 0]);
  for (const [x, y] of [[0, 0], [Width - 1, Height - 1], [1, 2], [Width - 1, 0], [0, Height - 1]])
    events.push([mouseDown(x, y), Event.MouseDown, 0, x, y]);
  const unpacked = probe('unpack', events.map((e) => e[0]));
  events.forEach(([packed, kind, code, x, y], i) =>
    assert.equal(unpacked[i], `${kind} ${code} ${x} ${y}`, `packed ${packed}`));
});

test('characters take the bytes the program gives them', () => {
  // The letters and the printable ASCII, as the program converts them.
  const chars = [...Letters, ...Array.from({ length: 0x5f }, (_, i) => String.fromCharCode(0x20 + i))];
  const bytes = probe('cp1251', chars.map((c) => c.codePointAt(0)));
  chars.forEach((c, i) => assert.equal(String(cp1251(c)), bytes[i], `${c}`));
  // The rest the game cannot take, whatever bytes Windows-1251 has for them.
  for (const c of ['\u0000', '\t', '\u007f', '№', '€', 'é', 'ї', '😀'])
    assert.equal(cp1251(c), undefined, c);
});

test('the letters of a Russian layout type what the desktop types for them', () => {
  // The key's place is the letter's on the ЙЦУКЕН keyboard; only the letter given counts.
  const typed = probe('typed', Letters.map((c) => c.codePointAt(0)));
  Letters.forEach((c, i) => {
    assert.equal(String(character({ key: c, code: 'KeyQ' })), typed[i], c);
    assert.deepEqual(keyEvents({ key: c, code: 'KeyQ' }), [keyDown(81), keyPress(Number(typed[i]))], c);
  });
});

test('keys by name, by place and with modifiers', () => {
  const A = 'A'.charCodeAt(0), N = 'N'.charCodeAt(0);
  const cases = [
    // [the key as the browser gives it, its key code, its character, what]
    [{ key: 'Enter', code: 'Enter' }, VK.Enter, undefined, 'Enter'],
    [{ key: 'Enter', code: 'NumpadEnter' }, VK.Enter, undefined, "the keypad's Enter"],
    [{ key: 'Escape', code: 'Escape' }, VK.Escape, undefined, 'Esc'],
    [{ key: 'ArrowLeft', code: 'ArrowLeft' }, VK.Left, undefined, 'left'],
    [{ key: 'ArrowDown', code: 'Numpad2' }, VK.Down, undefined, "the keypad's down, NumLock off"],
    [{ key: ' ', code: 'Space' }, VK.Space, undefined, 'Space'],
    [{ key: '7', code: 'Numpad7' }, '7'.charCodeAt(0), '7'.charCodeAt(0), "the keypad's 7"],
    // A Latin layout: the Latin key of the letter's place, which the game reads as the letter.
    [{ key: 'f', code: 'KeyF' }, 'F'.charCodeAt(0), 'f'.charCodeAt(0), 'f: А'],
    [{ key: 'F', code: 'KeyF', shiftKey: true }, 'F'.charCodeAt(0), 'F'.charCodeAt(0), 'F'],
    [{ key: '[', code: 'BracketLeft' }, 0, '['.charCodeAt(0), '[: Х'],
    [{ key: '{', code: 'BracketLeft', shiftKey: true }, 0, '{'.charCodeAt(0), '{: Х'],
    [{ key: '`', code: 'Backquote' }, 0, '`'.charCodeAt(0), '`: Ё'],
    // Other Latin layouts type by the key's place, as the desktop does.
    [{ key: 'a', code: 'KeyQ' }, 'Q'.charCodeAt(0), 'q'.charCodeAt(0), 'AZERTY'],
    [{ key: 'o', code: 'KeyS' }, 'S'.charCodeAt(0), 's'.charCodeAt(0), 'Dvorak'],
    [{ key: 'ü', code: 'BracketLeft' }, 0, '['.charCodeAt(0), 'German ü'],
    // The game's commands, on any layout; F2 a new game.
    [{ key: 'n', code: 'KeyN', ctrlKey: true }, N, Ctrl.N, 'Ctrl+N'],
    [{ key: 'т', code: 'KeyN', ctrlKey: true }, N, Ctrl.N, 'Ctrl+N on a Russian layout'],
    [{ key: 'l', code: 'KeyL', ctrlKey: true }, 'L'.charCodeAt(0), Ctrl.L, 'Ctrl+L'],
    [{ key: 'S', code: 'KeyS', ctrlKey: true, shiftKey: true }, 'S'.charCodeAt(0), Ctrl.S, 'Ctrl+Shift+S'],
    [{ key: 'F2', code: 'F2' }, 0, Ctrl.N, 'F2'],
    [{ key: 'a', code: 'KeyA', ctrlKey: true }, A, undefined, 'Ctrl+A'],
    [{ key: 'f', code: 'KeyF', altKey: true }, 'F'.charCodeAt(0), undefined, 'Alt+F'],
    [{ key: 'F5', code: 'F5' }, 0, undefined, 'F5'],
    [{ key: 'Dead', code: 'Equal' }, 0, undefined, 'a dead key'],
  ];
  for (const [e, vk, ch, what] of cases) {
    assert.equal(virtualKey(e), vk, `${what}: key code`);
    assert.equal(character(e), ch, `${what}: character`);
  }
});

test('the browser keeps its shortcuts; the game takes its own', () => {
  const cases = [
    [{ key: 'c', code: 'KeyC', ctrlKey: true }, []],
    [{ key: 'r', code: 'KeyR', metaKey: true }, []],
    [{ key: 'ArrowLeft', code: 'ArrowLeft', altKey: true }, [keyDown(VK.Left)]],
    [{ key: 'Enter', code: 'Enter', ctrlKey: true }, [keyDown(VK.Enter)]],
    [{ key: 'Escape', code: 'Escape', metaKey: true }, [keyDown(VK.Escape)]],
    [{ key: 'n', code: 'KeyN', ctrlKey: true }, [keyDown('N'.charCodeAt(0)), keyPress(Ctrl.N)]],
    [{ key: 'F2', code: 'F2' }, [keyDown(0), keyPress(Ctrl.N)]],
    [{ key: 'Shift', code: 'ShiftLeft', shiftKey: true }, [keyDown(VK.Shift)]],
    [{ key: 'Tab', code: 'Tab' }, []],
  ];
  for (const [e, events] of cases) assert.deepEqual(keyEvents(e), events, JSON.stringify(e));
});
