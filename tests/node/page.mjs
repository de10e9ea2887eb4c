// What the node tests of the page's modules share: the modules, from the copy beside the
// constants the build wrote (ZURVO_PAGE_DIR), and the program's own answers (ZURVO_PAGE_PROBE).
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const dir = process.env.ZURVO_PAGE_DIR;
const probePath = process.env.ZURVO_PAGE_PROBE;
if (!dir || !probePath) throw new Error('ZURVO_PAGE_DIR and ZURVO_PAGE_PROBE name the modules and the probe');

export const load = (name) => import(pathToFileURL(join(dir, name)).href);

// The probe's lines for `command` with `args`.
export function probe(command, args = []) {
  const out = execFileSync(probePath, [command, ...args.map(String)], { encoding: 'utf8' });
  return out.split('\n').slice(0, -1);
}
