// Starts the game on the page: checks what the browser can do, downloads the game with a progress bar,
// loads the data folder from IndexedDB, writes it back after every save, and tells the game when the page
// hides or the back gesture comes. Tests reach the game through window.sharkpack (docs/web.md).
'use strict';

(function () {
  // Filled in by tools/web/build.sh: the build's version and the sizes of the two big files.
  const SITE = /*SITE*/ { version: 'dev', sizes: {} } /*SITE*/;
  const CACHE = 'sharkpack-' + SITE.version;
  const DATA_DIR = '/data';
  const BIG_FILES = ['sharkpack.wasm', 'sharkpack.data'];

  const params = new URLSearchParams(location.search);
  const $ = (id) => document.getElementById(id);

  function showMessage(text, onTap) {
    $('loading').classList.add('hidden');
    $('message-text').textContent = text;
    const box = $('message');
    box.classList.remove('hidden');
    box.classList.toggle('tappable', !!onTap);
    box.onclick = onTap || null;
  }

  function setProgress(fraction, text) {
    $('progress').style.width = Math.round(Math.min(1, Math.max(0, fraction)) * 100) + '%';
    if (text !== undefined) $('status').textContent = text;
  }

  function webglMissing() {
    const probe = document.createElement('canvas');
    try {
      return !(probe.getContext('webgl') || probe.getContext('experimental-webgl'));
    } catch (e) {
      return true;
    }
  }

  // One IndexedDB write at a time; a commit during a write asks for one more after it.
  const flusher = {
    running: null,
    again: false,
    request() {
      if (this.running) {
        this.again = true;
        return this.running;
      }
      this.running = new Promise((resolve) => {
        FS.syncfs(false, (error) => {
          if (error) console.warn('sharkpack: saving to IndexedDB failed: ' + error);
          resolve();
        });
      }).then(() => {
        this.running = null;
        if (!this.again) return;
        this.again = false;
        return this.request();
      });
      return this.running;
    },
    flushed() {
      return this.running ? this.running.then(() => this.flushed()) : Promise.resolve();
    },
  };

  const hooks = {
    ready: false,
    dump: () => Module.ccall('sharkpack_scene_dump', 'string', [], []),
    flushed: () => flusher.flushed(),
  };
  window.sharkpack = hooks;

  // Downloads a file with progress, from the service worker's cache once it holds it.
  async function download(name, onBytes) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
    if (!response.body) return response.arrayBuffer();
    const reader = response.body.getReader();
    const parts = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      length += value.length;
      onBytes(value.length);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes.buffer;
  }

  // The service worker serves the site offline; it caches the small files itself, the page the big ones it
  // has just downloaded, so that a first visit downloads nothing twice.
  function keepForOffline(name, buffer) {
    if (!('caches' in window)) return;
    const type = name.endsWith('.wasm') ? 'application/wasm' : 'application/octet-stream';
    caches.open(CACHE)
      .then((cache) => cache.put(name, new Response(buffer.slice(0), { headers: { 'Content-Type': type } })))
      .catch(() => {});
  }

  async function downloadGame() {
    const total = BIG_FILES.reduce((sum, name) => sum + (SITE.sizes[name] || 0), 0);
    let received = 0;
    const onBytes = (count) => {
      received += count;
      const megabytes = (received / 1e6).toFixed(1);
      setProgress(total ? received / total : 0, total ? megabytes + ' of ' + (total / 1e6).toFixed(1) + ' MB'
                                                      : megabytes + ' MB');
    };
    const buffers = await Promise.all(BIG_FILES.map((name) => download(name, onBytes)));
    BIG_FILES.forEach((name, i) => keepForOffline(name, buffers[i]));
    return { wasm: buffers[0], data: buffers[1] };
  }

  function gameArguments() {
    const args = ['--data-dir', DATA_DIR];
    if (params.has('seed')) args.push('--seed', params.get('seed'));
    if (params.has('lang')) args.push('--lang', params.get('lang'));
    return args;
  }

  // The data folder lives in IndexedDB: loaded before the game starts.
  function mountDataFolder() {
    FS.mkdir(DATA_DIR);
    FS.mount(IDBFS, {}, DATA_DIR);
    Module.addRunDependency('sharkpack-data');
    FS.syncfs(true, (error) => {
      if (error) console.warn('sharkpack: reading the saved game from IndexedDB failed: ' + error);
      Module.removeRunDependency('sharkpack-data');
    });
  }

  let hidden = false;

  // Browsers let a page make sound only after a tap, a click or a key: SDL asks at the first touchstart,
  // which Chrome does not count, so the page asks again at each of those until the sound runs. Sound stops
  // while the page is hidden and goes on from the same place.
  function audioContext() {
    return window.Module && Module.SDL2 && Module.SDL2.audioContext;
  }
  function resumeSound() {
    const context = audioContext();
    if (context && context.state !== 'running' && !hidden) context.resume().catch(() => {});
  }
  function suspendSound() {
    const context = audioContext();
    if (context && context.state === 'running') context.suspend().catch(() => {});
  }

  function pageHidden(nowHidden) {
    if (nowHidden === hidden) return;
    hidden = nowHidden;
    if (hooks.ready) Module._sharkpack_page_hidden(hidden ? 1 : 0);
    if (hidden) {
      suspendSound();
      flusher.request();
    } else {
      resumeSound();
    }
  }

  // The back gesture pops an entry of our own, so that it reaches the game as its back key (closing a menu
  // or a dialog, or quitting the game, which saves it) instead of leaving the page; the entry is put back for
  // the next one. Once the game has quit, back leaves the page as usual.
  let ended = false;
  function catchBackGesture() {
    history.pushState({ sharkpack: true }, '');
    window.addEventListener('popstate', () => {
      if (ended) return;
      if (hooks.ready) Module._sharkpack_back();
      history.pushState({ sharkpack: true }, '');
    });
  }

  function listenToPage() {
    document.addEventListener('visibilitychange', () => pageHidden(document.visibilityState === 'hidden'));
    window.addEventListener('pagehide', () => pageHidden(true));
    window.addEventListener('pageshow', () => pageHidden(document.visibilityState === 'hidden'));
    // Pinch and double-tap zoom, and the context menu of a long press.
    for (const type of ['gesturestart', 'dblclick', 'contextmenu'])
      document.addEventListener(type, (event) => event.preventDefault());
    for (const type of ['pointerup', 'touchend', 'click', 'keydown'])
      document.addEventListener(type, resumeSound, true);
    catchBackGesture();
  }

  // The game quits on its back key: the page goes back to wherever the player came from, past its own entry;
  // with nowhere to go it stays, offering a new start.
  function onGameEnded(code) {
    ended = true;
    flusher.flushed().then(() => {
      if (code === 0) {
        showMessage('Your game is saved. Tap to play again.', () => location.reload());
        history.go(-2);
      } else {
        showMessage('Sharkpack stopped' + (lastError ? ': ' + lastError.replace(/^sharkpack: /, '') : '.') +
                    ' Tap to try again.', () => location.reload());
      }
    });
  }

  let lastError = '';

  function startGame(files) {
    setProgress(1, 'Starting…');
    window.Module = {
      canvas: $('canvas'),
      arguments: gameArguments(),
      wasmBinary: files.wasm,
      getPreloadedPackage: () => files.data,
      preRun: [mountDataFolder],
      print: (text) => console.log(text),
      printErr: (text) => {
        lastError = text;
        console.warn(text);
      },
      setStatus: () => {},
      sharkpackCommitted: () => flusher.request(),
      sharkpackReady: () => {
        hooks.ready = true;
        console.log('sharkpack ready');
        $('loading').classList.add('hidden');
        $('canvas').focus();
        if (document.visibilityState === 'hidden') Module._sharkpack_page_hidden(1);
      },
      sharkpackEnded: onGameEnded,
      onAbort: (what) => showMessage('Sharkpack stopped: ' + what + '. Reload the page to try again.'),
    };
    const script = document.createElement('script');
    script.src = 'sharkpack.js';
    script.onerror = () => showMessage('Sharkpack could not be loaded. Check the connection and reload.');
    document.body.appendChild(script);
  }

  function registerServiceWorker() {
    if ('serviceWorker' in navigator && SITE.version !== 'dev')
      navigator.serviceWorker.register('sw.js').catch((e) => console.warn('sharkpack: no offline play: ' + e));
  }

  // A second tab would keep its own copy of the save and overwrite the first one's; it waits its turn.
  function holdTheGame(start) {
    if (!navigator.locks) return start();
    navigator.locks.request('sharkpack-data', { ifAvailable: true }, (lock) => {
      if (!lock) {
        showMessage('Sharkpack is already open in another tab or window. Close it, then tap here.',
                    () => location.reload());
        return;
      }
      start();
      return new Promise(() => {});  // held as long as the page lives
    });
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showMessage('Sharkpack needs WebAssembly, which this browser does not have or has turned off. ' +
                'A current Chrome, Firefox, Safari or Edge plays it.');
    return;
  }
  if (webglMissing()) {
    showMessage('Sharkpack needs WebGL, which this browser does not have or has turned off. ' +
                'Turning on hardware acceleration in its settings, or a current browser, helps.');
    return;
  }
  registerServiceWorker();
  listenToPage();
  holdTheGame(() => {
    downloadGame().then(startGame).catch((error) => {
      showMessage('Sharkpack could not be downloaded (' + error.message + '). Check the connection and reload.',
                  () => location.reload());
    });
  });
})();
