// The node packages of the web tests and of `make bench-web` live in a build folder, never in
// the source tree: `tests/web/setup.sh DIR` installs them into DIR, and ZURVO_NODE_PACKAGES
// names that folder (CTest and make bench-web set it; by default build/node-packages of this
// tree). A script loads a package with `await nodePackage('name')`, which gives what
// `import('name')` gives.
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
export const packagesDir = resolve(process.env.ZURVO_NODE_PACKAGES ||
                                   join(here, '..', '..', 'build', 'node-packages'));

const loader = join(packagesDir, 'import-package.mjs');
if (!existsSync(loader)) {
  throw new Error(`no node packages in ${packagesDir}: run tests/web/setup.sh ${packagesDir} ` +
                  'or set ZURVO_NODE_PACKAGES to the folder it installed them into');
}
const { default: importPackage } = await import(pathToFileURL(loader).href);

export function nodePackage(name) {
  return importPackage(name);
}
