// Serves one folder on 127.0.0.1 at a free port, for the browser test only. Every answer says `no-cache` and
// carries no validator, so the browser fetches each file afresh: what it keeps across visits is what the
// page itself stored (its service worker's cache, IndexedDB), never an HTTP cache entry. (`no-store` would do
// the same, but Chromium then reports a fetch read to its end through a stream reader as aborted.)
// `goOffline()` makes the server drop every connection, like a network that is gone, while its port, and so
// the page's origin and storage, stays the same.
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';

const MIME_TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
    '.css': 'text/css; charset=utf-8',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.ico': 'image/x-icon',
    '.txt': 'text/plain; charset=utf-8',
};

// The file a request path names inside root, or null when the path is malformed or climbs out of it.
function fileFor(root, url) {
    let path;
    try {
        path = decodeURIComponent(new URL(url, 'http://x').pathname);
    } catch {
        return null;
    }
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    return file.startsWith(root + sep) ? file : null;
}

async function answer(root, request, response) {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
        response.writeHead(405, { Allow: 'GET, HEAD' }).end();
        return;
    }
    const file = fileFor(root, request.url);
    const info = file && (await stat(file).catch(() => null));
    if (!info?.isFile()) {
        response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found\n');
        return;
    }
    response.writeHead(200, {
        'Content-Type': MIME_TYPES[extname(file)] ?? 'application/octet-stream',
        'Content-Length': info.size,
        'Cache-Control': 'no-cache',
    });
    if (request.method === 'HEAD') response.end();
    else createReadStream(file).pipe(response);
}

export async function serveFolder(folder) {
    const root = resolve(folder);
    const sockets = new Set();
    let offline = false;
    const server = createServer((request, response) => {
        answer(root, request, response).catch((error) => response.destroy(error));
    });
    server.on('connection', (socket) => {
        if (offline) return socket.destroy();
        sockets.add(socket);
        socket.on('close', () => sockets.delete(socket));
    });
    await new Promise((done, fail) => {
        server.once('error', fail);
        server.listen(0, '127.0.0.1', done);
    });
    const dropConnections = () => sockets.forEach((socket) => socket.destroy());
    return {
        origin: `http://127.0.0.1:${server.address().port}`,
        goOffline() {
            offline = true;
            dropConnections();
        },
        goOnline() {
            offline = false;
        },
        close() {
            dropConnections();
            return new Promise((done) => server.close(done));
        },
    };
}
