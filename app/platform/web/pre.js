// The page's side of the game, joined to the front of ringout.js at link time: the data
// folder kept in IndexedDB, the console function, and the frame times.

// Preferences and the saved game live in this folder; IndexedDB keeps it between visits.
Module['arguments'] = ['--data-dir', '/ringout'];

var ringoutStorage = {
  dir: '/ringout',
  usable: false, // false until loaded, and for good when IndexedDB refuses
  busy: false,
  again: false,
  lastStamp: 0,
};

Module['preRun'] = [].concat(Module['preRun'] || [], [function () {
  FS.mkdir(ringoutStorage.dir);
  FS.mount(IDBFS, {}, ringoutStorage.dir);
  addRunDependency('ringout-storage');
  var settled = false;
  function loaded(error) {
    if (settled) return;
    settled = true;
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
  }
  setTimeout(function () { loaded('IndexedDB did not answer'); }, 8000);
  try {
    FS.syncfs(true, loaded);
  } catch (e) {
    loaded(e);
  }
}]);

function ringoutStore() {
  if (ringoutStorage.busy) {
    ringoutStorage.again = true;
    return;
  }
  ringoutStorage.busy = true;
  // One IndexedDB transaction per sync: a tab closed during it keeps the old files whole.
  FS.syncfs(false, function (error) {
    ringoutStorage.busy = false;
    if (error) console.warn('Ringout: could not store to IndexedDB: ' + error);
    if (ringoutStorage.again) {
      ringoutStorage.again = false;
      ringoutStore();
    }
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

// Whether the last sync to IndexedDB is done (tests wait for it before reloading).
Module['ringoutStored'] = function () {
  return !ringoutStorage.busy && !ringoutStorage.again;
};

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

// A rumble of this many milliseconds, on a browser with the vibration API (a phone's).
Module['ringoutVibrate'] = function (ms) {
  if (typeof navigator.vibrate === 'function') navigator.vibrate(ms);
};

// The page hidden or shown again: the game pauses as on a desktop's focus loss.
Module['ringoutPageHidden'] = function (hidden) {
  Module['ccall']('ringout_page_hidden', null, ['number'], [hidden ? 1 : 0]);
};
