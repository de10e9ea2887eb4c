// The word list as the game's worker reads it: from the first of its copies that can be read
// to its end, the start's first lines as soon as they have arrived, the rest when the game asks
// for it. Plain functions over streams, with nothing of the worker or the page, so that they
// run (and are tested) anywhere streams do.

// The packed bytes reach the unpacker a slice at a time, each once what came before it has
// been read: the browser hands the whole packed list over in one piece, and unpacking all of
// it at the start held this thread for several milliseconds where the game reads only its
// first lines (about 9 KB packed) before its first picture.
export function inSlices(body, size) {
  const reader = body.getReader();
  let piece = null, at = 0;
  return new ReadableStream({
    async pull(controller) {
      while (!piece || at >= piece.length) {
        const r = await reader.read();
        if (r.done) {
          controller.close();
          return;
        }
        piece = r.value;
        at = 0;
      }
      controller.enqueue(piece.subarray(at, at + size));
      at += size;
    },
    cancel(reason) { return reader.cancel(reason); },
  }, { highWaterMark: 0 });
}

// Reads the word list from the first of `copies` (functions that give a stream of its bytes,
// or null) that can be read to its end. `lines(n)` gives the bytes of the first n lines (or
// more) as soon as they have arrived, null when there is no list; `whole()` gives the whole
// list, null when there is none, and whether it begins with what `lines` gave (it may not
// when the copy that gave them failed later and the next one was read; no list begins with
// anything). The game's start takes its start word from the first lines.
//
// A copy's first chunk is read at once, so that a copy that is no list gives way to the next
// early; after that, only what the program has asked for is read. The rest waits in the
// browser's buffers until the first picture is shown, and unpacking it never holds this
// thread while the program could be starting.
export function readWordList(copies) {
  let chunks = [], size = 0, copyAt = -1, all = null;
  // Line ends counted in the chunks so far, and where the count stands.
  let counted = 0, chunk = 0, at = 0;
  let ended = false;
  let wanted = 0, give = null, given = null, givenFrom = -1;
  let wholeAsked = false, wake = null;
  const joined = () => {
    const bytes = new Uint8Array(size);
    let to = 0;
    for (const c of chunks) {
      bytes.set(c, to);
      to += c.length;
    }
    return bytes;
  };
  const hasLines = (n) => {
    while (counted < n && chunk < chunks.length) {
      const end = chunks[chunk].indexOf(10, at);
      if (end < 0) {
        ++chunk;
        at = 0;
      } else {
        ++counted;
        at = end + 1;
      }
    }
    return counted >= n;
  };
  const offer = () => {
    if (give && (ended || hasLines(wanted))) {
      const g = give;
      give = null;
      given = ended ? all : joined();
      givenFrom = copyAt;
      g(given);
    }
  };
  const asked = () => {
    if (wake) {
      const w = wake;
      wake = null;
      w();
    }
  };
  const begins = (bytes, head) => {
    if (head.length > bytes.length) return false;
    for (let i = 0; i < head.length; ++i) if (bytes[i] !== head[i]) return false;
    return true;
  };
  const whole = (async () => {
      for (let i = 0; i < copies.length; ++i) {
      const stream = await copies[i]().catch(() => null);
      if (!stream) continue;
      chunks = [];
      size = counted = chunk = at = 0;
      copyAt = i;
      try {
        const reader = stream.getReader();
        for (let r = await reader.read(); !r.done; r = await reader.read()) {
          chunks.push(r.value);
          size += r.value.length;
          offer();
          if (!wholeAsked && !give) await new Promise((resolve) => { wake = resolve; });
        }
      } catch (err) {
        continue;  // damaged: the next copy
      }
      ended = true;
      const bytes = all = joined();
      chunks = [];
      offer();
      const beginsAsGiven = givenFrom === i || given === null || begins(bytes, given);
      given = null;
      return { bytes, beginsAsGiven };
    }
    ended = true;
    offer();
    return { bytes: null, beginsAsGiven: true };
  })();
  return {
    lines: (n) => new Promise((resolve) => {
      wanted = n;
      give = resolve;
      offer();
      asked();
    }),
    whole: () => {
      wholeAsked = true;
      asked();
      return whole;
    },
  };
}
