// The game's side of the page, in the game's own worker: a module (zurvo-worker.js) that the
// page starts as early as it can. The program (zurvo.js, the module the build makes of the game)
// runs here, in a dedicated worker, so that its start (compiling and instantiating the program,
// reading and checking the word list, drawing the first picture) and all its work later never
// hold the page's thread, where the browser paints and takes the player's input. The program
// calls the functions of `ZurvoPage` here as it would call the page's; each becomes a message to
// the page (zurvo-page.js), which shows the picture, plays the beep, keeps the saved game and
// answers the waits.
//
// The worker fetches the program's bytes and the word list itself, at once, before it imports
// the program and the word list's reader (zurvo-word-list.js): their data never passes the
// page's thread, and the program is compiled while it arrives. The program starts on the list's
// first lines and waits for the rest once its first picture is shown.
//
// The page names the worker's script `zurvo-worker.js?hidden` when it is hidden as it starts
// the worker: the start then waits for it to be shown, without waiting for a first message,
// which the browser hands over only once the page's own start leaves its thread free.
// Page → worker: ['shown'] the hidden page is shown; ['event', n] a key or click packed into
// one number; ['go'] a yield or sleep is over;
// ['saved', text] the saved game's record.
// Worker → page: ['pixels', buffers, parts] the parts of one change of the picture, RGBA each,
// at [x, y, w, h, x, y, w, h …]; ['yield'], ['sleep', ms], ['wait'],
// ['state', s, taken, memory], ['view', json], ['beep'], ['saved?'], ['keep', record],
// ['set-aside', record], ['held'],
// ['print', text], ['printErr', text], ['abort'].
const send = (message, transfer) => self.postMessage(message, transfer || []);

// Packed bytes given to the unpacker at a time (see inSlices).
const PackedSlice = 16384;
const program = fetch('zurvo.wasm').then((r) => {
  if (!r.ok) throw new Error(`zurvo.wasm: ${r.status} ${r.statusText}`);
  return r;
});
// The word list comes packed (ZURVOD.TXT.gz, two fifths of its size) and is unpacked here:
// what the browser unpacks on its way still passes from its network process to this thread
// at full size. A browser that cannot unpack, and a packed copy that is missing, damaged or
// sent already unpacked, take the plain list. A missing list stays missing: the game says so
// in its message panel.
const reader = import('./zurvo-word-list.js');
const packedList = typeof DecompressionStream === 'function'
  ? Promise.all([reader, fetch('ZURVOD.TXT.gz')]).then(([{ inSlices }, r]) => (r.ok && r.body
    // Unpacked as it is read; bytes that are no gzip stream fail at their first slice.
    ? inSlices(r.body, PackedSlice).pipeThrough(new DecompressionStream('gzip')) : null))
  : Promise.resolve(null);
const plainList = () => fetch('ZURVOD.TXT').then((r) => (r.ok && r.body ? r.body : null));
const wordList = reader.then(({ readWordList }) => readWordList([() => packedList, plainList]));

// How much of the list its file holds for the program: the start's lines, then all of it.
let startLength = -1, listWhole = false;
const ListFile = '/ZURVOD.TXT';

// Input in the order it came; `taken` counts what the program has taken, so that the page
// shows the game as waiting only once the program has seen every event sent to it.
const queue = [];
let waiter = null;
let taken = 0;
const take = () => {
  ++taken;
  return queue.shift();
};
// The parts of the change of the picture being put together.
let pixels = [], parts = [];
// The one answer the program waits for at a time (a yield, a sleep, the saved game).
let answer = null;
const ask = (message) => new Promise((resolve) => {
  answer = resolve;
  send(message);
});

// Whether the page is hidden (as its script's address, then its messages, said), and whether
// the start waits for it.
let hidden = /[?&]hidden(&|$)/.test(self.location.search), held = false;

self.onmessage = (e) => {
  const [kind, data] = e.data;
  switch (kind) {
    case 'shown':
      hidden = false;
      if (held) {
        held = false;
        Module.removeRunDependency('shown');
      }
      break;
    case 'event':
      queue.push(data);
      if (waiter) {
        const w = waiter;
        waiter = null;
        w(take());
      }
      break;
    case 'go':
    case 'saved': {
      const a = answer;
      answer = null;
      if (a) a(data);
      break;
    }
    default:
      break;
  }
};

self.ZurvoPage = {
  putPixels(rgba, x, y, w, h) {
    pixels.push(rgba.slice().buffer);
    parts.push(x, y, w, h);
  },
  pictureChanged() {
    send(['pixels', pixels, parts], pixels);
    pixels = [];
    parts = [];
  },
  // The page shows what changed and has its turn; a hidden page answers once it is shown.
  yieldOnce() { return ask(['yield']); },
  sleep(ms) { return ask(['sleep', ms]); },
  takeEvent() { return queue.length > 0 ? take() : 0; },
  nextEvent() {
    if (queue.length > 0) return Promise.resolve(take());
    send(['wait']);
    return new Promise((resolve) => { waiter = resolve; });
  },
  beep() { send(['beep']); },
  view(json) { send(['view', json]); },
  // With the events taken so far, and the program's memory (for measurement).
  setState(s) { send(['state', s, taken, Module.HEAP8.length]); },
  savedGame() { return ask(['saved?']); },
  // The word list's file holds its first `lines` lines (or more) once this resolves.
  async wordListLines(lines) {
    const bytes = await (await wordList).lines(lines);
    if (bytes) {
      // The file takes the bytes as they are, without a copy.
      Module.FS.writeFile(ListFile, bytes, { canOwn: true });
      startLength = bytes.length;
    }
  },
  // The file holds the whole list once this resolves. One that cannot be had whole leaves
  // no file; one that does not begin with the lines the start was given (a packed copy that
  // was damaged after them, a list changed meanwhile) stops the game: its start word may
  // not be on the list.
  async wholeWordList() {
    if (listWhole) return;
    const { bytes, beginsAsGiven } = await (await wordList).whole();
    listWhole = true;
    if (!beginsAsGiven) {
      send(['printErr', 'zurvo: the word list changed while the game started; start again']);
      send(['abort']);
      await new Promise(() => {});
    }
    // The same length as the start's lines: they were the whole list already.
    if (bytes && bytes.length !== startLength) {
      Module.FS.writeFile(ListFile, bytes, { canOwn: true });
    } else if (!bytes && startLength >= 0) {
      Module.FS.unlink(ListFile);
    }
  },
  keepGame(record) { send(['keep', record]); },
  setAsideGame(record) { send(['set-aside', record]); },
};

// The program's settings, and then the program itself (its run-time puts its own functions in
// here too: FS, HEAP8, the run dependencies).
const Module = {};
Module.print = (text) => send(['print', text]);
Module.printErr = (text) => send(['printErr', text]);
// A program that stops on a fault, or cannot be loaded, leaves the page like an ended game,
// told once.
let aborted = false;
Module.onAbort = () => {
  aborted = true;
  send(['abort']);
};
const cannotLoad = (err) => {
  if (aborted) return;
  send(['printErr', 'zurvo: cannot load the program: ' + err]);
  Module.onAbort();
};
// Compiled as it arrives where the server names it a program (static hosts do); else once
// it has arrived.
Module.instantiateWasm = (imports, done) => {
  program.then((r) => {
    const type = r.headers.get('Content-Type') || '';
    return WebAssembly.instantiateStreaming && /^application\/wasm\b/i.test(type)
      ? WebAssembly.instantiateStreaming(r, imports)
      : r.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
  })
    .then((result) => done(result.instance, result.module))
    .catch(cannotLoad);
  return {};
};
Module.preRun = [() => {
  // A page opened in a hidden tab starts the game once it is shown: the first paint
  // measures the pauses against the clock, which a parked game cannot do.
  if (hidden) {
    held = true;
    Module.addRunDependency('shown');
    send(['held']);
  }
}];

// The program, once it and the word list's reader have come. One that cannot be had (missing,
// or no script) leaves the page like a fault.
Promise.all([import('./zurvo.js'), reader])
  .then(([{ default: createZurvo }]) => createZurvo(Module))
  .catch(cannotLoad);
