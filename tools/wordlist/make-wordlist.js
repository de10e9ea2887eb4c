#!/usr/bin/env node
// Generates data/ZURVOD.TXT, the word list of Zurvo, from the raw sources in
// <shared>/wordsrc/ (russian_nouns.txt and ru_frequency_50k.txt).
//
// Usage (from tools/wordlist):  npm ci && node make-wordlist.js [WORDSRC_DIR] [OUTPUT_FILE]
//   WORDSRC_DIR  defaults to <repo>/../shared/wordsrc
//   OUTPUT_FILE  defaults to <repo>/data/ZURVOD.TXT
//   --report     also prints the list as UTF-8 with scores to stdout (for review)
//
// The output depends only on the two input files, the pinned analyser `az`
// (package-lock.json) and the lists in this file: no locale, no hash order,
// no clock. Every sort has a total order (score, then the word itself).
'use strict';

const fs = require('fs');
const path = require('path');
const Az = require('az');
const lists = require('./lists');

const REPO = path.resolve(__dirname, '..', '..');
const args = process.argv.slice(2).filter((a) => !a.startsWith('--'));
const REPORT = process.argv.includes('--report');
const SRC = path.resolve(args[0] || path.join(REPO, '..', 'shared', 'wordsrc'));
const OUT = path.resolve(args[1] || path.join(REPO, 'data', 'ZURVOD.TXT'));
const DICTS = path.join(path.dirname(require.resolve('az/package.json')), 'dicts');

// ---- Layout of the file: the order the game reads it in ---
const LIMIT2 = 121;       // two-letter words within the first 121 lines
const LIMIT3 = 301;       // three-letter words within the first 301 lines
const HEAD_SHORT = 999;   // 2-, 3- and 4-letter words take exactly lines 1..999
const START_FIRST = 1000; // start words: lines 1000..1999 (five letters)
const COMPUTER5 = 2241;   // the computer reads five-letter words up to line 2241

// ---- Thresholds (tuned by reviewing the head of the list by eye) -----------
// Minimum frequency score for a word to be put where the computer can play
// it (lines 1..2241). Shorter words need more evidence of being common.
// A noun that the analyser reads as a proper name at least this share of the
// time is kept away from the computer.
const MAX_PROPER_SHARE = 0.75;
const MIN_HEAD_SCORE = { 2: 100, 3: 100, 4: 100, 5: 100 };
// Rank given to the reviewed well-known nouns (lists.knownNouns) that the
// frequency list misses or ranks lower.
const KNOWN_SCORE = 150;

// Proper names, abbreviations and similar tags in OpenCorpora.
const PROPER = ['Name', 'Surn', 'Patr', 'Geox', 'Orgn', 'Trad', 'Abbr', 'Init'];
// Tags that keep a word away from the computer's reach (but still in the list
// for lengths >= 5, so that the player may use it).
const RARE_TAGS = ['Arch', 'Dist', 'Erro', 'Slng', 'Infr'];

// ---- Letters ---------------------------------------------------------------
// Lower-case Cyrillic а..я (U+0430..U+044F) -> Windows-1251 0xC0..0xDF; ё -> Е.
function toKey(word) {
  return word.replace(/ё/g, 'е');
}
function isRussianLower(word) {
  return /^[а-яё]+$/.test(word);
}
function toCp1251Upper(key) {
  const out = Buffer.alloc(key.length);
  for (let i = 0; i < key.length; i++) {
    const c = key.charCodeAt(i);
    if (c < 0x430 || c > 0x44f) throw new Error('unexpected letter in ' + key);
    out[i] = 0xc0 + (c - 0x430);
  }
  return out;
}
function upper(key) {
  let s = '';
  for (let i = 0; i < key.length; i++) s += String.fromCharCode(key.charCodeAt(i) - 0x20);
  return s;
}

// ---- Sources ---------------------------------------------------------------
function readLines(file) {
  return fs.readFileSync(file, 'utf8').split(/\r?\n/).filter((l) => l.length > 0);
}

function loadFrequencies() {
  const freq = []; // [form, count] in file order (most frequent first)
  const seen = new Map();
  for (const line of readLines(path.join(SRC, 'ru_frequency_50k.txt'))) {
    const m = /^(\S+) (\d+)$/.exec(line.trim());
    if (!m) continue;
    const form = m[1].toLowerCase();
    if (!isRussianLower(form)) continue;
    const count = Number(m[2]);
    if (seen.has(form)) freq[seen.get(form)][1] += count;
    else { seen.set(form, freq.length); freq.push([form, count]); }
  }
  return freq;
}

// ---- Analysis --------------------------------------------------------------
let probs = null; // p(tag | word) from OpenCorpora, as in pymorphy2

function posClass(tag) {
  const p = tag.POST;
  if (p === 'NOUN') return PROPER.some((g) => tag[g]) ? 'PROPER' : 'NOUN';
  if (['VERB', 'INFN', 'PRTF', 'PRTS', 'GRND'].includes(p)) return 'VERB';
  if (['ADJF', 'ADJS', 'COMP'].includes(p)) return 'ADJ';
  return p || 'OTHER';
}

// The readings of one word form, grouped by (class, lemma), each with its
// share (the shares add up to 1). Common nouns of one lemma (its homonyms
// merged) form one group 'NOUN:<lemma>' with ё written as е.
const analysisCache = new Map();
function readings(form) {
  form = toKey(form); // the analyser's dictionary writes ё as е
  if (analysisCache.has(form)) return analysisCache.get(form);
  const parses = Az.Morph(form, {
    ignoreCase: true, typos: 0, stutter: 0, parsers: ['Dictionary'], normalizeScore: false,
  }).filter((p) => !p.stutterCnt && !p.typosCnt);
  const groups = new Map();
  let probSum = 0;
  for (const p of parses) {
    const cls = posClass(p.tag);
    const lemma = toKey(p.normalize().word);
    const key = cls + ':' + lemma;
    const r = probs.findAll(String(p) + ':' + String(p.tag));
    const prob = r && r[0] ? r[0][1] / 1e6 : 0;
    probSum += prob;
    if (!groups.has(key)) groups.set(key, { key, cls, lemma, prob: 0, tags: [] });
    const g = groups.get(key);
    g.prob += prob;
    g.tags.push(p.tag);
  }
  const list = [...groups.values()];
  for (const g of list) {
    // With likelihoods from the corpus use them (readings the corpus never saw
    // get 0, as in pymorphy2); without, every group is equally likely.
    g.share = probSum > 0 ? g.prob / probSum : 1 / list.length;
  }
  list.sort((a, b) => (b.share - a.share) || (a.key < b.key ? -1 : a.key > b.key ? 1 : 0));
  analysisCache.set(form, list);
  return list;
}

// ---- Main ------------------------------------------------------------------
function main() {
  const block = new Set(lists.blocklist.map(toKey));
  const demote = new Set(lists.notForComputer.map(toKey));
  const known = new Set(lists.knownNouns.map(toKey));
  const keep = new Set(lists.keepHomographs.map(toKey));

  // 1. Frequency of each noun lemma: the counts of all forms that analyse to
  //    it, each count split over the form's readings by their share.
  const nounScore = new Map();
  const freqList = loadFrequencies();
  for (const [form, count] of freqList) {
    for (const g of readings(form)) {
      if (g.cls !== 'NOUN' || g.share <= 0) continue;
      nounScore.set(g.lemma, (nounScore.get(g.lemma) || 0) + count * g.share);
    }
  }

  // 2. Candidates: the nouns of russian_nouns.txt that the analyser reads
  //    mainly as that common noun in the nominative.
  const words = new Map(); // key -> entry
  const dropped = [];
  for (const raw of readLines(path.join(SRC, 'russian_nouns.txt'))) {
    const word = raw.trim().toLowerCase();
    if (!isRussianLower(word)) { dropped.push([word, 'not letters']); continue; }
    const key = toKey(word);
    if (key.length < 2) { dropped.push([word, 'too short']); continue; }
    if (block.has(key)) { dropped.push([word, 'blocklist']); continue; }
    const rs = readings(word);
    let rare = demote.has(key);
    let share = 0;
    let unknown = false;
    if (rs.length === 0) {
      // Unknown to the analyser: a rare word of the noun list. Kept (for the
      // player) where the computer never reads, if it is long enough.
      if (key.length < 5) { dropped.push([word, 'unknown to analyser']); continue; }
      rare = true;
      unknown = true;
    } else {
      const isNomNoun = (t) => t.nomn && (t.sing || t.Pltm || t.Fixd);
      const noun = rs.find((g) => g.key === 'NOUN:' + key);
      if (!noun) {
        // The analyser files the word under another lemma (a feminine under
        // its masculine, and the like): keep it out of the computer's reach.
        const other = rs.find((g) => g.cls === 'NOUN' && g.tags.some(isNomNoun));
        if (!other || other !== rs[0] || key.length < 5) {
          dropped.push([word, 'no noun reading: ' + rs[0].key]);
          continue;
        }
        rare = true;
        share = other.share;
      } else {
        if (!noun.tags.some(isNomNoun)) { dropped.push([word, 'not nominative']); continue; }
        share = noun.share;
        // Mainly something else: another part of speech (or proper names),
        // summed over its readings, is more likely than this noun. Readings
        // as forms of other common nouns (ПОЛЕ as a case of ПОЛ) do not count
        // against it: the reader still sees the noun.
        const other = new Map();
        for (const g of rs) if (g.cls !== 'NOUN' && g.cls !== 'PROPER') other.set(g.cls, (other.get(g.cls) || 0) + g.share);
        let top = null;
        for (const [cls, v] of [...other.entries()].sort()) if (!top || v > top[1]) top = [cls, v];
        if (top && top[1] > share && !keep.has(key)) {
          dropped.push([word, 'mainly ' + top[0] + ' ' + top[1].toFixed(2) + ' (noun ' + share.toFixed(2) + ')']);
          continue;
        }
        if (RARE_TAGS.some((g) => noun.tags.every((t) => t[g]))) rare = true;
        // Read mostly as a name (ВИКТОРИЯ, ДИНА): the source lists it as a
        // common noun, so the player may use it, but the computer does not.
        const proper = rs.filter((g) => g.cls === 'PROPER').reduce((a, g) => a + g.share, 0);
        if (proper >= MAX_PROPER_SHARE && !keep.has(key)) rare = true;
      }
    }
    const entry = words.get(key);
    if (entry) {
      // ё written as е made two nouns one word: it appears once.
      entry.rare = entry.rare && rare;
      entry.share = Math.max(entry.share, share);
      entry.unknown = entry.unknown && unknown;
    } else {
      words.set(key, { key, score: nounScore.get(key) || 0, rare, share, unknown });
    }
  }

  // 3. Order: by length, then most common first, then the word itself.
  const byLen = new Map();
  for (const e of words.values()) {
    const n = e.key.length;
    if (!byLen.has(n)) byLen.set(n, []);
    byLen.get(n).push(e);
  }
  const cmp = (a, b) => (b.score - a.score) || (a.key < b.key ? -1 : a.key > b.key ? 1 : 0);
  for (const arr of byLen.values()) arr.sort(cmp);
  // A word may stand where the computer plays if it is not marked rare and
  // it is common enough, or it is a reviewed well-known noun (ranked as if
  // its frequency were KNOWN_SCORE, ahead of the barely attested words).
  for (const e of words.values()) {
    e.head = !e.rare && (e.score >= MIN_HEAD_SCORE[e.key.length] || known.has(e.key));
    if (e.head && known.has(e.key) && e.score < KNOWN_SCORE) e.score = KNOWN_SCORE;
  }
  for (const k of [...known, ...keep, ...demote]) {
    if (!words.has(k)) process.stderr.write(`note: listed word ${k} is not among the candidates\n`);
  }
  for (const arr of byLen.values()) arr.sort(cmp);
  const fit = (n) => (byLen.get(n) || []).filter((e) => e.head);

  // Lines 1..999: the most common 2-, 3- and 4-letter nouns that fit.
  const two = fit(2).slice(0, LIMIT2);
  const three = fit(3).slice(0, LIMIT3 - two.length);
  const fourCount = HEAD_SHORT - two.length - three.length;
  const four = fit(4).slice(0, fourCount);
  if (four.length !== fourCount) process.stderr.write('WARNING not enough four-letter nouns: ' + four.length + '\n');

  // Five letters: the computer's words first, then the rest.
  const five = byLen.get(5);
  const fiveHead = five.filter((e) => e.head);
  const fiveTail = five.filter((e) => !e.head);
  if (fiveHead.length < COMPUTER5 - START_FIRST + 1) throw new Error('not enough five-letter nouns');

  const out = [...two, ...three, ...four, ...fiveHead, ...fiveTail];
  const lens = [...byLen.keys()].filter((n) => n > 5).sort((a, b) => a - b);
  for (const n of lens) out.push(...byLen.get(n));

  // 4. Write Windows-1251 with CR LF after every line.
  const bufs = [];
  for (const e of out) { bufs.push(toCp1251Upper(e.key)); bufs.push(Buffer.from([0x0d, 0x0a])); }
  fs.mkdirSync(path.dirname(OUT), { recursive: true });
  fs.writeFileSync(OUT, Buffer.concat(bufs));

  // Summary on stderr; full review listing on stdout with --report.
  const count = (from, to) => out.slice(from - 1, to).length;
  const lenCount = new Map();
  for (const e of out) lenCount.set(e.key.length, (lenCount.get(e.key.length) || 0) + 1);
  process.stderr.write(`wrote ${out.length} words to ${OUT}\n`);
  process.stderr.write('by length: ' + [...lenCount.entries()].sort((a, b) => a[0] - b[0]).map(([n, c]) => `${n}:${c}`).join(' ') + '\n');
  process.stderr.write(`lines 1-121: ${count(1, 121)}, 122-301: ${count(122, 301)}, 302-999: ${count(302, 999)}, ` +
    `1000-1999: ${count(1000, 1999)}, 2000-2241: ${count(2000, 2241)}, after 2241: ${out.length - 2241}\n`);
  process.stderr.write(`2 letters: ${two.length}, 3 letters: ${three.length}, 4 letters: ${four.length}, ` +
    `5 letters within 2241: ${fiveHead.length >= 1242 ? 1242 : fiveHead.length}\n`);
  if (REPORT) {
    out.forEach((e, i) => process.stdout.write(`${i + 1}\t${upper(e.key)}\t${e.score.toFixed(1)}\t${e.share.toFixed(2)}\t${e.rare ? 'rare' : ''}\n`));
    const inOut = new Set(out.map((e) => e.key));
    for (const n of [2, 3, 4]) {
      for (const e of byLen.get(n) || []) {
        if (!inOut.has(e.key)) process.stdout.write(`SKIP\t${upper(e.key)}\t${e.score.toFixed(1)}\t${e.share.toFixed(2)}\t${e.rare ? 'rare' : ''}\n`);
      }
    }
    for (const [w, why] of dropped) process.stdout.write(`DROP\t${w}\t${(nounScore.get(toKey(w)) || 0).toFixed(1)}\t${why}\n`);
  }
}

Az.Morph.init(DICTS, (err) => {
  if (err) throw err;
  Az.DAWG.load(path.join(DICTS, 'p_t_given_w.intdawg'), 'int', (err2, dawg) => {
    if (err2) throw err2;
    probs = dawg;
    main();
  });
});
