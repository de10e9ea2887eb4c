// A small static server for the web edition's folder: sends the gzip copy of a file beside it
// (`name.gz`) with Content-Encoding when the browser takes gzip, as static hosts that serve
// precompressed files do, with a tag of each file's content for revalidation. Used by
// `make web-run`, the browser tests and the benchmark.
//
// Any page open in the same browser can send it requests, so no request may stop it: a
// malformed address answers 400, a method other than GET and HEAD 405, an address too long 414,
// and only regular files whose real path (links resolved) lies inside the site's folder are
// sent; anything else is "not found".
//
//   node web/serve.mjs SITE_DIR [PORT]      (PORT 8080; 0 takes a free one)
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile, realpath, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.txt': 'text/plain; charset=windows-1251',
  '.TXT': 'text/plain; charset=windows-1251',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.json': 'application/json',
};

// The longest address answered; the site's own are a few dozen characters.
const MaxUrl = 2048;
const Allowed = 'GET, HEAD';

const Reasons = {
  400: 'Bad Request', 404: 'Not Found', 405: 'Method Not Allowed', 414: 'URI Too Long',
  431: 'Request Header Fields Too Large', 500: 'Internal Server Error',
};

class Refusal extends Error {
  constructor(status) {
    super(Reasons[status]);
    this.status = status;
  }
}

// The decoded path of a request's address, without its query; throws a Refusal when the address
// cannot name a file here.
function requestPath(url) {
  if (url.length > MaxUrl) throw new Refusal(414);
  let raw;
  if (url.startsWith('/')) {
    raw = url.replace(/[?#].*$/s, '');
  } else {
    // The absolute form (`GET http://host/path`), which HTTP/1.1 servers must take.
    try {
      raw = new URL(url).pathname;
    } catch {
      throw new Refusal(400);
    }
    if (!raw.startsWith('/')) throw new Refusal(400);
  }
  let path;
  try {
    path = decodeURIComponent(raw);
  } catch {
    throw new Refusal(400);   // a malformed percent escape or UTF-8 sequence
  }
  if (path.includes('\0')) throw new Refusal(400);
  return path;
}

// The file at `file` when its real path lies inside `base` (itself a real path) and it is a
// regular file (not a folder, not a pipe that would never end), else null.
async function readInside(base, file) {
  try {
    const real = await realpath(file);
    if (real !== base && !real.startsWith(base + sep)) return null;
    if (!(await stat(real)).isFile()) return null;
    return await readFile(real);
  } catch {
    return null;
  }
}

// A short answer with no file: an error, with what it needs.
function refuse(res, status, headers = {}) {
  const body = `${status} ${Reasons[status]}\n`;
  res.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8',
                          'Content-Length': Buffer.byteLength(body),
                          'X-Content-Type-Options': 'nosniff', ...headers });
  res.end(res.req.method === 'HEAD' ? undefined : body);
}

// The same, straight on a connection whose request could not be parsed; the connection closes.
function refuseRaw(socket, status, headers = {}) {
  const body = `${status} ${Reasons[status]}\n`;
  const lines = [`HTTP/1.1 ${status} ${Reasons[status]}`, 'Content-Type: text/plain; charset=utf-8',
                 `Content-Length: ${body.length}`, 'X-Content-Type-Options: nosniff',
                 ...Object.entries(headers).map(([k, v]) => `${k}: ${v}`), 'Connection: close'];
  socket.end(lines.join('\r\n') + '\r\n\r\n' + body);
}

async function answer(base, routes, req, res) {
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    refuse(res, 405, { Allow: Allowed });
    return;
  }
  const path = requestPath(req.url);
  const local = path.endsWith('/') ? path + 'index.html' : path;
  const routed = Object.hasOwn(routes, local);
  // A stand-in for a file stands in for its gzip copy too (`name.gz`), unless that has its own.
  const packedOf = local.endsWith('.gz') ? local.slice(0, -3) : null;
  const routedPacked = !routed && packedOf !== null && Object.hasOwn(routes, packedOf);
  const gzipOk = /\bgzip\b/.test(req.headers['accept-encoding'] || '');
  let body = null, gzipped = false;
  if (routed) {
    // The tests' stand-ins, which live outside the site on purpose.
    if (routes[local] !== null) body = await readFile(routes[local]).catch(() => null);
  } else if (routedPacked) {
    if (routes[packedOf] !== null) {
      const plain = await readFile(routes[packedOf]).catch(() => null);
      if (plain !== null) body = gzipSync(plain, { level: 9 });
    }
  } else {
    const file = join(base, normalize(local));
    if (gzipOk) {
      body = await readInside(base, file + '.gz');
      gzipped = body !== null;
    }
    if (body === null) body = await readInside(base, file);
  }
  if (body === null) {
    refuse(res, 404);
    return;
  }
  // A tag of the content, so a browser that asks again with it gets a short "not modified".
  const digest = createHash('sha1').update(body).digest('hex').slice(0, 20);
  const tag = `"${digest}${gzipped ? '-gz' : ''}"`;
  const headers = {
    'Content-Type': Types[extname(local)] || 'application/octet-stream',
    'Cache-Control': 'no-cache',
    ETag: tag,
    Vary: 'Accept-Encoding',
    'X-Content-Type-Options': 'nosniff',
  };
  if (req.headers['if-none-match'] === tag) {
    res.writeHead(304, headers);
    res.end();
    return;
  }
  headers['Content-Length'] = body.length;
  if (gzipped) headers['Content-Encoding'] = 'gzip';
  res.writeHead(200, headers);
  res.end(req.method === 'HEAD' ? undefined : body);
}

// Serves `root` (a folder, or a link to one) on 127.0.0.1. `routes` maps a URL path to another file to send for it, or to
// null for a missing one (`name.gz` follows `name`'s stand-in unless routed itself). Resolves
// to the listening server; its URL is server.url.
export async function startServer({ root, port = 0, routes = {} }) {
  // The folder is looked up again for each request: a deploy that switches a link to a new
  // release (and removes the old one) is served from the new one at once.
  const folder = resolve(root);
  await realpath(folder);
  const server = createServer(async (req, res) => {
    try {
      const base = await realpath(folder).catch(() => null);
      if (base === null) throw new Refusal(404);
      await answer(base, routes, req, res);
    } catch (err) {
      if (res.headersSent) res.destroy();
      else refuse(res, err instanceof Refusal ? err.status : 500);
    }
  });
  // Requests that cannot be parsed (an unknown method, a control character in the address,
  // headers past node's limit) are answered here, and only their connection closes.
  server.on('clientError', (err, socket) => {
    if (err.code === 'ECONNRESET' || !socket.writable) {
      socket.destroy();
      return;
    }
    if (err.code === 'HPE_HEADER_OVERFLOW') {
      const raw = String(err.rawPacket || '');
      const lineEnd = raw.indexOf('\r\n');
      refuseRaw(socket, lineEnd < 0 || lineEnd > MaxUrl ? 414 : 431);
    } else {
      refuseRaw(socket, 400);
    }
  });
  // CONNECT (a tunnel) gets the same answer as every other method but GET and HEAD.
  server.on('connect', (req, socket) => refuseRaw(socket, 405, { Allow: Allowed }));
  return new Promise((resolveServer, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      server.url = `http://127.0.0.1:${server.address().port}/`;
      resolveServer(server);
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [root, port = '8080'] = process.argv.slice(2);
  if (!root) {
    console.error('usage: node web/serve.mjs SITE_DIR [PORT]');
    process.exit(2);
  }
  const server = await startServer({ root, port: Number(port) });
  console.log(`Zurvo is served on ${server.url} (Ctrl+C stops)`);
}
