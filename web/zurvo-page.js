// The page around the game: loads the word list, turns the browser's keys and clicks into the
// game's events, shows its picture on the canvas, plays its beep and shows when it has ended.
// The game (zurvo.js, compiled from the same sources as the desktop program) calls the
// functions of `ZurvoPage`.
'use strict';

(function () {
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const Width = 440, Height = 550;

  // Event kinds as the game unpacks them (Browser.cpp).
  const KeyDown = 1, KeyPress = 2, MouseDown = 3;
  const VK = { Enter: 13, Escape: 27, Space: 32, Left: 37, Up: 38, Right: 39, Down: 40,
               Shift: 16, Control: 17, Alt: 18 };
  const Ctrl = { N: 14, L: 12, S: 19 };

  // The characters of the keys that carry the Russian letters on a Latin keyboard, by the key's
  // place (KeyboardEvent.code), unshifted and shifted: the game finds the letters among them.
  const LatinByPlace = {
    BracketLeft: ['[', '{'], BracketRight: [']', '}'], Semicolon: [';', ':'],
    Quote: ["'", '"'], Comma: [',', '<'], Period: ['.', '>'], Backquote: ['`', '~'],
  };

  // The Windows-1251 byte of a character the game can take, or undefined.
  function cp1251(ch) {
    const c = ch.codePointAt(0);
    if (c >= 0x20 && c < 0x7F) return c;
    if (c >= 0x410 && c <= 0x44F) return c - 0x410 + 0xC0;
    if (c === 0x401) return 0xA8;  // Ё
    if (c === 0x451) return 0xB8;  // ё
    return undefined;
  }

  function virtualKey(e) {
    // e.key names the keypad's arrows too when NumLock is off.
    switch (e.key) {
      case 'Enter': return VK.Enter;
      case 'Escape': return VK.Escape;
      case 'ArrowLeft': return VK.Left;
      case 'ArrowUp': return VK.Up;
      case 'ArrowRight': return VK.Right;
      case 'ArrowDown': return VK.Down;
      case 'Shift': return VK.Shift;
      case 'Control': return VK.Control;
      case 'Alt': return VK.Alt;
      default: break;
    }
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
  function character(e) {
    if (e.key === 'F2') return Ctrl.N;
    if (e.altKey || e.metaKey) return undefined;
    if (e.ctrlKey) {
      let letter = /^[a-z]$/i.test(e.key) ? e.key.toUpperCase() : undefined;
      const m = /^Key([A-Z])$/.exec(e.code);
      if (!letter && m) letter = m[1];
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

  // Input waits in `queue` until the game takes it; while the game is busy it is dropped,
  // except from the moment the game asks to keep it (keepInput) until its handler is done:
  // that input goes to `kept`, which the game takes first, in order.
  const queue = [], kept = [];
  let keeping = false;
  let waiter = null;
  let state = 'loading';

  function push(packed) {
    if (state === 'ended') return;
    if (waiter) {
      const w = waiter;
      waiter = null;
      w(packed);
    } else {
      (keeping ? kept : queue).push(packed);
    }
  }

  // --- sound -------------------------------------------------------------------------------
  let audio = null, nextBeep = 0;
  function startAudio() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try {
      if (!audio) audio = new Context();
      if (audio.state === 'suspended') audio.resume();
    } catch (err) {
      audio = null;
    }
  }

  // --- input -------------------------------------------------------------------------------
  function onKeyDown(e) {
    startAudio();
    if (state === 'ended') return;
    const vk = virtualKey(e);
    const ch = character(e);
    // Browser shortcuts stay the browser's, except the game's Ctrl+N, Ctrl+L and Ctrl+S.
    const shortcut = (e.ctrlKey || e.altKey || e.metaKey) && ch === undefined;
    if (vk === 0 && ch === undefined) return;
    if (shortcut && vk !== VK.Enter && vk !== VK.Escape && !(vk >= VK.Left && vk <= VK.Down))
      return;
    e.preventDefault();
    push(KeyDown | vk << 4);
    if (ch !== undefined) push(KeyPress | ch << 4);
  }

  function onMouseDown(e) {
    startAudio();
    e.preventDefault();
    canvas.focus();
    const r = canvas.getBoundingClientRect();
    const x = Math.floor((e.clientX - r.left) * Width / r.width);
    const y = Math.floor((e.clientY - r.top) * Height / r.height);
    if (x < 0 || y < 0 || x >= Width || y >= Height) return;
    push(MouseDown | x << 4 | y << 15);
  }

  window.addEventListener('keydown', onKeyDown);
  canvas.addEventListener('mousedown', onMouseDown);
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  document.getElementById('again').addEventListener('click', () => location.reload());

  // --- what the game calls -----------------------------------------------------------------
  const channel = new MessageChannel();
  let resumeAfterYield = null;
  channel.port1.onmessage = () => {
    const r = resumeAfterYield;
    resumeAfterYield = null;
    if (r) r();
  };

  // Marks for measuring: the first picture, and, when window.zurvoTrace is an array, every
  // picture change and state with its time.
  let firstFrame = true;
  const trace = (...entry) => {
    if (Array.isArray(window.zurvoTrace)) window.zurvoTrace.push([performance.now(), ...entry]);
  };

  window.ZurvoPage = {
    putPixels(rgba, x, y, w, h) {
      const image = new ImageData(new Uint8ClampedArray(rgba), w, h);
      context.putImageData(image, x, y);
      if (firstFrame) {
        firstFrame = false;
        performance.mark('zurvo-first-frame');
      }
      trace('pixels', x, y, w, h);
    },
    yieldOnce() {
      return new Promise((resolve) => {
        resumeAfterYield = resolve;
        channel.port2.postMessage(0);
      });
    },
    dropQueuedInput() { queue.length = 0; },
    keepInput() {
      queue.length = 0;
      keeping = true;
    },
    handlerDone() { keeping = false; },
    nextEvent() {
      if (kept.length > 0) return Promise.resolve(kept.shift());
      if (queue.length > 0) return Promise.resolve(queue.shift());
      return new Promise((resolve) => { waiter = resolve; });
    },
    beep() {
      if (!audio || audio.state !== 'running') return;
      const t0 = Math.max(audio.currentTime, nextBeep);
      const tone = audio.createOscillator();
      const gain = audio.createGain();
      tone.frequency.value = 880;
      gain.gain.setValueAtTime(0, t0);
      gain.gain.linearRampToValueAtTime(0.3, t0 + 0.005);
      gain.gain.setValueAtTime(0.3, t0 + 0.115);
      gain.gain.linearRampToValueAtTime(0, t0 + 0.12);
      tone.connect(gain).connect(audio.destination);
      tone.start(t0);
      tone.stop(t0 + 0.12);
      nextBeep = t0 + 0.18;  // a short silence keeps beeps in a row apart
    },
    setState(s) {
      state = s;
      trace('state', s);
      document.body.dataset.state = s;
      if (s === 'ended') {
        queue.length = 0;
        kept.length = 0;
        canvas.classList.add('ended');
        document.getElementById('restart').hidden = false;
        document.getElementById('again').focus();
      }
    },
  };

  // --- loading -----------------------------------------------------------------------------
  // The word list lies beside the page; the game reads it from its current folder. A missing
  // list is left missing: the game says so in its message panel.
  const wordList = fetch('ZURVOD.TXT')
    .then((r) => (r.ok ? r.arrayBuffer() : null))
    .catch(() => null);

  window.Module = {
    canvas,
    preRun: [() => {
      Module.addRunDependency('ZURVOD.TXT');
      wordList.then((bytes) => {
        if (bytes) Module.FS.writeFile('/ZURVOD.TXT', new Uint8Array(bytes));
        Module.removeRunDependency('ZURVOD.TXT');
      });
    }],
    // A program that stops on a fault leaves the page like an ended game, with the offer to
    // start again, never a page that takes no key.
    onAbort: () => window.ZurvoPage.setState('ended'),
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
  };
  canvas.focus();
})();
