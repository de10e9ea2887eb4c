// The word list's line contract, read from the C++ header that the game's search, the word
// list check and the data test use (src/game/WordListLayout.h), so that the generator lays the
// file out by the same numbers. Run on its own, it prints them, one "Name=value" a line (the
// data test compares that with the header as the compiler reads it).
'use strict';

const fs = require('fs');
const path = require('path');

const HEADER = path.resolve(__dirname, '..', '..', 'src', 'game', 'WordListLayout.h');
const NAMES = ['TwoLetterLastLine', 'ThreeLetterLastLine', 'FourLetterLastLine', 'FiveLetterLastLine',
  'FirstStartLine', 'LastStartLine', 'StartWordLength'];

function readLayout(file = HEADER) {
  const text = fs.readFileSync(file, 'utf8');
  const values = {};
  for (const m of text.matchAll(/^inline constexpr (?:int|std::size_t) (\w+) = (\d+);/gm)) values[m[1]] = Number(m[2]);
  for (const name of NAMES) {
    if (!Number.isInteger(values[name])) throw new Error(`${file}: no "inline constexpr ... ${name} = <number>;"`);
  }
  const layout = {
    // The last line the computer reads for words of 2, 3, 4 and 5 letters.
    lastLine: { 2: values.TwoLetterLastLine, 3: values.ThreeLetterLastLine, 4: values.FourLetterLastLine, 5: values.FiveLetterLastLine },
    startFirst: values.FirstStartLine,
    startLast: values.LastStartLine,
    startLength: values.StartWordLength,
  };
  layout.startCount = layout.startLast - layout.startFirst + 1;
  // Words shorter than a start word that the computer plays stand before the start words.
  layout.shortLast = Math.min(layout.startFirst - 1, layout.lastLine[4]);
  const l = layout.lastLine;
  if (!(l[2] <= l[3] && l[3] <= l[4] && layout.startFirst <= l[4] + 1 && layout.startLast <= l[5] && layout.startLength === 5)) {
    throw new Error(`${file}: a line contract the generator cannot lay out`);
  }
  return { values, layout };
}

module.exports = { readLayout, HEADER, NAMES };

if (require.main === module) {
  const { values } = readLayout(process.argv[2]);
  for (const name of NAMES) process.stdout.write(`${name}=${values[name]}\n`);
}
