// A static web server for the page in build-web/, on 127.0.0.1 only. Node alone, nothing to install.
//
//   node tests/web/serve.mjs FOLDER [PORT]     serves FOLDER; port 0 or none: a free port
//
// It prints "serving http://127.0.0.1:PORT/" once it listens. The page test imports serve() to
// start and stop it itself, and reads its log of requests.
//
// A file with a compressed copy beside it (FILE.br, FILE.gz, as `make web` writes them) is sent as
// that copy, with Content-Encoding, to a browser whose Accept-Encoding takes it: brotli first, then
// gzip; such files carry Vary: Accept-Encoding, so that no cache hands one encoding to another.
// Every file carries an ETag (its time and size, and the encoding sent), so that a browser asking
// again for a file it has gets 304 Not Modified and no body, as from nginx or Apache.
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
};

// The encodings a request's Accept-Encoding takes (those not given q=0), by name.
function acceptedEncodings(header) {
  const accepted = new Set();
  for (const part of (header ?? '').split(',')) {
    const [name, ...parameters] = part.trim().toLowerCase().split(';').map((text) => text.trim());
    if (name && !parameters.some((parameter) => /^q=0(\.0*)?$/.test(parameter)))
      accepted.add(name);
  }
  return accepted;
}
const encodings = [['br', '.br'], ['gzip', '.gz']];

// Resolves with { server, url, requests } once the server listens. requests is the log of every
// request answered, in order: { method, path, status, encoding } (encoding: 'br', 'gzip' or
// 'identity').
export function serve(folder, port = 0) {
  const root = resolve(folder);
  const requests = [];
  const server = createServer(async (request, response) => {
    const path = (() => {
      try {
        return decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
      } catch {
        return request.url;
      }
    })();
    const entry = { method: request.method, path, status: 0, encoding: 'identity' };
    requests.push(entry);
    response.on('finish', () => { entry.status = response.statusCode; });
    try {
      let file = normalize(join(root, path));
      if (file !== root && !file.startsWith(root + sep)) {
        response.writeHead(403).end();
        return;
      }
      let info = await stat(file).catch(() => null);
      if (info && info.isDirectory()) {
        file = join(file, 'index.html');
        info = await stat(file).catch(() => null);
      }
      if (!info || !info.isFile() || (request.method !== 'GET' && request.method !== 'HEAD')) {
        response.writeHead(info ? 405 : 404, { 'Content-Type': 'text/plain' }).end(info ? 'GET only\n' : 'not found\n');
        return;
      }
      // Always asked again: the service worker keeps the files for offline play, not the HTTP cache.
      const headers = {
        'Content-Type': types[extname(file)] ?? 'application/octet-stream',
        'Content-Length': info.size,
        'Cache-Control': 'no-cache',
        'Last-Modified': info.mtime.toUTCString(),
      };
      const accepted = acceptedEncodings(request.headers['accept-encoding']);
      let sent = file;
      for (const [encoding, suffix] of encodings) {
        const copy = await stat(file + suffix).catch(() => null);
        if (!copy?.isFile())
          continue;
        headers.Vary = 'Accept-Encoding';
        if (entry.encoding === 'identity' && accepted.has(encoding)) {
          entry.encoding = headers['Content-Encoding'] = encoding;
          headers['Content-Length'] = copy.size;
          sent = file + suffix;
        }
      }
      headers.ETag = `"${info.mtimeMs.toString(36)}-${info.size.toString(36)}-${entry.encoding}"`;
      if ((request.headers['if-none-match'] ?? '').split(',').some((tag) => tag.trim() === headers.ETag)) {
        delete headers['Content-Length'];
        delete headers['Content-Encoding'];
        response.writeHead(304, headers).end();
        return;
      }
      response.writeHead(200, headers);
      if (request.method === 'HEAD')
        response.end();
      else
        createReadStream(sent).pipe(response);
    } catch (error) {
      response.writeHead(500, { 'Content-Type': 'text/plain' }).end(`${error.message}\n`);
    }
  });
  return new Promise((resolvePromise, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolvePromise({ server, url: `http://127.0.0.1:${server.address().port}/`, requests });
    });
  });
}

// Stops listening and drops the open connections at once.
export function stop(server) {
  return new Promise((resolvePromise) => {
    server.close(() => resolvePromise());
    server.closeAllConnections();
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node tests/web/serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const { url } = await serve(folder, Number(port ?? 0));
  console.log(`serving ${url} (Ctrl+C stops)`);
}
