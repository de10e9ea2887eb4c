// A small static server for the web edition's folder: sends the gzip copy of a file beside it
// (`name.gz`) with Content-Encoding when the browser takes gzip, as static hosts that serve
// precompressed files do, with a tag of each file's content for revalidation. Used by
// `make web-run`, the browser tests and the benchmark.
//
//   node web/serve.mjs SITE_DIR [PORT]      (PORT 8080; 0 takes a free one)
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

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

async function readOrNull(path) {
  try {
    return await readFile(path);
  } catch {
    return null;
  }
}

// Serves `root` on 127.0.0.1. `routes` maps a URL path to another file to send for it, or to
// null for a missing one. Resolves to the listening server; its URL is server.url.
export function startServer({ root, port = 0, routes = {} }) {
  const base = resolve(root);
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const local = path.endsWith('/') ? path + 'index.html' : path;
    let file = join(base, normalize(local));
    if (Object.hasOwn(routes, local)) file = routes[local];
    const gzipOk = /\bgzip\b/.test(req.headers['accept-encoding'] || '');
    let body = null, gzipped = false;
    if (file !== null && (file === routes[local] || file.startsWith(base))) {
      if (gzipOk && !Object.hasOwn(routes, local)) {
        body = await readOrNull(file + '.gz');
        gzipped = body !== null;
      }
      if (body === null) body = await readOrNull(file);
    }
    if (body === null) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('not found\n');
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
  });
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
