// The page's side of the game, joined to the front of ringout.js at link time: the data
// folder kept in IndexedDB, the download of ringout.wasm, the console function, the frame
// times, and what the page tells the game (away, cancelled touches, safe-area insets).

// Preferences and the saved game live in this folder; IndexedDB keeps it between visits.
// `?log=1` in the page's address shows the developer log in the browser's console.
Module['arguments'] = ['--data-dir', '/ringout'];
if (/^(1|true|yes)$/.test(new URLSearchParams(location.search).get('log') || '')) {
  Module['arguments'].push('--log');
}

var ringoutStorage = {
  dir: '/ringout',
  usable: false, // false until loaded, and for good when IndexedDB refuses
  busy: false,
  again: false,
  lastStamp: 0,
  settle: null, // ends the IndexedDB round trip in progress, with its error if any
  retry: null, // the timer of the next try after a failed store
  retryMs: 0,
};

// IndexedDB ends a transaction it cannot finish (a full quota among others) with `abort`,
// which Emscripten's file system does not listen for: without this, such a store would
// never call back. Every transaction of the data folder's database reports its abort.
function ringoutWatchAborts() {
  var getDB = IDBFS.getDB;
  IDBFS.getDB = function (name, callback) {
    getDB(name, function (error, db) {
      if (db && !db.ringoutWatched) {
        db.ringoutWatched = true;
        var transaction = db.transaction;
        db.transaction = function () {
          var t = transaction.apply(db, arguments);
          t.addEventListener('abort', function () {
            if (ringoutStorage.settle) ringoutStorage.settle(t.error || 'the transaction was aborted');
          });
          return t;
        };
      }
      callback(error, db);
    });
  };
}

// One round trip to IndexedDB: `done(error)` is called exactly once, when the file system
// calls back, when a transaction aborts, when a call throws, or when nothing answered in
// time, so that the queue behind it always moves on.
function ringoutSync(populate, timeoutMs, done) {
  var settled = false;
  var answered = false; // the file system called back
  var released = false; // counted out of the file system's syncs in flight without its answer
  var timer = null;
  function settle(error) {
    if (settled) return;
    settled = true;
    clearTimeout(timer);
    if (ringoutStorage.settle === settle) ringoutStorage.settle = null;
    // A sync that the file system will never finish still counts as in flight there, and
    // every later one would warn of it.
    if (!answered && FS.syncFSRequests > 0) {
      FS.syncFSRequests--;
      released = true;
    }
    done(error || null);
  }
  ringoutStorage.settle = settle;
  timer = setTimeout(function () { settle('IndexedDB did not answer'); }, timeoutMs);
  try {
    FS.syncfs(populate, function (error) {
      answered = true;
      if (released) FS.syncFSRequests++; // it counts itself out as it answers
      settle(error);
    });
  } catch (e) {
    settle(e);
  }
}

Module['preRun'] = [].concat(Module['preRun'] || [], [function () {
  ringoutWatchAborts();
  FS.mkdir(ringoutStorage.dir);
  FS.mount(IDBFS, {}, ringoutStorage.dir);
  addRunDependency('ringout-storage');
  ringoutSync(true, 8000, function (error) {
    if (error) {
      // A private window may refuse IndexedDB: the game runs and says once that
      // progress will not be kept. Nothing is ever stored back then, so a later answer
      // cannot replace what the browser already keeps with an empty folder.
      Module['ringoutStorageRefused'] = true;
      console.warn('Ringout: no IndexedDB (' + error + '); progress will not be kept');
    } else {
      ringoutStorage.usable = true;
    }
    removeRunDependency('ringout-storage');
  });
}]);

function ringoutStore() {
  if (ringoutStorage.busy) {
    ringoutStorage.again = true;
    return;
  }
  clearTimeout(ringoutStorage.retry);
  ringoutStorage.retry = null;
  ringoutStorage.busy = true;
  ringoutStorage.again = false;
  // One IndexedDB transaction per sync: a tab closed during it keeps the old files whole.
  ringoutSync(false, 15000, function (error) {
    ringoutStorage.busy = false;
    if (error) {
      // Refused (a full quota, the browser clearing its storage): the game says once that
      // progress is not being kept, and the whole folder is tried again later, so that it
      // is stored as soon as the browser takes it again.
      if (!Module['ringoutStorageFailing']) console.warn('Ringout: could not store to IndexedDB: ' + error);
      Module['ringoutStorageFailing'] = true;
      ringoutStorage.retryMs = Math.min(Math.max(1000, ringoutStorage.retryMs * 2), 30000);
      ringoutStorage.retry = setTimeout(ringoutStore, ringoutStorage.retryMs);
      return;
    }
    if (Module['ringoutStorageFailing']) console.warn('Ringout: progress is stored again');
    Module['ringoutStorageFailing'] = false;
    ringoutStorage.retryMs = 0;
    if (ringoutStorage.again) ringoutStore();
  });
}

// Every file the game writes or deletes in the data folder (engine Files) lands here.
Module['ringoutStorageChanged'] = function (path) {
  if (!ringoutStorage.usable) return;
  // IndexedDB's copy is told apart by modification time in milliseconds: two saves within
  // one millisecond must still differ.
  if (FS.analyzePath(path).exists) {
    var stamp = Math.max(Date.now(), ringoutStorage.lastStamp + 1);
    ringoutStorage.lastStamp = stamp;
    FS.utime(path, stamp, stamp);
  }
  ringoutStore();
};

// Whether everything the game wrote is in IndexedDB (tests wait for it before reloading).
Module['ringoutStored'] = function () {
  return !ringoutStorage.busy && !ringoutStorage.again && !ringoutStorage.retry;
};

// ringout.wasm, fetched with its progress shown (Module.onRingoutLoadProgress) and a
// failure told (Module.onRingoutLoadFailed) instead of a page that waits for ever.
Module['instantiateWasm'] = function (imports, receiveInstance) {
  ringoutFetchWasm().then(function (bytes) {
    return WebAssembly.instantiate(bytes, imports);
  }).then(function (result) {
    receiveInstance(result.instance, result.module);
  }, function (error) {
    if (Module['onRingoutLoadFailed']) Module['onRingoutLoadFailed'](String(error && error.message || error));
  });
  return {};
};

function ringoutFetchWasm() {
  var progress = Module['onRingoutLoadProgress'] || function () {};
  return fetch('ringout.wasm', { credentials: 'same-origin' }).then(function (response) {
    if (!response.ok) throw new Error('ringout.wasm could not be downloaded (HTTP ' + response.status + ')');
    // The size the page was built with; else the response's own, when it is not compressed.
    var total = Module['ringoutWasmBytes'] ||
        (!response.headers.get('Content-Encoding') && Number(response.headers.get('Content-Length'))) || 0;
    if (!response.body || !response.body.getReader) return response.arrayBuffer();
    var reader = response.body.getReader();
    var chunks = [];
    var loaded = 0;
    function next() {
      return reader.read().then(function (step) {
        if (step.done) {
          var bytes = new Uint8Array(loaded);
          var at = 0;
          for (var chunk of chunks) {
            bytes.set(chunk, at);
            at += chunk.length;
          }
          return bytes;
        }
        chunks.push(step.value);
        loaded += step.value.length;
        progress(loaded, total);
        return next();
      });
    }
    progress(0, total);
    return next();
  }, function (error) {
    throw new Error('ringout.wasm could not be downloaded (' + (error && error.message || error) + ')');
  });
}

// One console command (CONSOLE.md); returns its one-line JSON reply.
Module['ringoutConsole'] = function (line) {
  return Module['ccall']('ringout_console', 'string', ['string'], [String(line)]);
};

// The seconds each of the last frames took, newest last, as the game measured them.
Module['ringoutFrameTimes'] = [];
Module['ringoutFrameDone'] = function (seconds) {
  var times = Module['ringoutFrameTimes'];
  times.push(seconds);
  if (times.length > 1200) times.splice(0, times.length - 600);
  if (Module['onRingoutFrame']) Module['onRingoutFrame'](times.length);
};

// Canvas pixels per CSS pixel, chosen by the game from its frame times: the page resizes
// the canvas as after a change of window size, and SDL and the game follow.
Module['ringoutPixelRatio'] = 0; // 0: the device's, until the game chooses
Module['ringoutSetPixelRatio'] = function (ratio) {
  Module['ringoutPixelRatio'] = ratio;
  window.dispatchEvent(new Event('resize'));
};

// A rumble of this many milliseconds, on a browser with the vibration API (a phone's).
Module['ringoutVibrate'] = function (ms) {
  if (typeof navigator.vibrate === 'function') navigator.vibrate(ms);
};

// The page away (hidden, or turned upright) or back: the game pauses as on a desktop's
// focus loss, runs no frames while away, and comes back paused.
Module['ringoutPageAway'] = function (away) {
  Module['ccall']('ringout_page_away', null, ['number'], [away ? 1 : 0]);
};

// The system took these touches (touchcancel): SDL's lifts of them are cancels.
Module['ringoutTouchesCancelled'] = function (identifiers) {
  for (var id of identifiers) Module['ccall']('ringout_touch_cancelled', null, ['number'], [id]);
};

// The screen's safe-area insets and the page's size, in CSS pixels.
Module['ringoutSafeArea'] = function (left, top, right, bottom, width, height) {
  Module['ccall']('ringout_safe_area', null, ['number', 'number', 'number', 'number', 'number', 'number'],
                  [left, top, right, bottom, width, height]);
};
