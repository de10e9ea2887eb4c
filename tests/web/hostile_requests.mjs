// The site's server (web/serve.mjs, as `make web-run` starts it) against requests any page in
// the same browser could send it: each gets its answer, nothing outside the site's folder is
// sent, and afterwards the server is still running and serves the page.
//
//   node tests/web/hostile_requests.mjs
//
// Needs only node: the site is a small folder made here, with links out of it.
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, renameSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const serveScript = join(here, '..', '..', 'web', 'serve.mjs');

const Page = '<!doctype html><title>Зурво</title><p>the page</p>\n';
const Secret = 'SECRET, outside the site\n';

// top/site is served (through the link top/served, so the server must resolve its own root);
// top/outside and top/site-evil lie beside it, and top/site holds links into both.
function makeSite() {
  const top = mkdtempSync(join(tmpdir(), 'zurvo-serve-'));
  const site = join(top, 'site');
  for (const d of [site, join(site, 'sub'), join(top, 'outside'), join(top, 'site-evil')])
    mkdirSync(d);
  writeFileSync(join(site, 'index.html'), Page);
  writeFileSync(join(site, 'data.txt'), 'data\n');
  writeFileSync(join(top, 'outside', 'secret.txt'), Secret);
  writeFileSync(join(top, 'outside', 'secret.txt.gz'), gzipSync(Secret));
  writeFileSync(join(top, 'site-evil', 'secret.txt'), Secret);
  symlinkSync('index.html', join(site, 'inner-link.html'));
  symlinkSync('../outside/secret.txt', join(site, 'out.txt'));
  symlinkSync(join(top, 'outside'), join(site, 'out-dir'));
  symlinkSync('../site-evil/secret.txt', join(site, 'sibling.txt'));
  symlinkSync('../outside/secret.txt.gz', join(site, 'data.txt.gz'));
  execFileSync('mkfifo', [join(site, 'pipe')]);
  symlinkSync('site', join(top, 'served'));
  return top;
}

// The server as its own process, as `make web-run` runs it; resolves once it listens.
function startServer(root) {
  const child = spawn(process.execPath, [serveScript, root, '0'],
                      { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (m) resolve({ child, port: Number(m[1]) });
    });
    child.once('exit', (code) => reject(new Error(`the server ended at once (${code})`)));
  });
}

// Sends `request` as it is on a new connection and reads the answer until the server closes it.
function send(port, request) {
  return new Promise((resolve, reject) => {
    const socket = connect(port, '127.0.0.1', () => socket.write(request));
    const chunks = [];
    socket.setTimeout(20000, () => socket.destroy(new Error('no answer in 20 s')));
    socket.on('data', (d) => chunks.push(d));
    socket.on('error', reject);
    socket.on('close', () => {
      const raw = Buffer.concat(chunks);
      const end = raw.indexOf('\r\n\r\n');
      const head = raw.subarray(0, end < 0 ? raw.length : end).toString('latin1').split('\r\n');
      const m = /^HTTP\/1\.[01] (\d{3})/.exec(head[0] || '');
      const headers = {};
      for (const line of head.slice(1)) {
        const i = line.indexOf(':');
        headers[line.slice(0, i).trim().toLowerCase()] = line.slice(i + 1).trim();
      }
      resolve({ status: m ? Number(m[1]) : null, headers,
                body: end < 0 ? '' : raw.subarray(end + 4).toString() });
    });
  });
}

const get = (target, extra = '') =>
  `GET ${target} HTTP/1.1\r\nHost: 127.0.0.1\r\n${extra}Connection: close\r\n\r\n`;
const method = (name, target = '/') =>
  `${name} ${target} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n`;
const gzip = 'Accept-Encoding: gzip\r\n';

// What is sent, the status expected, and the body where it matters.
const Cases = [
  ['a lone percent', get('/%'), 400],
  ['a cut UTF-8 escape', get('/%E0%A4%A'), 400],
  ['an escape of no hex digits', get('/%zz'), 400],
  ['an overlong UTF-8 dot', get('/%C0%AE%C0%AE/etc/passwd'), 400],
  ['escaped slashes up and out', get('/..%2f..%2fetc/passwd'), 404],
  ['escaped dots up and out', get('/%2e%2e/%2e%2e/%2e%2e/etc/passwd'), 404],
  ['plain dots up and out', get('/../../../etc/passwd'), 404],
  ['backslashes up and out', get('/..%5c..%5cetc%5cpasswd'), 404],
  ['a double slash', get('//etc/passwd'), 404],
  ['the absolute form up and out', get('http://127.0.0.1/../../etc/passwd'), 404],
  ['the absolute form of the page', get('http://127.0.0.1/index.html'), 200, Page],
  ['the absolute form of no path', get('http:x'), 400],
  ['an escaped NUL', get('/%00'), 400],
  ['an escaped NUL before a suffix', get('/index.html%00.png'), 400],
  ['a raw NUL', get('/index.html\0'), 400],
  ['a control character', get('/a\x01b'), 400],
  ['a link out of the site', get('/out.txt'), 404],
  ['a file through a linked folder out', get('/out-dir/secret.txt'), 404],
  ['a link into the folder beside, site-evil', get('/sibling.txt'), 404],
  ['a gzip copy linked out', get('/data.txt', gzip), 200, 'data\n'],
  ['a link inside the site', get('/inner-link.html'), 200, Page],
  ['a named pipe', get('/pipe'), 404],
  ['a folder', get('/sub'), 404],
  ['a folder with no page', get('/sub/'), 404],
  ['a file taken for a folder', get('/index.html/'), 404],
  ['a malformed query', get('/index.html?x=%&y=%E0'), 200, Page],
  ['an address of 3000 characters', get('/' + 'a'.repeat(3000)), 414],
  ['an address past the parser\'s limit', get('/' + 'a'.repeat(70000)), 414],
  ['a header past the parser\'s limit', get('/', `X-Long: ${'a'.repeat(70000)}\r\n`), 431],
  ['DELETE', method('DELETE'), 405],
  ['POST', method('POST', '/index.html'), 405],
  ['PUT', method('PUT', '/index.html'), 405],
  ['OPTIONS', method('OPTIONS', '*'), 405],
  ['TRACE', method('TRACE'), 405],
  ['CONNECT', 'CONNECT 127.0.0.1:22 HTTP/1.1\r\nHost: 127.0.0.1:22\r\n\r\n', 405],
  ['a method HTTP does not know', method('BREW'), 400],
  ['a lowercase get', method('get'), 400],
  ['not HTTP', 'hello\r\n\r\n', 400],
  ['HEAD', method('HEAD'), 200, ''],
];

const top = makeSite();
const { child, port } = await startServer(join(top, 'served'));
const failures = [];
try {
  for (const [what, request, status, body] of Cases) {
    let answer;
    try {
      answer = await send(port, request);
      assert.equal(answer.status, status, 'the status');
      assert.equal(answer.headers['x-content-type-options'], 'nosniff', 'nosniff');
      if (status === 405) assert.equal(answer.headers.allow, 'GET, HEAD', 'Allow');
      if (body !== undefined) assert.equal(answer.body, body, 'the body');
      assert.ok(!answer.body.includes('SECRET'), 'nothing from outside the site');
      console.log(`ok   ${status} ${what}`);
    } catch (err) {
      failures.push(what);
      console.log(`FAIL ${what}: ${err.message} (answer ${answer && answer.status})`);
    }
    // After each, the page as before.
    const page = await send(port, get('/', gzip)).catch((err) => ({ status: err.code }));
    assert.equal(page.status, 200, `the server no longer serves the page after: ${what}`);
    assert.equal(page.body, Page, `the page after: ${what}`);
  }
  assert.equal(child.exitCode, null, 'the server still runs');
  assert.deepEqual(failures, [], 'every hostile request answered as expected');
  console.log('ok the server still serves the page');

  // A deploy that switches the served link to a new release, then removes the old one: the
  // new release is served at once, and still once the old one is gone.
  const Release = '<!doctype html><title>Зурво</title><p>the next release</p>\n';
  mkdirSync(join(top, 'release-2'));
  writeFileSync(join(top, 'release-2', 'index.html'), Release);
  symlinkSync('release-2', join(top, 'served-next'));
  renameSync(join(top, 'served-next'), join(top, 'served'));
  assert.equal((await send(port, get('/'))).body, Release, 'the new release after the switch');
  rmSync(join(top, 'site'), { recursive: true, force: true });
  assert.equal((await send(port, get('/'))).body, Release, 'the new release, the old one gone');
  console.log('ok a switched release is served');
} finally {
  child.kill();
  rmSync(top, { recursive: true, force: true });
}
