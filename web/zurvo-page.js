// The page around the game: places the picture and the pad on any screen, turns the browser's
// keys and clicks into the game's events, shows its picture on the canvas, plays its beep, keeps
// its saved game and shows when it has ended. The game (zurvo.js, compiled from the same sources
// as the desktop program) runs in a worker that index.html starts (zurvo-worker.js); its
// messages become calls of the functions of `ZurvoPage`. The numbers it shares with the program
// (the picture's size, the packing of events, the key codes) come from the program's own
// definitions (zurvo-constants.js, written by the build).
import { ZurvoConstants } from './zurvo-constants.js';
import { addPart, chooseFactor, pixelAt, placement, resampleArea, sharpScale } from './zurvo-fit.js';
import { keyEvents, mouseDown } from './zurvo-keys.js';
import * as pad from './zurvo-access.js';

const canvas = document.getElementById('screen');
const below = document.getElementById('below');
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

// The canvas's place and size: the largest that fits the window above the lines below it, and
// beside the touch pad, which takes its place first (zurvo-access.js: in `below`, or at the
// right). Until the game's first picture the canvas is left undrawn (its background is the
// picture's navy) and a line of the page over it says that the game is loading. Returns the
// factor (device pixels a picture pixel).
function place() {
  const ratio = window.devicePixelRatio || 1;
  const viewW = document.documentElement.clientWidth || window.innerWidth;
  const viewH = document.documentElement.clientHeight || window.innerHeight;
  const sideW = pad.layout(viewW, viewH, (scale) => chooseFactor(scale, ratio) / ratio);
  below.style.right = sideW + 'px';
  const padAlone = document.body.dataset.pad === 'only' && document.body.dataset.show !== 'picture';
  const p = placement({ width: Width, height: Height, viewW, viewH, ratio, sideW,
                        belowH: below.offsetHeight, padAlone });
  if (canvas.width !== p.w || canvas.height !== p.h) {
    canvas.width = p.w;
    canvas.height = p.h;
  }
  canvas.style.width = p.w / ratio + 'px';
  canvas.style.height = p.h / ratio + 'px';
  canvas.style.left = p.left + 'px';
  canvas.style.top = p.top + 'px';
  below.style.top = p.belowTop + 'px';
  // The loading line over the canvas, its letters 18 picture pixels high.
  loading.style.left = canvas.style.left;
  loading.style.top = canvas.style.top;
  loading.style.width = canvas.style.width;
  loading.style.height = canvas.style.height;
  loading.style.fontSize = Math.round(18 * p.w / Width) / ratio + 'px';
  return p.factor;
}

// The canvas placed and sized, and the picture shown at that size.
function fit() {
  factor = place();
  whole = Number.isInteger(factor);
  // A whole factor draws the picture itself: the enlargement is not needed.
  const k = sharpScale(factor);
  sharp.width = whole ? 1 : Width * k;
  sharp.height = whole ? 1 : Height * k;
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
  for (const part of parts) resample(k, part);
}

// Only the changed part is resampled (a star of a pause is a few pixels, the whole picture a
// million), at the whole picture's scale, so every pixel comes out as a whole resampling gives
// it (zurvo-fit.js).
function resample(k, part) {
  const s = canvas.width / Width;
  const { from: [ex0, ey0, ex1, ey1], clip } = resampleArea(Width, Height, s, part);
  context.save();
  context.beginPath();
  context.rect(...clip);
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
  dirty = addPart(dirty, [x, y, x + w, y + h]);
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
// Placed first here, before the page is first shown (index.html shows it once it is placed):
// nothing moves when the game starts.
document.body.dataset.placed = '';
fit();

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
  // The open help is a dialog: its keys are its own (Esc closes it), none reach the game.
  if (help.open || !gameTakes(e)) return;
  startAudio();
  if (state === 'ended') return;
  // Browser shortcuts stay the browser's, except the game's (zurvo-keys.js).
  const events = keyEvents(e);
  if (events.length === 0) return;
  e.preventDefault();
  for (const packed of events) push(packed);
}

// A press of a mouse button or a finger's touch is a click on the picture's pixel under it,
// at once (no wait for a double tap: the page does not zoom).
function onPointerDown(e) {
  if (e.pointerType !== 'mouse' && !e.isPrimary) return;
  startAudio();
  e.preventDefault();
  canvas.focus();
  const at = pixelAt(Width, Height, canvas.getBoundingClientRect(), e.clientX, e.clientY);
  if (at) push(mouseDown(...at));
}

window.addEventListener('keydown', onKeyDown);
canvas.addEventListener('pointerdown', onPointerDown);
// No scrolling, zooming or the mouse events a browser makes up after a touch.
canvas.addEventListener('touchstart', (e) => e.preventDefault(), { passive: false });
canvas.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });
canvas.addEventListener('contextmenu', (e) => e.preventDefault());
document.getElementById('again').addEventListener('click', () => location.reload());

// --- the help ----------------------------------------------------------------------------
// A modal dialog: while it is open the rest of the page is inert, so no key, click or tap
// reaches the game or the pad. Esc, its close button or a click or tap outside it closes it,
// and the focus goes back where it was.
const help = document.getElementById('help');
const helpOpeners = 'a[href="#help"], #help-opener';
// Where the focus was before the help was opened: the element focused last other than the
// help and what opens it (a click on a link focuses the link first).
let focusBefore = canvas;
document.addEventListener('focusin', (e) => {
  if (!help.contains(e.target) && !e.target.closest(helpOpeners)) focusBefore = e.target;
});
function openHelp() {
  if (help.open) return;
  help.showModal();
  document.getElementById('help-close').focus();
}
help.addEventListener('close', () => {
  const to = focusBefore && focusBefore.isConnected ? focusBefore : canvas;
  to.focus({ preventScroll: true });
});
document.getElementById('help-close').addEventListener('click', () => help.close());
// A click on the backdrop lands on the dialog itself, outside its box.
help.addEventListener('click', (e) => {
  const r = help.getBoundingClientRect();
  if (e.clientX < r.left || e.clientX >= r.right || e.clientY < r.top || e.clientY >= r.bottom)
    help.close();
});
for (const opener of document.querySelectorAll(helpOpeners))
  opener.addEventListener('click', (e) => {
    e.preventDefault();
    openHelp();
  });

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
// apart. Beside it, the game that Esc ended or a new game replaced, which the player may
// bring back.
const folder = new URL('./', location.href).pathname;
const SavedGameKey = 'zurvo-saved-game:' + folder;
const SetAsideKey = 'zurvo-set-aside:' + folder;
// The record this page stored last: the page removes only its own, never another tab's.
let storedHere = '';
// Set while the page goes to bring a game back: nothing the game says is stored any more.
let leaving = false;
const storage = () => {
  try {
    return window.localStorage;
  } catch (err) {
    return null;
  }
};
const stored = (key) => {
  try {
    return storage()?.getItem(key) || '';
  } catch (err) {
    return '';
  }
};
const bringBackLine = document.getElementById('bring-back-line');
const showBringBack = () => { bringBackLine.hidden = !stored(SetAsideKey); };
showBringBack();
// The set-aside game becomes the saved one, and a page opened afresh continues it.
document.getElementById('bring-back').addEventListener('click', () => {
  const record = stored(SetAsideKey);
  if (!record) return showBringBack();
  try {
    leaving = true;
    if (game) game.terminate();
    storage().setItem(SavedGameKey, record);
    storage().removeItem(SetAsideKey);
  } catch (err) {
    // Not stored: the page opened afresh starts a new game, as it would have.
  }
  location.reload();
});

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
    pad.show(json);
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
  // A record that cannot be stored (storage refused or full) must not leave this page's
  // older one to be continued: it is removed, and the page says that the game is not kept.
  keepGame(record) {
    if (leaving) return;
    let kept = false;
    try {
      const s = storage();
      if (record) {
        s.setItem(SavedGameKey, record);
        storedHere = record;
        kept = true;
      } else {
        if (storedHere && s.getItem(SavedGameKey) === storedHere) s.removeItem(SavedGameKey);
        storedHere = '';
        kept = true;
      }
    } catch (err) {
      try {
        if (storedHere && storage().getItem(SavedGameKey) === storedHere)
          storage().removeItem(SavedGameKey);
      } catch (again) {
        // Storage refused whole: there is no older record either.
      }
      storedHere = '';
    }
    document.getElementById('not-kept').hidden = kept;
  },
  setAsideGame(record) {
    if (leaving) return;
    try {
      if (record) storage().setItem(SetAsideKey, record);
      else storage().removeItem(SetAsideKey);
    } catch (err) {
      // Not kept: the game cannot be brought back.
    }
    showBringBack();
  },
};

// --- the game ----------------------------------------------------------------------------
// The game runs in a worker of its own (zurvo-worker.js), started by index.html as early as the page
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
    case 'set-aside':
      ZurvoPage.setAsideGame(m[1]);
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
