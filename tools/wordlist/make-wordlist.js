#!/usr/bin/env node
// Generates data/ZURVOD.TXT, the word list of Zurvo, from the raw sources in
// <shared>/wordsrc/ (russian_nouns.txt, ru_wordfreq_small.tsv and
// ru_frequency_50k.txt) and the OpenCorpora dictionary of the analyser `az`.
//
// Usage (from tools/wordlist):  npm ci && node make-wordlist.js [WORDSRC_DIR] [OUTPUT_FILE]
//   WORDSRC_DIR  defaults to <repo>/../shared/wordsrc
//   OUTPUT_FILE  defaults to <repo>/data/ZURVOD.TXT
//   --report     also prints the list as UTF-8 with scores, every left-out word
//                with its class and every word of the coverage review with its
//                reason, to stdout (for review)
//
// The output depends only on the input files, the pinned packages `az`,
// `dictionary-ru` and `russian-bad-words` (package-lock.json),
// blocked-roots.txt and the lists in lists.js: no locale, no hash-map order,
// no clock. Every sort has a total order (score, then a fixed hash of the
// word, then the word itself), and sums are taken in a fixed order.
'use strict';

const fs = require('fs');
const path = require('path');
const Az = require('az');
const badWords = require('russian-bad-words');
const lists = require('./lists');

const REPO = path.resolve(__dirname, '..', '..');
const args = process.argv.slice(2).filter((a) => !a.startsWith('--'));
const REPORT = process.argv.includes('--report');
const SRC = path.resolve(args[0] || path.join(REPO, '..', 'shared', 'wordsrc'));
const OUT = path.resolve(args[1] || path.join(REPO, 'data', 'ZURVOD.TXT'));
const DICTS = path.join(path.dirname(require.resolve('az/package.json')), 'dicts');
const ROOTS_FILE = path.join(__dirname, 'blocked-roots.txt');
// The Hunspell Russian dictionary (npm package dictionary-ru): its stems tell
// a common noun (written in small letters) from a name (with a capital).
const SPELLING_DIC = path.join(__dirname, 'node_modules', 'dictionary-ru', 'index.dic');

// ---- Layout of the file: the order the game reads it in ---
// The line contract comes from the C++ header the game's search and word list check use
// (src/game/WordListLayout.h, read by layout.js): the computer reads two-letter words within
// the first 121 lines, three-letter words within 301, four-letter words within 1001 (but they
// end by line 999, since line 1000 is a start word), five-letter words within 2241; the start
// words stand on lines 1000..1999.
const { layout: LAYOUT } = require('./layout').readLayout();
const LIMIT2 = LAYOUT.lastLine[2];
const LIMIT3 = LAYOUT.lastLine[3];
const SHORT_LAST = LAYOUT.shortLast;
const START_FIRST = LAYOUT.startFirst;
const START_COUNT = LAYOUT.startCount;
const COMPUTER5 = LAYOUT.lastLine[5];

// ---- Thresholds (tuned by reading the head of the list) -------------------
// Scores are pooled frequencies per million words of running text, summed
// over all forms of a noun. A word may stand where the computer plays it
// (lines 1..2241) only with at least this score; shorter words need more
// evidence, as their forms collide more often with other words.
const MIN_HEAD_SCORE = { 2: 2, 3: 0.4, 4: 1, 5: 0.2 };
// Reviewed known nouns (lists.knownNouns) that the frequency lists miss or
// rank lower count as if they had at least this score: ahead of the barely
// attested words, their ties broken by a hash of the word (no alphabetical run).
const KNOWN_SCORE = { 2: 2, 3: 1, 4: 2, 5: 0.3 };
// A noun that only the dictionary gives (not the noun list) comes in if its
// forms are attested at least this often.
const MIN_DICTIONARY_SCORE = 0.3;
// A noun that the analyser reads as a proper name at least this share of the
// time is kept away from the computer.
const MAX_PROPER_SHARE = 0.75;
// A child's vocabulary (lists.childNouns) ranks as if its score were at least
// this: before the rarer words of its length, within the computer's lines.
const CHILD_SCORE = { 2: 5, 3: 5, 4: 5, 5: 1 };
// Plain five-letter nouns (lists.plainNouns) rank as if their score were at least this: after
// most start words, and they always stand within the computer's lines.
const PLAIN_SCORE = 0.5;
// The coverage review: every noun of the frequency lists with at least this
// score, and every word form the analyser does not know with at least this
// frequency, is in the file or on a reviewed list with its reason.
const COVER_NOUN_SCORE = 0.5;
const COVER_UNKNOWN_FREQ = 2;

// Proper names and abbreviations in OpenCorpora's tags.
const NAME_TAGS = ['Name', 'Surn', 'Patr', 'Geox', 'Orgn', 'Trad'];
const ABBR_TAGS = ['Abbr', 'Init'];
// Tags that keep a word away from the computer's reach (still in the list
// for lengths >= 5, so that the player may use it).
const RARE_TAGS = ['Arch', 'Dist', 'Erro', 'Slng', 'Infr'];
// Endings of adjectives and participles (nouns made of them are read as such).
const ADJ_ENDING = /(ый|ая|яя|ое|ее|ые|[ую]ющий|[ая]щий|вший|ский|цкий|еньки[йе]|оньки[йе])$/;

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
const byKey = (a, b) => (a < b ? -1 : a > b ? 1 : 0);

// ---- Sources ---------------------------------------------------------------
function readLines(file) {
  return fs.readFileSync(file, 'utf8').split(/\r?\n/).filter((l) => l.length > 0);
}

// Pooled frequency per million words of each word form (ё written as е): the
// mean of the wordfreq frequency and the subtitle frequency, a form missing
// from one list counting 0 there. Returned sorted by form.
function loadFrequencies() {
  const wf = new Map();
  for (const line of readLines(path.join(SRC, 'ru_wordfreq_small.tsv'))) {
    if (line.startsWith('#')) continue;
    const m = /^(\S+)\t([0-9.eE+-]+)$/.exec(line);
    if (!m) continue;
    const form = toKey(m[1].toLowerCase());
    if (!isRussianLower(form)) continue;
    wf.set(form, (wf.get(form) || 0) + Number(m[2]) * 1e6);
  }
  const sub = new Map();
  let total = 0;
  for (const line of readLines(path.join(SRC, 'ru_frequency_50k.txt'))) {
    const m = /^(\S+) (\d+)$/.exec(line.trim());
    if (!m) continue;
    const count = Number(m[2]);
    total += count;
    const form = toKey(m[1].toLowerCase());
    if (!isRussianLower(form)) continue;
    sub.set(form, (sub.get(form) || 0) + count);
  }
  const forms = [...new Set([...wf.keys(), ...sub.keys()])].sort(byKey);
  return forms.map((f) => [f, ((wf.get(f) || 0) + ((sub.get(f) || 0) / total) * 1e6) / 2]);
}

// Blocked roots (capitals, UTF-8): a word that contains one is never in the
// file, unless it is listed as a reviewed exception ("!WORD").
function loadRoots() {
  const roots = [];
  const exceptions = new Set();
  for (const raw of readLines(ROOTS_FILE)) {
    const line = raw.replace(/#.*/, '').trim();
    if (!line) continue;
    const lower = toKey(line.toLowerCase());
    if (lower.startsWith('!')) exceptions.add(lower.slice(1));
    else roots.push(lower);
  }
  return { roots, exceptions };
}

// The stems of the spelling dictionary: those written in small letters, and
// those written with a capital (names), both with ё written as е.
function loadSpelling() {
  const common = new Set();
  const names = new Set();
  for (const line of readLines(SPELLING_DIC)) {
    const stem = line.split('/')[0].trim();
    const lower = toKey(stem.toLowerCase());
    if (!isRussianLower(lower)) continue;
    (stem === stem.toLowerCase() ? common : names).add(lower);
  }
  return { common, names };
}

// ---- Analysis --------------------------------------------------------------
let probs = null; // p(tag | word) from OpenCorpora, as in pymorphy2
let wordsDawg = null; // the analyser's dictionary of word forms

// Every word form of two to four letters in the analyser's dictionary, sorted.
function shortDictionaryForms() {
  const letters = 'абвгдежзийклмнопрстуфхцчшщъыьэюя';
  const out = [];
  const walk = (prefix, index) => {
    // A key of the dictionary is the form, a separator byte 1, then its paradigm numbers.
    if (prefix.length >= 2 && wordsDawg.followByte(1, index) >= 0) out.push(prefix);
    if (prefix.length === 4) return;
    for (const c of letters) {
      const next = wordsDawg.followString(c, index);
      if (next >= 0) walk(prefix + c, next);
    }
  };
  walk('', 0);
  return out.sort(byKey);
}

function posClass(tag) {
  const p = tag.POST;
  if (p === 'NOUN') {
    if (ABBR_TAGS.some((g) => tag[g])) return 'ABBR';
    return NAME_TAGS.some((g) => tag[g]) ? 'NAME' : 'NOUN';
  }
  if (['VERB', 'INFN', 'PRTF', 'PRTS', 'GRND'].includes(p)) return 'VERB';
  if (['ADJF', 'ADJS', 'COMP'].includes(p)) return 'ADJ';
  return p || 'OTHER';
}

// The nominative of a noun reading: the first nominative form of its
// paradigm with the same fixed grammemes (the part of the tag before the
// blank), singular before plural. The analyser's own normal form is the
// paradigm's first form, which for some nouns is an abbreviation sharing the
// paradigm (МЕСЯЦ under МЕС): its forms would then never reach the noun.
function nominative(p) {
  const fixed = String(p.tag).split(' ')[0];
  let plural = null;
  for (let i = 0; i < p.formCnt; i++) {
    const f = p.inflect(i);
    if (!f || !f.tag.nomn || String(f.tag).split(' ')[0] !== fixed) continue;
    if (f.tag.sing || f.tag.Fixd) return f.word;
    if (!plural) plural = f.word;
  }
  return plural || p.normalize().word;
}

// The readings of one word form, grouped by (class, lemma), each with its
// share (the shares add up to 1). Nouns of one lemma (its homonyms merged)
// form one group 'NOUN:<lemma>' with ё written as е.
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
    const lemma = toKey(p.tag.POST === 'NOUN' ? nominative(p) : p.normalize().word);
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
  list.sort((a, b) => (b.share - a.share) || byKey(a.key, b.key));
  analysisCache.set(form, list);
  return list;
}

const isNomSing = (t) => t.nomn && (t.sing || t.Fixd);
const isNomPltm = (t) => t.nomn && t.Pltm;

// ---- Main ------------------------------------------------------------------
function main() {
  const block = new Set(lists.blocklist.map(toKey));
  const notNouns = new Set(lists.notNouns.map(toKey));
  const names = new Set(lists.names.map(toKey));
  const diminutivePlurals = new Set(lists.diminutivePlurals.map(toKey));
  const variants = new Set(lists.variantSpellings.map(toKey));
  const unwelcome = new Set(lists.notFromComputer.map(toKey));
  const demote = new Set([...lists.notForComputer, ...lists.notFromComputer, ...lists.playerNouns].map(toKey));
  const noStart = new Set(lists.notForStart.map(toKey));
  const playerOnly = new Set(lists.playerNouns.map(toKey));
  const added = new Set([...lists.addedNouns, ...lists.playerNouns].map(toKey));
  const child = new Set(lists.childNouns.map(toKey));
  const plain = new Set(lists.plainNouns.map(toKey));
  // Known nouns: the reviewed known nouns, the nouns added by review and a
  // child's vocabulary, whatever the frequency lists say of them.
  const known = new Set([...lists.knownNouns, ...lists.addedNouns, ...lists.childNouns, ...lists.plainNouns].map(toKey));
  const reviewedOut = new Map();
  for (const [reason, list] of Object.entries(lists.coverageReview)) {
    for (const w of list) {
      const k = toKey(w);
      if (reviewedOut.has(k)) throw new Error(`coverage-review.txt lists ${upper(k)} twice`);
      reviewedOut.set(k, reason);
    }
  }
  const keep = new Set(lists.keepHomographs.map(toKey));
  const ownPlurals = new Set(lists.pluralsOfTheirOwn.map(toKey));
  const pluralForms = new Set(lists.pluralForms.map(toKey));
  const { roots, exceptions } = loadRoots();
  const spelling = loadSpelling();

  const hasRoot = (key, r) => (r.startsWith('^') ? key.startsWith(r.slice(1)) : key.includes(r));
  const blockedRoot = (key) => !exceptions.has(key) && roots.find((r) => hasRoot(key, r));
  // Every form of the maintained list of obscene words is out; the roots must
  // cover its nouns, so that their families are out too.
  const badForms = new Set();
  for (const entry of badWords.words) {
    for (const [k, v] of Object.entries(entry)) {
      if (k === 'type' || typeof v !== 'string') continue;
      const form = toKey(v.toLowerCase());
      badForms.add(form);
      if (k === 'nominativeSingular' && !blockedRoot(form)) throw new Error(`blocked-roots.txt misses a root of "${form}"`);
    }
  }

  // 1. Frequency of each noun lemma: the pooled frequencies of all forms that
  //    analyse to it, each split over the form's readings by their share.
  const freqList = loadFrequencies();
  const formFreq = new Map(freqList);
  const nounScore = new Map();
  for (const [form, f] of freqList) {
    for (const g of readings(form)) {
      if (g.cls !== 'NOUN' || g.share <= 0) continue;
      nounScore.set(g.lemma, (nounScore.get(g.lemma) || 0) + f * g.share);
    }
  }
  // Nouns whose plural has a meaning of its own, which the dictionary files as
  // the plural of a singular (ДЕНЬГИ under ДЕНЬГА): scored by their plural forms.
  for (const word of ownPlurals) {
    const g = readings(word).find((r) => r.cls === 'NOUN' && r.tags.some((t) => t.nomn && t.plur));
    if (!g || g.lemma === word) continue;
    let score = 0;
    for (const p of Az.Morph(word, { typos: 0, stutter: 0, parsers: ['Dictionary'] })) {
      if (p.tag.POST !== 'NOUN' || toKey(nominative(p)) !== g.lemma) continue;
      const seen = new Set();
      for (let i = 0; i < p.formCnt; i++) {
        const f = p.inflect(i);
        const form = toKey(f.word);
        if (!f.tag.plur || seen.has(form)) continue;
        seen.add(form);
        const share = (readings(form).find((r) => r.key === g.key) || { share: 0 }).share;
        score += (formFreq.get(form) || 0) * share;
      }
      break;
    }
    nounScore.set(word, score);
  }

  // 2. Candidates: the nouns of russian_nouns.txt, and the nouns of the
  //    dictionary that the frequency lists attest (modern and plural-only
  //    nouns the noun list lacks).
  const listWords = new Set();
  const candidates = new Map(); // key -> source ('list' or 'dictionary')
  const dropped = []; // [word, class, detail]
  const drop = (word, cls, detail) => dropped.push([word, cls, detail || '']);
  for (const raw of readLines(path.join(SRC, 'russian_nouns.txt'))) {
    const word = raw.trim().toLowerCase();
    if (!isRussianLower(word)) { drop(word, 'not letters'); continue; }
    const key = toKey(word);
    listWords.add(key);
    if (!candidates.has(key)) candidates.set(key, 'list');
  }
  for (const [lemma, score] of [...nounScore.entries()].sort((a, b) => byKey(a[0], b[0]))) {
    if (candidates.has(lemma) || !isRussianLower(lemma)) continue;
    if (score >= MIN_DICTIONARY_SCORE || ownPlurals.has(lemma)) candidates.set(lemma, 'dictionary');
  }
  for (const word of [...ownPlurals].sort()) if (!candidates.has(word)) candidates.set(word, 'dictionary');
  // Nouns added by review (modern words, food, everyday words that neither
  // source gives or that the analyser rejects).
  for (const word of [...added].sort()) if (!candidates.has(word) || candidates.get(word) === 'dictionary') candidates.set(word, 'reviewed');

  // The singular of a plural-only noun, if the noun list or the dictionary has
  // one (ТАПОЧКИ: ТАПОЧКА): then the word is a plural form.
  const singularOf = (key) => {
    for (const g of readings(key)) {
      if (g.cls === 'NOUN' && g.lemma !== key && g.tags.some((t) => t.nomn && t.plur && !t.Pltm)) return g.lemma;
    }
    if (!/[ыи]$/.test(key)) return null;
    const stem = key.slice(0, -1);
    for (const end of ['а', 'я', 'ь', 'о', 'й', '']) {
      const s = stem + end;
      if (s !== key && listWords.has(s)) return s;
    }
    return null;
  };

  const words = new Map(); // key -> entry
  for (const [key, source] of [...candidates.entries()].sort((a, b) => byKey(a[0], b[0]))) {
    const word = key;
    if (key.length < 2) { drop(word, 'too short'); continue; }
    const root = blockedRoot(key);
    if (block.has(key) || badForms.has(key) || root) {
      drop(word, 'obscene, vulgar or slur', root ? 'root ' + upper(root) : 'listed');
      continue;
    }
    if (names.has(key)) { drop(word, 'proper name', 'listed'); continue; }
    if (notNouns.has(key)) { drop(word, 'other part of speech', 'listed'); continue; }
    if (diminutivePlurals.has(key)) { drop(word, 'plural of a diminutive', 'listed'); continue; }
    if (variants.has(key)) { drop(word, 'second spelling of a word', 'listed'); continue; }
    const rs = readings(word);
    if (added.has(key)) {
      // A noun by review: the analyser's tags and the spelling dictionary
      // have no say. Its score is what the analyser gave its forms, else the
      // frequency of the word itself.
      const pltm = rs.some((g) => g.key === 'NOUN:' + key && g.tags.every((t) => t.Pltm));
      words.set(key, { key, score: nounScore.get(key) || formFreq.get(key) || 0, rare: playerOnly.has(key) ? 'reviewed for the player alone' : demote.has(key) ? 'reviewed as rare or odd' : '', share: 1, source, pltm });
      continue;
    }
    if (rs.some((g) => g.tags.some((t) => t.Obsc))) { drop(word, 'obscene, vulgar or slur', 'Obsc tag'); continue; }
    let rare = unwelcome.has(key) ? 'not welcome from the computer' : demote.has(key) ? 'reviewed as rare or odd' : '';
    let share = 0;
    if (rs.length === 0) {
      // Unknown to the analyser: a rare word of the noun list. Kept (for the
      // player) where the computer never reads, if it is long enough and
      // does not look like an adjective or participle.
      if (ADJ_ENDING.test(key) || /(ийся|аяся)$/.test(key)) { drop(word, 'adjective or participle', 'unknown, adjective ending'); continue; }
      // The plural of a noun of the list (КРОАТЫ: КРОАТ).
      const singular = ownPlurals.has(key) ? null : singularOf(key);
      if (singular) { drop(word, 'plural form', 'of ' + singular + ', unknown to the analyser'); continue; }
      words.set(key, { key, score: nounScore.get(key) || 0, rare: 'unknown to the analyser', share: 0, source });
      continue;
    }
    const ownPlural = ownPlurals.has(key);
    // A noun that only the dictionary gives and that is also an adjective or
    // participle of the same spelling is the adjective used as a noun (ЖИВОЙ,
    // БЕЛЫЕ); the noun list vouches for the established ones (ЖАРКОЕ).
    if (source === 'dictionary' && !keep.has(key) && rs.some((g) => g.tags.some((t) => t.POST === 'ADJF' || t.POST === 'PRTF'))) {
      drop(word, 'adjective or participle', 'adjective used as a noun');
      continue;
    }
    const noun = rs.find((g) => g.key === 'NOUN:' + key) ||
      (ownPlural ? rs.find((g) => g.cls === 'NOUN' && g.tags.some((t) => t.nomn && t.plur)) : undefined);
    if (!noun) {
      if (rs.some((g) => g.cls === 'NAME' && g.lemma === key)) { drop(word, 'proper name', rs[0].key); continue; }
      if (rs.some((g) => g.cls === 'ABBR' && g.lemma === key)) { drop(word, 'abbreviation', rs[0].key); continue; }
      if (rs.some((g) => g.cls === 'NOUN' && g.tags.some((t) => t.nomn && t.plur))) {
        drop(word, 'plural form', 'of ' + rs.find((g) => g.cls === 'NOUN').lemma);
        continue;
      }
      // The analyser files the word under another lemma (a feminine under
      // its masculine, and the like): keep it out of the computer's reach.
      const other = rs.find((g) => g.cls === 'NOUN' && g.tags.some(isNomSing));
      if (other && other === rs[0] && key.length >= 5) {
        words.set(key, { key, score: nounScore.get(key) || 0, rare: 'filed under another noun', share: other.share, source });
        continue;
      }
      if (rs[0].cls === 'ADJ') { drop(word, 'adjective or participle', rs[0].key); continue; }
      drop(word, rs[0].cls === 'NOUN' ? 'not nominative' : 'other part of speech', rs[0].key);
      continue;
    }
    if (!noun.tags.some(isNomSing)) {
      if (!noun.tags.some(isNomPltm) && !ownPlural) { drop(word, 'not nominative', noun.key); continue; }
      // Plural-only: a noun of its own unless it is the plural of a noun
      // that has a singular (ТАПОЧКИ), or a reviewed plural with a meaning of
      // its own (ЧАСЫ, ОЧКИ).
      const singular = pluralForms.has(key) ? '(listed)' : singularOf(key);
      if (singular && !ownPlural) { drop(word, 'plural form', 'of ' + singular); continue; }
    }
    share = noun.share;
    // Mainly something else: another part of speech, summed over its
    // readings, is more likely than this noun. Readings as forms of other
    // nouns (ПОЛЕ as a case of ПОЛ) and as names do not count against it.
    const other = new Map();
    for (const g of rs) if (!['NOUN', 'NAME', 'ABBR'].includes(g.cls)) other.set(g.cls, (other.get(g.cls) || 0) + g.share);
    let top = null;
    for (const [cls, v] of [...other.entries()].sort()) if (!top || v > top[1]) top = [cls, v];
    // A noun that only the dictionary gives must be at least half of the readings.
    const against = top && (top[1] > share || (source === 'dictionary' && share < 0.5 && !ownPlural));
    if (against && !keep.has(key)) {
      drop(word, top[0] === 'ADJ' ? 'adjective or participle' : 'other part of speech',
        'mainly ' + top[0] + ' ' + top[1].toFixed(2) + ' (noun ' + share.toFixed(2) + ')');
      continue;
    }
    // Participles and endearing adjectives that the frequency lists never
    // attest as nouns (ИСТЯЗУЮЩАЯ, НИЖЕСЛЕДУЮЩЕЕ, СТАРШЕНЬКИЙ); the established
    // ones stay (УПРАВЛЯЮЩИЙ, and adjectives used as nouns such as ЖАРКОЕ).
    const participle = rs.some((g) => g.tags.some((t) => t.POST === 'PRTF' ||
      (t.POST === 'ADJF' && /(еньк|оньк|[ую]ющ|[ая]щ|вш)[а-я]{2}$/.test(key))));
    if (participle && ADJ_ENDING.test(key) && (nounScore.get(key) || 0) < MIN_DICTIONARY_SCORE && !keep.has(key)) {
      drop(word, 'adjective or participle', 'participle or endearing adjective, not attested as a noun');
      continue;
    }
    if (!rare && !child.has(key) && RARE_TAGS.some((g) => noun.tags.every((t) => t[g]))) rare = 'marked archaic, dialect, slang or informal';
    // Read mostly as a name (ВИКТОРИЯ, ДИНА): the player may use it, the
    // computer does not.
    const proper = rs.filter((g) => g.cls === 'NAME').reduce((a, g) => a + g.share, 0);
    if (!rare && proper >= MAX_PROPER_SHARE && !keep.has(key) && !child.has(key)) rare = 'mostly read as a name';
    // A noun that only the analyser's dictionary gives must be a common noun
    // of the spelling dictionary too: the analyser's dictionary also lists
    // names and foreign words as common nouns (ТЕХАС, ДЖЕЙК, ТРАМП) and
    // takes some case forms for nouns of their own (СНИМКА, СТАВОК).
    if (source === 'dictionary' && !spelling.common.has(key) && !ownPlurals.has(key) && !known.has(key) && !keep.has(key)) {
      if (spelling.names.has(key)) drop(word, 'proper name', 'a name in the spelling dictionary');
      else drop(word, 'not in the spelling dictionary');
      continue;
    }
    const pltm = !noun.tags.some(isNomSing);
    words.set(key, { key, score: nounScore.get(key) || 0, rare, share, source, pltm });
  }

  // Words of the coverage review that pass every filter are still left out, for the reason
  // the review gives (a name, a word form, a rare or rude word...).
  for (const k of [...words.keys()]) {
    if (reviewedOut.has(k)) { drop(k, 'reviewed and left out', reviewedOut.get(k)); words.delete(k); }
  }

  // 3. Order: by length, then most common first, then the word itself.
  // Ties (mostly reviewed known nouns that neither frequency list holds)
  // are broken by a hash of the word, so that no alphabetical run decides
  // which of them the computer reaches.
  const hash = (key) => {
    let h = 0x811c9dc5;
    for (let i = 0; i < key.length; i++) h = Math.imul(h ^ key.charCodeAt(i), 0x01000193) >>> 0;
    return h;
  };
  const cmp = (a, b) => (b.score - a.score) || (hash(a.key) - hash(b.key)) || byKey(a.key, b.key);
  // Nouns that only the dictionary gives stand where the computer plays only
  // if they are plural-only nouns or reviewed known nouns: the others are
  // mostly foreign names and rare words that the analyser reads as nouns
  // (РОУД, ХОРХ, СНОУ).
  for (const e of words.values()) {
    const vouched = e.source !== 'dictionary' || e.pltm || known.has(e.key) || keep.has(e.key);
    e.head = !e.rare && vouched && (e.score >= MIN_HEAD_SCORE[e.key.length] || known.has(e.key));
    if (e.head && known.has(e.key) && e.score < KNOWN_SCORE[e.key.length]) e.score = KNOWN_SCORE[e.key.length];
    if (e.head && child.has(e.key) && e.score < CHILD_SCORE[e.key.length]) e.score = CHILD_SCORE[e.key.length];
    if (e.head && plain.has(e.key) && e.score < PLAIN_SCORE) e.score = PLAIN_SCORE;
  }
  for (const k of [...demote, ...noStart]) {
    if (!words.has(k)) process.stderr.write(`note: listed word ${upper(k)} is not in the list\n`);
  }
  for (const k of child) {
    if (k.length > 5) throw new Error(`child's word ${upper(k)} is longer than the computer plays`);
  }
  for (const k of plain) {
    if (k.length !== 5) throw new Error(`plain five-letter noun ${upper(k)} has ${k.length} letters`);
  }
  const byLen = new Map();
  for (const e of [...words.values()].sort(cmp)) {
    const n = e.key.length;
    if (!byLen.has(n)) byLen.set(n, []);
    byLen.get(n).push(e);
  }
  const fit = (n) => (byLen.get(n) || []).filter((e) => e.head);

  // Lines 1..999 at most: the 2-, 3- and 4-letter nouns known well enough
  // for the computer to play; the others are left out (a short word can
  // only stand where the computer reads).
  const two = fit(2).slice(0, LIMIT2);
  const three = fit(3).slice(0, LIMIT3 - two.length);
  const four = fit(4).slice(0, SHORT_LAST - two.length - three.length);
  const shortCount = two.length + three.length + four.length;

  // Five letters. The computer plays those on lines shortCount+1..2241; of
  // them the 1000 best known that are fit to open a game stand on lines
  // 1000..1999, the others fit to play but not to open with before them,
  // then the next best known.
  const reach = COMPUTER5 - shortCount;
  const fiveHead = fit(5);
  if (fiveHead.length < reach) throw new Error('not enough five-letter nouns for the lines up to ' + COMPUTER5);
  // A child's words and the plain nouns always stand within the computer's lines; the other
  // places go to the best known of the rest. The order stays that of the ranking.
  const sure = new Set(fiveHead.filter((e) => child.has(e.key) || plain.has(e.key)));
  if (sure.size > reach) throw new Error('more reviewed five-letter nouns than the lines up to ' + COMPUTER5);
  const others = new Set(fiveHead.filter((e) => !sure.has(e)).slice(0, reach - sure.size));
  const computer5 = fiveHead.filter((e) => sure.has(e) || others.has(e));
  const start = computer5.filter((e) => !noStart.has(e.key)).slice(0, START_COUNT);
  if (start.length < START_COUNT) throw new Error('not enough start words');
  const startSet = new Set(start);
  const rest5 = computer5.filter((e) => !startSet.has(e));
  const before = [...rest5.filter((e) => noStart.has(e.key)), ...rest5.filter((e) => !noStart.has(e.key))];
  const beforeCount = START_FIRST - 1 - shortCount;
  const inReach = new Set(computer5);
  const fiveTail = byLen.get(5).filter((e) => !inReach.has(e));

  const out = [...two, ...three, ...four, ...before.slice(0, beforeCount), ...start,
    ...before.slice(beforeCount), ...fiveTail];
  const lens = [...byLen.keys()].filter((n) => n > 5).sort((a, b) => a - b);
  for (const n of lens) out.push(...byLen.get(n));
  // The short words the computer does not play (not known well enough, not welcome from it,
  // or beyond its lines): a section of their own at the end of the file, by length, most
  // common first. The computer never reads that far; the player's word check reads the whole
  // file.
  const inHead = new Set([...two, ...three, ...four]);
  const shortTail = [];
  for (const n of [2, 3, 4]) shortTail.push(...(byLen.get(n) || []).filter((e) => !inHead.has(e)));
  const tailFirst = out.length + 1;
  out.push(...shortTail);
  for (let i = START_FIRST - 1; i < START_FIRST - 1 + START_COUNT; i++) {
    if (out[i].key.length !== 5 || noStart.has(out[i].key)) throw new Error('line ' + (i + 1) + ' is no start word');
  }
  // Every reviewed word that must be in the file is there (a child's word
  // where the computer plays it), and no word kept from the computer is in
  // its lines.
  // (With --report the problems are printed and the review goes on.)
  const fail = (msg) => {
    if (!REPORT) throw new Error(msg);
    process.stderr.write('error: ' + msg + '\n');
  };
  const lineOf = new Map(out.map((e, i) => [e.key, i + 1]));
  const limit = { 2: LIMIT2, 3: LIMIT3, 4: SHORT_LAST, 5: COMPUTER5 };
  const missing = [...known, ...keep, ...ownPlurals, ...exceptions].filter((k) => !lineOf.has(k));
  if (missing.length) fail('reviewed words not in the file: ' + missing.map(upper).join(' '));
  const farChild = [...child, ...plain].filter((k) => lineOf.get(k) > limit[k.length]);
  if (farChild.length) fail("a child's words beyond the computer's lines: " + farChild.map(upper).join(' '));
  const near = [...demote].filter((k) => lineOf.get(k) <= limit[k.length]);
  if (near.length) fail("words kept from the computer on its lines: " + near.map(upper).join(' '));

  // Coverage: every noun of the frequency lists scored at least
  // COVER_NOUN_SCORE and every word form unknown to the analyser with at
  // least COVER_UNKNOWN_FREQ is in the file or was reviewed and left out
  // (coverage-review.txt, or one of the other reviewed lists).
  const dropClass = new Map(dropped.map(([w, cls]) => [toKey(w), cls]));
  const otherReview = (k) => {
    if (k.length < 2) return 'one letter';
    // The short words' pass leaves out names and abbreviations by the analyser's tags.
    if (coverage.get(k).startsWith('short') && ['proper name', 'abbreviation'].includes(dropClass.get(k))) return dropClass.get(k);
    if (block.has(k) || badForms.has(k) || blockedRoot(k) || readings(k).some((g) => g.tags.some((t) => t.Obsc))) return 'obscene, vulgar or slur';
    if (names.has(k)) return 'proper name';
    if (notNouns.has(k)) return 'other part of speech';
    if (diminutivePlurals.has(k)) return 'plural of a diminutive';
    if (variants.has(k)) return 'second spelling of a word';
    if (demote.has(k)) return 'short word kept from the computer';
    if (pluralForms.has(k)) return 'plural form';
    return null;
  };
  const coverage = new Map(); // key -> reason it is not in the file ('' if it is)
  for (const [lemma, score] of nounScore) {
    if (score >= COVER_NOUN_SCORE && isRussianLower(lemma)) coverage.set(lemma, 'noun');
  }
  for (const [form, f] of freqList) {
    if (f >= COVER_UNKNOWN_FREQ && readings(form).length === 0) coverage.set(form, 'unknown');
  }
  // The short words: every noun of two to four letters that the noun list or the analyser
  // gives (a common noun in the nominative, not a name or an abbreviation), however rare.
  for (const key of candidates.keys()) {
    if (key.length >= 2 && key.length <= 4 && !coverage.has(key)) coverage.set(key, 'short');
  }
  for (const form of shortDictionaryForms()) {
    if (coverage.has(form)) continue;
    const common = readings(form).some((g) => g.cls === 'NOUN' && g.lemma === form && g.tags.some((t) => isNomSing(t) || isNomPltm(t)));
    if (common) coverage.set(form, 'short');
  }
  const coverCount = new Map();
  const unreviewed = [];
  for (const k of [...coverage.keys()].sort(byKey)) {
    const why = lineOf.has(k) ? 'in the file' : reviewedOut.get(k) || otherReview(k);
    if (!why) unreviewed.push(k);
    else coverCount.set(why, (coverCount.get(why) || 0) + 1);
    coverage.set(k, coverage.get(k) + '\t' + (why || 'unreviewed'));
  }
  const stale = [...reviewedOut.keys()].filter((k) => lineOf.has(k) || !coverage.has(k) || otherReview(k));
  if (stale.length) fail('coverage-review.txt lists words in the file, beneath the cut or on another list: ' + stale.map(upper).join(' '));
  if (unreviewed.length) fail(`${unreviewed.length} frequency-list words neither in the file nor reviewed: ` + unreviewed.map(upper).join(' '));

  // Scans of the whole file for the classes that must not be in it: plural forms of nouns that
  // have a singular, names, adverbs, brands. A flagged word stays only if it was reviewed as a
  // common noun of its own (words-in.txt [scanned], or a plural with a meaning of its own).
  const scannedOk = new Set([...lists.scannedNouns, ...ownPlurals].map(toKey));
  const inFile = new Set(out.map((e) => e.key));
  const scan = { 'plural form': [], name: [], adverb: [], brand: [] };
  for (const e of out) {
    const k = e.key;
    const rs = readings(k);
    const self = rs.some((g) => g.cls === 'NOUN' && g.lemma === k && g.tags.some((t) => isNomSing(t) || isNomPltm(t)));
    const plural = rs.some((g) => g.cls === 'NOUN' && g.lemma !== k && g.tags.some((t) => t.nomn && t.plur && !t.Pltm));
    const stem = /[ыи]$/.test(k) ? k.slice(0, -1) : null;
    const singular = stem && ['а', 'я', 'ь', 'о', 'й', ''].some((end) => stem + end !== k && inFile.has(stem + end));
    if (!self && (plural || singular)) scan['plural form'].push(k);
    const nameShare = rs.filter((g) => g.cls === 'NAME').reduce((a, g) => a + g.share, 0);
    if (nameShare >= MAX_PROPER_SHARE || (spelling.names.has(k) && !spelling.common.has(k))) scan.name.push(k);
    if (rs.length && ['ADVB', 'PRED'].includes(rs[0].cls)) scan.adverb.push(k);
    if (rs.some((g) => g.lemma === k && g.tags.some((t) => t.Orgn || t.Trad))) scan.brand.push(k);
  }
  for (const [cls, hits] of Object.entries(scan)) {
    const bad = hits.filter((k) => !scannedOk.has(k));
    if (bad.length) fail(`the scan for a ${cls} flags words neither left out nor reviewed: ` + bad.map(upper).join(' '));
  }
  const staleScan = [...lists.scannedNouns].map(toKey).filter((k) => !Object.values(scan).some((h) => h.includes(k)));
  if (staleScan.length) fail('words-in.txt [scanned] lists words no scan flags: ' + staleScan.map(upper).join(' '));

  // 4. Write Windows-1251 with CR LF after every line.
  const bufs = [];
  for (const e of out) { bufs.push(toCp1251Upper(e.key)); bufs.push(Buffer.from([0x0d, 0x0a])); }
  fs.mkdirSync(path.dirname(OUT), { recursive: true });
  fs.writeFileSync(OUT, Buffer.concat(bufs));

  // Summary on stderr; full review listing on stdout with --report.
  const inOut = new Set(out.map((e) => e.key));
  const err = (s) => process.stderr.write(s + '\n');
  err(`wrote ${out.length} words to ${OUT}`);
  const lenCount = new Map();
  for (const e of out) lenCount.set(e.key.length, (lenCount.get(e.key.length) || 0) + 1);
  err('by length: ' + [...lenCount.entries()].sort((a, b) => a[0] - b[0]).map(([n, c]) => `${n}:${c}`).join(' '));
  const ranges = [[1, LIMIT2], [LIMIT2 + 1, LIMIT3], [LIMIT3 + 1, SHORT_LAST], [START_FIRST, START_FIRST + START_COUNT - 1],
    [START_FIRST + START_COUNT, COMPUTER5], [COMPUTER5 + 1, out.length]];
  for (const [from, to] of ranges) {
    const slice = out.slice(from - 1, to);
    const per = new Map();
    for (const e of slice) per.set(e.key.length, (per.get(e.key.length) || 0) + 1);
    const parts = [...per.entries()].sort((a, b) => a[0] - b[0]).map(([n, c]) => `${c} of ${n} letters`);
    const count = (f) => [...per.entries()].filter(([n]) => f(n)).reduce((a, [, c]) => a + c, 0);
    const text = parts.length > 3 ? `${count((n) => n === 5)} of 5 letters, ${count((n) => n > 5)} longer, ${count((n) => n < 5)} shorter` : parts.join(', ');
    err(`lines ${from}-${to}: ${slice.length} (${text})`);
  }
  const fromDict = out.filter((e) => e.source === 'dictionary').length;
  const fromReview = out.filter((e) => e.source === 'reviewed').length;
  const pltm = out.filter((e) => e.pltm || ownPlurals.has(e.key)).length;
  err(`sources: ${out.length - fromDict - fromReview} from the noun list, ${fromDict} from the dictionary only, ` +
    `${fromReview} added by review; ${pltm} plural-only nouns and plurals with a meaning of their own`);
  const dropCount = new Map();
  for (const [, cls] of dropped) dropCount.set(cls, (dropCount.get(cls) || 0) + 1);
  err('left out: ' + [...dropCount.entries()].sort((a, b) => (b[1] - a[1]) || byKey(a[0], b[0])).map(([c, n]) => `${c} ${n}`).join(', '));
  // Why the five-letter words after line 2241 are not the computer's (2- to
  // 4-letter words are not in the file unless it plays them, and it plays no
  // longer words).
  const away = new Map();
  for (const e of out.slice(COMPUTER5).filter((x) => x.key.length === 5)) {
    let why = e.rare;
    if (!why) {
      if (e.head) why = 'known, beyond the computer\'s lines';
      else if (e.source === 'dictionary' && !e.pltm && !known.has(e.key) && !keep.has(e.key)) why = 'only in the dictionary, not reviewed';
      else why = 'below the frequency cut';
    }
    away.set(why, (away.get(why) || 0) + 1);
  }
  err(`five-letter words kept from the computer (after line ${COMPUTER5}): ` +
    [...away.entries()].sort((a, b) => (b[1] - a[1]) || byKey(a[0], b[0])).map(([c, n]) => `${c} ${n}`).join(', '));
  const fit5 = out.slice(0, COMPUTER5).filter((e) => noStart.has(e.key)).length;
  err(`start words: lines ${START_FIRST}-${START_FIRST + START_COUNT - 1}; ${fit5} five-letter words the computer plays are not fit to open a game`);
  const coverNouns = [...coverage.values()].filter((v) => v.startsWith('noun')).length;
  const coverShort = [...coverage.values()].filter((v) => v.startsWith('short')).length;
  err(`coverage: ${coverage.size} words (${coverNouns} nouns scored at least ${COVER_NOUN_SCORE}, ` +
    `${coverage.size - coverNouns - coverShort} forms unknown to the analyser at least ${COVER_UNKNOWN_FREQ} per million, ` +
    `${coverShort} other nouns of two to four letters): ` +
    [...coverCount.entries()].sort((a, b) => (b[1] - a[1]) || byKey(a[0], b[0])).map(([c, n]) => `${c} ${n}`).join(', '));
  err(`a child's vocabulary and everyday five-letter nouns: ${child.size} words; plain five-letter nouns: ${plain.size}; all where the computer plays them`);
  err('whole-file scans, flagged and reviewed as nouns of their own: ' +
    Object.entries(scan).map(([cls, hits]) => `${cls} ${hits.length}`).join(', '));
  err(`short words for the player alone, lines ${tailFirst}-${out.length}: ` +
    [2, 3, 4].map((n) => `${shortTail.filter((e) => e.key.length === n).length} of ${n} letters`).join(', '));
  if (REPORT) {
    out.forEach((e, i) => process.stdout.write(`${i + 1}\t${upper(e.key)}\t${e.score.toFixed(2)}\t${e.share.toFixed(2)}\t${e.rare || ''}\t${e.source}${e.pltm ? ' pltm' : ''}\n`));
    for (const n of [2, 3, 4]) {
      for (const e of byLen.get(n) || []) {
        if (!inOut.has(e.key)) process.stdout.write(`SKIP\t${upper(e.key)}\t${e.score.toFixed(2)}\t${e.share.toFixed(2)}\t${e.rare || ''}\t${e.source}\n`);
      }
    }
    for (const [w, cls, why] of dropped) process.stdout.write(`DROP\t${w}\t${(nounScore.get(toKey(w)) || 0).toFixed(2)}\t${cls}\t${why}\t${candidates.get(toKey(w)) || 'list'}\n`);
    for (const [k, v] of coverage) process.stdout.write(`COVER\t${k}\t${(nounScore.get(k) || formFreq.get(k) || 0).toFixed(2)}\t${v}\n`);
    for (const k of stale) process.stdout.write(`STALE\t${k}\t${reviewedOut.get(k)}\n`);
  }
}

Az.Morph.init(DICTS, (err) => {
  if (err) throw err;
  Az.DAWG.load(path.join(DICTS, 'p_t_given_w.intdawg'), 'int', (err2, dawg) => {
    if (err2) throw err2;
    probs = dawg;
    Az.DAWG.load(path.join(DICTS, 'words.dawg'), 'words', (err3, words) => {
      if (err3) throw err3;
      wordsDawg = words;
      main();
    });
  });
});
