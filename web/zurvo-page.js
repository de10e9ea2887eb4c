// The page around the game: turns the browser's keys and clicks into the game's events, shows
// its picture on the canvas, plays its beep, keeps its saved game and shows when it has ended.
// The game (zurvo.js, compiled from the same sources as the desktop program) runs in a worker
// that index.html starts; its messages become calls of the functions of `ZurvoPage`. The
// numbers it shares with the program (`ZurvoConstants`: the picture's size, the packing of
// events, the key codes) are written by the build from the program's own definitions, in front
// of this script.

(function () {
  'use strict';
  const canvas = document.getElementById('screen');
  // Made at the first picture: until then the canvas is not drawn at all (index.html).
  let context = null;
  const { Width, Height } = ZurvoConstants;

  // --- the picture on any screen -----------------------------------------------------------
  // The game draws its Width×Height picture into `picture`; the visible canvas shows it at the
  // largest size that fits the window, its backing store in device pixels so text stays sharp.
  // A whole factor (CSS scale × devicePixelRatio) is an enlargement pixel for pixel; any other
  // is a whole enlargement above it (`sharp`), resampled down once to the device pixels.
  const picture = document.createElement('canvas');
  picture.width = Width;
  picture.height = Height;
  // It is filled only when the game ends before its first picture: the first picture is a
  // whole one, and its first drawing is what makes the browser allocate the picture's pixels.
  const pictureContext = picture.getContext('2d', { alpha: false, willReadFrequently: true });
  pictureContext.fillStyle = '#000080';
  const sharp = document.createElement('canvas');
  const sharpContext = sharp.getContext('2d', { alpha: false });
  let factor = 1, whole = true;
  let dirty = [];  // the parts of the picture not yet shown, [x0, y0, x1, y1] each

  // Until the game's first picture the page's loading line stands over the undrawn canvas.
  let firstFrame = true;
  const loading = document.getElementById('loading');

  // The canvas placed and sized by the page (index.html), and the picture shown at that size.
  function fit() {
    factor = window.zurvoPlace();
    whole = Number.isInteger(factor);
    if (!whole) {
      const k = Math.ceil(factor);
      sharp.width = Width * k;
      sharp.height = Height * k;
    } else {
      sharp.width = sharp.height = 1;
    }
    dirty = [[0, 0, Width, Height]];
    flush();
    document.body.dataset.factor = String(factor);
    document.body.dataset.ratio = String(window.devicePixelRatio || 1);
    // The window this fit was for: a window's new size shows in innerWidth before the resize
    // event has placed the canvas for it.
    document.body.dataset.view = `${window.innerWidth}x${window.innerHeight}`;
  }

  // Shows the changed parts of the picture on the canvas. Called when the browser may paint: at
  // the game's yields and when it waits for input.
  function flush() {
    if (dirty.length === 0 || firstFrame) return;
    const parts = dirty;
    dirty = [];
    if (!context) context = canvas.getContext('2d', { alpha: false });
    if (whole) {
      context.imageSmoothingEnabled = false;
      for (const [x0, y0, x1, y1] of parts)
        context.drawImage(picture, x0, y0, x1 - x0, y1 - y0, x0 * factor, y0 * factor,
                          (x1 - x0) * factor, (y1 - y0) * factor);
      return;
    }
    // Every part is enlarged before any is resampled: the resampling of one reads the
    // neighbours of its edge, which another part may have changed.
    const k = sharp.width / Width;
    sharpContext.imageSmoothingEnabled = false;
    for (const [x0, y0, x1, y1] of parts)
      sharpContext.drawImage(picture, x0, y0, x1 - x0, y1 - y0, x0 * k, y0 * k, (x1 - x0) * k,
                             (y1 - y0) * k);
    for (const part of parts) resample(k, ...part);
  }

  function resample(k, x0, y0, x1, y1) {
    // Only the changed part is resampled (a star of a pause is a few pixels, the whole picture
    // a million): from a source a little larger than it, so that its edge pixels are resampled
    // from the same neighbours as in a resampling of the whole, clipped to the changed part.
    // The scale is the whole picture's, so every pixel comes out as a whole resampling gives it.
    const s = canvas.width / Width;
    const m = 3;  // picture pixels of neighbours, more than the resampling filter reaches
    const [ex0, ey0] = [Math.max(0, x0 - m), Math.max(0, y0 - m)];
    const [ex1, ey1] = [Math.min(Width, x1 + m), Math.min(Height, y1 + m)];
    context.save();
    context.beginPath();
    const cx0 = Math.floor(x0 * s), cy0 = Math.floor(y0 * s);
    context.rect(cx0, cy0, Math.ceil(x1 * s) - cx0, Math.ceil(y1 * s) - cy0);
    context.clip();
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'high';
    context.drawImage(sharp, ex0 * k, ey0 * k, (ex1 - ex0) * k, (ey1 - ey0) * k, ex0 * s, ey0 * s,
                      (ex1 - ex0) * s, (ey1 - ey0) * s);
    context.restore();
  }

  // Parts changed between two flushes are shown one by one; past a few, as the one part that
  // holds them all.
  function touch(x, y, w, h) {
    dirty.push([x, y, x + w, y + h]);
    if (dirty.length <= 8) return;
    dirty = [dirty.reduce((a, p) => [Math.min(a[0], p[0]), Math.min(a[1], p[1]),
                                     Math.max(a[2], p[2]), Math.max(a[3], p[3])])];
  }

  let resolutionQuery = null;
  function watchResolution() {
    // Page zoom and a move to another screen change the ratio; a query for the current one
    // tells when it stops matching.
    if (resolutionQuery) resolutionQuery.removeEventListener('change', onResolution);
    resolutionQuery = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    resolutionQuery.addEventListener('change', onResolution);
  }
  function onResolution() {
    watchResolution();
    fit();
  }
  window.addEventListener('resize', fit);
  window.addEventListener('orientationchange', fit);
  watchResolution();
  fit();

  // Events packed as the game unpacks them, and the codes of the keys it knows.
  const { Event, VK, Ctrl, KeyNames } = ZurvoConstants;
  const keyDown = (vk) => Event.KeyDown | vk << Event.CodeShift;
  const keyPress = (ch) => Event.KeyPress | ch << Event.CodeShift;
  const mouseDown = (x, y) => Event.MouseDown | x << Event.XShift | y << Event.YShift;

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

  // The keys by the rules the program's front ends share (src/platform/KeyInput.h): the named
  // keys by name (KeyNames, the program's table), letters and digits by their place.
  function virtualKey(e) {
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
  function character(e) {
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

  // Input goes to the game at once, in order; what the game does with input that comes while it
  // is busy (drop it, or keep it for later) is the game's own decision. `sent` counts the
  // events sent, so that the page shows the game as waiting only once it has taken them all.
  let game = null;  // the game's worker, once started
  let state = 'loading';
  let sent = 0;

  let played = false;  // whether the player has given the game any input yet
  let keepOffline = () => {};  // registers the service worker, once (below)

  function push(packed) {
    if (state === 'ended' || !game) return;
    played = true;
    ++sent;
    game.postMessage(['event', packed]);
    if (state === 'waiting') showState('busy');
  }

  // --- sound -------------------------------------------------------------------------------
  // The audio context runs only while a beep sounds: a running context costs the renderer
  // processor time even in silence, so it is suspended again once the last beep has ended.
  // Browsers let a page start it only from a key or click; once started that way, it may be
  // resumed for a beep at any time.
  let audio = null, unlocked = false, nextBeep = 0, idleTimer = 0;
  function startAudio() {
    if (unlocked) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try {
      if (!audio) audio = new Context();
      audio.resume().then(() => {
        unlocked = true;
        suspendWhenSilent();
      }, () => {});
    } catch (err) {
      audio = null;
    }
  }
  function suspendWhenSilent() {
    clearTimeout(idleTimer);
    const left = Math.max(0, nextBeep - audio.currentTime);
    idleTimer = setTimeout(() => { audio.suspend().catch(() => {}); }, left * 1000 + 100);
  }

  // --- input -------------------------------------------------------------------------------
  // The game takes keys while it has the focus: the canvas, the board's grid or nothing in
  // particular. On the page's game buttons Enter and Space press the button and the other keys
  // still reach the game; links, the help and the rest keep their keys.
  function gameTakes(e) {
    const el = document.activeElement;
    if (!el || el === document.body || el === canvas || el.closest('[data-game-keys]'))
      return true;
    return !!el.closest('#pad') && e.key !== 'Enter' && e.key !== ' ' && e.code !== 'Space';
  }

  function onKeyDown(e) {
    if (!gameTakes(e)) return;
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
    push(keyDown(vk));
    if (ch !== undefined) push(keyPress(ch));
  }

  // A press of a mouse button or a finger's touch is a click on the picture's pixel under it,
  // at once (no wait for a double tap: the page does not zoom).
  function onPointerDown(e) {
    if (e.pointerType !== 'mouse' && !e.isPrimary) return;
    startAudio();
    e.preventDefault();
    canvas.focus();
    const r = canvas.getBoundingClientRect();
    const x = Math.floor((e.clientX - r.left) * Width / r.width);
    const y = Math.floor((e.clientY - r.top) * Height / r.height);
    if (x < 0 || y < 0 || x >= Width || y >= Height) return;
    push(mouseDown(x, y));
  }

  window.addEventListener('keydown', onKeyDown);
  canvas.addEventListener('pointerdown', onPointerDown);
  // No scrolling, zooming or the mouse events a browser makes up after a touch.
  canvas.addEventListener('touchstart', (e) => e.preventDefault(), { passive: false });
  canvas.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  document.getElementById('again').addEventListener('click', () => location.reload());

  // The rest of the page (the pad's buttons, the help, the lists for screen readers) is laid
  // out once the game's first picture has been shown, or once the game has ended without one,
  // a part at a time, each in a task after a frame: laying out its texts and buttons, in fonts
  // not used before, takes tens of milliseconds on a slow device, and neither the game's start
  // nor the page's response to the player should wait for all of it at once. Nothing seen
  // moves: the pad's box has its size already, and the other parts are off the page's flow.
  let completed = false;
  // What the player sees, as the page tells it beside the picture (the panel's lines, the pad's
  // board, the lines for screen readers), is shown from the frame after the game's first
  // picture on; until then only the latest view is kept. The first time it is laid out the
  // browser looks up the fonts of the pad and the panel's lines (tens of milliseconds on a
  // phone), which would otherwise lengthen the frame that shows the first picture.
  let viewShown = false, pendingView = null;

  function completePage() {
    if (completed) return;
    completed = true;
    // Every part that waits, the pad's first (it is seen on a touch screen), each group in the
    // page's order.
    const pad = document.getElementById('pad');
    const later = [...document.querySelectorAll('.later')]
      .sort((a, b) => pad.contains(b) - pad.contains(a));
    // The body's data-whole marks the page whole (the tests wait for it).
    const next = () => requestAnimationFrame(() => setTimeout(() => {
      if (!viewShown) {
        viewShown = true;
        if (pendingView !== null) ZurvoPage.view(pendingView);
        pendingView = null;
        next();
        return;
      }
      if (later.length) later.shift().classList.remove('later');
      if (later.length) next();
      else document.body.dataset.whole = '';
    }));
    next();
  }

  // --- what the game calls ---------------------------------------------------------------
  // Marks for measuring: the first picture, and, when window.zurvoTrace is an array, every
  // picture change and state with its time.
  const trace = (...entry) => {
    if (Array.isArray(window.zurvoTrace)) window.zurvoTrace.push([performance.now(), ...entry]);
  };

  function showState(s) {
    flush();
    state = s;
    trace('state', s);
    document.body.dataset.state = s;
    if (s !== 'busy') keepOffline();
    if (s === 'ended') {
      // A program that stopped before its first picture leaves the canvas plain.
      if (firstFrame) pictureContext.fillRect(0, 0, Width, Height);
      firstFrame = false;
      flush();
      loading.hidden = true;
      completePage();
      canvas.classList.add('ended');
      document.getElementById('restart').hidden = false;
      document.getElementById('again').focus();
    }
  }

  // One saved game for each copy of the game: copies in two folders of one host keep theirs
  // apart.
  const SavedGameKey = 'zurvo-saved-game:' + new URL('./', location.href).pathname;

  window.ZurvoPage = {
    // A click on pixel (x, y) of the picture from the page's own targets (zurvo-access.js).
    click(x, y) {
      startAudio();
      push(mouseDown(x, y));
    },
    // What the player sees, as JSON, after a drawing that changed it.
    view(json) {
      if (!viewShown) {
        pendingView = json;
        return;
      }
      if (window.ZurvoAccess) ZurvoAccess.show(json);
    },
    // Part of the picture, RGBA, w×h at (x, y).
    putPixels(rgba, x, y, w, h) {
      const image = new ImageData(rgba, w, h);
      pictureContext.putImageData(image, x, y);
      touch(x, y, w, h);
    },
    // The game's picture as it is now, Width×Height (for tests and measurement).
    picture() {
      return pictureContext.getImageData(0, 0, Width, Height);
    },
    // Shows what changed. While the page is hidden the game waits here until it is shown
    // again, so a hidden tab does not spin through the game's pauses.
    yieldOnce() {
      flush();
      if (!document.hidden) return Promise.resolve();
      trace('parked');
      return new Promise((resolve) => {
        const shown = () => {
          if (document.hidden) return;
          document.removeEventListener('visibilitychange', shown);
          resolve();
        };
        document.addEventListener('visibilitychange', shown);
      });
    },
    // Sleeps for `ms`: what changed is shown first. A hidden page holds the game in
    // yieldOnce() until it is shown again; a sleep whose time passed meanwhile then ends at
    // once.
    async sleep(ms) {
      const until = performance.now() + ms;
      if (document.hidden) await this.yieldOnce();
      else flush();
      const left = until - performance.now();
      if (left >= 1) await new Promise((resolve) => setTimeout(resolve, left));
    },
    beep() {
      if (!unlocked) return;
      if (audio.state !== 'running') audio.resume().catch(() => {});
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
      suspendWhenSilent();
    },
    // The saved game: a text record that the game writes after each of its handlers and
    // checks when it reads it back. Storage that is refused or full leaves the game unsaved.
    savedGame() {
      try {
        return window.localStorage.getItem(SavedGameKey) || '';
      } catch (err) {
        return '';
      }
    },
    keepGame(record) {
      try {
        if (record)
          window.localStorage.setItem(SavedGameKey, record);
        else
          window.localStorage.removeItem(SavedGameKey);
      } catch (err) {
        // Refused or full: the game goes on without a saved copy.
      }
    },
  };

  // --- the game ----------------------------------------------------------------------------
  // The game runs in a worker of its own (zurvo.js), started by index.html as early as the page
  // could, so that its start and its work never hold this page.
  function ended() {
    if (state !== 'ended') showState('ended');
    if (game) game.terminate();
  }

  // One change of the picture: its parts, and the first picture of the game shown at once. The
  // trace has the change with the rectangle that holds its parts.
  function pictureChanged(buffers, parts) {
    let [x0, y0, x1, y1] = [Width, Height, 0, 0];
    buffers.forEach((buffer, i) => {
      const [x, y, w, h] = parts.slice(4 * i, 4 * i + 4);
      ZurvoPage.putPixels(new Uint8ClampedArray(buffer), x, y, w, h);
      [x0, y0] = [Math.min(x0, x), Math.min(y0, y)];
      [x1, y1] = [Math.max(x1, x + w), Math.max(y1, y + h)];
    });
    if (firstFrame) {
      firstFrame = false;
      flush();
      loading.hidden = true;
      performance.mark('zurvo-first-frame');
      completePage();
    }
    trace('pixels', x0, y0, x1 - x0, y1 - y0);
  }

  // What the game's worker asks of the page.
  function onGameMessage(e) {
    const m = e.data;
    switch (m[0]) {
      case 'pixels':
        pictureChanged(m[1], m[2]);
        break;
      case 'yield':
        ZurvoPage.yieldOnce().then(() => game.postMessage(['go']));
        break;
      case 'sleep':
        ZurvoPage.sleep(m[1]).then(() => game.postMessage(['go']));
        break;
      case 'wait':
        flush();
        break;
      case 'state':
        if (state === 'ended') break;
        ZurvoPage.programMemory = m[3];  // bytes, for measurement
        // The program has ended: its worker has nothing more to do. An event sent meanwhile
        // keeps the game busy until the game has taken it.
        if (m[1] === 'ended') ended();
        else showState(m[1] === 'waiting' && m[2] < sent ? 'busy' : m[1]);
        break;
      case 'view':
        ZurvoPage.view(m[1]);
        break;
      case 'beep':
        ZurvoPage.beep();
        break;
      case 'saved?':
        game.postMessage(['saved', ZurvoPage.savedGame()]);
        break;
      case 'keep':
        ZurvoPage.keepGame(m[1]);
        break;
      case 'held':
        trace('held');
        break;
      case 'print':
        console.log(m[1]);
        break;
      case 'printErr':
        console.error(m[1]);
        break;
      case 'abort':
        ended();
        break;
      default:
        break;
    }
  }

  // --- offline -----------------------------------------------------------------------------
  // The service worker keeps the site for offline play and installation. A new version of the
  // site, once fully cached, takes over at once if the game here has not been touched yet (the
  // page then loads afresh, all of it from the new version); otherwise at the next visit. It
  // is registered once the game has started (it waits for the player, or has ended): its first
  // install reads and keeps every file of the site, work that would otherwise stand beside the
  // game's start.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    const hadController = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (hadController && !played) location.reload();
    });
    keepOffline = () => {
      keepOffline = () => {};
      navigator.serviceWorker.register('sw.js').then((registration) => {
        const offer = () => {
          if (registration.waiting && hadController && !played)
            registration.waiting.postMessage('take-over');
        };
        offer();
        registration.addEventListener('updatefound', () => {
          const worker = registration.installing;
          if (worker) worker.addEventListener('statechange', offer);
        });
      }).catch((err) => console.log('zurvo: no offline copy: ' + err));
    };
  }

  // What the worker has said so far, then the rest as it comes.
  game = window.zurvoGame.worker;
  window.zurvoGame.deliver = onGameMessage;
  window.zurvoGame.early.splice(0).forEach(onGameMessage);
  // A page opened hidden holds the game's start until it is shown.
  const shown = () => {
    if (document.hidden || !game) return;
    document.removeEventListener('visibilitychange', shown);
    game.postMessage(['shown']);
  };
  document.addEventListener('visibilitychange', shown);
  shown();
  canvas.focus();
})();
