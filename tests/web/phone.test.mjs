// The page on a real phone, in headless Chromium with real touches: a notch's insets kept
// clear, a phone turned upright mid-fight, a touch the system takes, a full quota, the
// developer log, the delivery of the files, the loading cover, offline play and a new
// version. Screenshots go to build/web-test/ to be looked at.
import assert from 'node:assert/strict';
import { cp, mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  Fingers,
  consoleCommand,
  launchBrowser,
  locate,
  openPhonePage,
  pageDir,
  phone,
  phones,
  servePage,
  shotsDir,
  tapIntoPlay,
  toastsSeen,
  waitForGame,
  waitForState,
} from './support.mjs';

let server;
let browser;

before(async () => {
  await mkdir(shotsDir, { recursive: true });
  server = await servePage();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// The monsters would fight on meanwhile: they fall and the character is healed and rested.
async function calm(page) {
  await consoleCommand(page, 'kill mobs');
  await consoleCommand(page, 'set player.HP 1000');
  await consoleCommand(page, 'set player.ST 3');
}

// Every named element's box lies inside the safe area (CSS pixels).
async function expectInside(page, device, names) {
  const { left, top, right, bottom } = device.insets;
  for (const name of names) {
    const at = await locate(page, name);
    assert.ok(at, `${name} is on screen`);
    assert.ok(at.left >= left - 0.5 && at.top >= top - 0.5, `${name} clear of the top and left insets: ${JSON.stringify(at)}`);
    assert.ok(at.right <= device.width - right + 0.5 && at.bottom <= device.height - bottom + 0.5,
      `${name} clear of the right and bottom insets: ${JSON.stringify(at)}`);
  }
}

for (const device of phones) {
  describe(`a phone held sideways, ${device.name}, with a notch's insets`, () => {
    const shot = (name) => path.join(shotsDir, `${device.width}x${device.height}-${name}.png`);
    let context;
    let page;
    let fingers;
    let problems;

    before(async () => {
      ({ context, page, problems } = await openPhonePage(browser, server.url, device));
      fingers = await Fingers.on(page);
    });
    after(async () => {
      await context?.close();
    });

    test('the HUD, the sticks and the buttons stay inside the safe area', async () => {
      await page.screenshot({ path: shot('title') });
      await expectInside(page, device, ['title']);
      await tapIntoPlay(page, fingers, `${device.width}x${device.height}-`);
      await calm(page);
      await page.waitForTimeout(300);
      await page.screenshot({ path: shot('play') });
      await expectInside(page, device, ['move', 'attack', 'dodge', 'shield', 'pause', 'swap']);
      await consoleCommand(page, 'press pause');
      await page.waitForTimeout(200);
      await page.screenshot({ path: shot('pause') });
      await expectInside(page, device, ['resume', 'save', 'exit']);
      await consoleCommand(page, 'press resume');
      assert.deepEqual(problems, []);
    });

    test('a touch the system takes lets go of the attack stick without a dash; a release still dashes', async () => {
      await waitForState(page, (s) => s.scene === 'PlayScene' && !s.game.isPaused, 'play');
      await consoleCommand(page, 'weapon 0');
      await calm(page);
      await consoleCommand(page, 'set player.x 0');
      await consoleCommand(page, 'set player.y 0');
      const attack = await locate(page, 'attack');
      // Aimed down, then the notification shade comes down over the thumb.
      await fingers.press(11, attack.x, attack.y);
      await fingers.slide(11, attack.x, attack.y + attack.radius * 0.9);
      await page.waitForTimeout(200);
      await fingers.cancelAll();
      await page.waitForTimeout(600);
      const after = await consoleCommand(page, 'dump');
      assert.equal(after.player.rolling, false, 'no dash');
      assert.ok(Math.hypot(after.player.x, after.player.y) < 0.5, `the character stayed: ${after.player.x}, ${after.player.y}`);
      // The stick is free again: the same aim, lifted, dashes.
      await calm(page);
      await fingers.press(11, attack.x, attack.y);
      await fingers.slide(11, attack.x, attack.y + attack.radius * 0.9);
      await page.waitForTimeout(200);
      await fingers.lift(11);
      await waitForState(page, (s) => s.player.y < after.player.y - 1, 'the dash down');
      assert.deepEqual(problems, [], 'no errors from the page or its handlers');
    });

    test('turned upright mid-fight: paused with no frames under the cover; turned back: still paused', async () => {
      await calm(page);
      const fighting = await waitForState(page, (s) => s.scene === 'PlayScene' && !s.game.isPaused, 'play');
      await consoleCommand(page, 'spawn mob 0 3 0');
      await page.setViewportSize({ width: device.height, height: device.width });
      await page.waitForFunction(() => getComputedStyle(document.getElementById('turn')).display === 'flex');
      const upright = await consoleCommand(page, 'dump');
      assert.equal(upright.game.isPaused, true);
      assert.equal(upright.screens.Pause, true, 'the pause panel is up');
      assert.ok(upright.frame >= fighting.frame);
      assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('turn-fullscreen')).display), 'block',
        'the cover offers full screen and landscape');
      await page.screenshot({ path: shot('upright') });
      await page.waitForTimeout(1500);
      const later = await consoleCommand(page, 'dump');
      assert.equal(later.frame, upright.frame, 'no frames run under the cover');
      assert.deepEqual([later.player.HP, later.player.SP], [upright.player.HP, upright.player.SP]);
      await page.setViewportSize({ width: device.width, height: device.height });
      const back = await waitForState(page, (s) => s.frame > upright.frame + 10, 'frames again once turned back');
      assert.equal(back.screens.Pause, true, 'still paused, waiting for the player');
      assert.equal(back.game.isPaused, true);
      await consoleCommand(page, 'press resume');
      assert.deepEqual(problems, []);
    });
  });
}

test('a full quota: the game says once that progress is not kept, retries, and keeps it once the browser takes it again', async () => {
  const { context, page, problems } = await openPhonePage(browser, server.url, { ...phone, deviceScaleFactor: 1 });
  // Full from the start: the first files the game writes (the lobby's, the run's) are refused.
  const cdp = await context.newCDPSession(page);
  const origin = new URL(server.url).origin;
  await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
  await tapIntoPlay(page, await Fingers.on(page), 'quota-');
  assert.equal((await consoleCommand(page, 'set seeds 500')).ok, true);
  assert.equal((await consoleCommand(page, 'set pref.STAT21 2')).ok, true);
  const notice = 'Progress will not be kept in this browser.';
  await waitForState(page, () => toastsSeen(page).includes(notice), 'the notice');
  assert.equal(await page.evaluate(() => Module.ringoutStored()), false, 'not stored, still to do');
  await consoleCommand(page, 'set pref.STAT22 1');
  await page.waitForTimeout(1500);
  await consoleCommand(page, 'dump');
  assert.equal(toastsSeen(page).filter((t) => t === notice).length, 1, 'told once');
  // The browser takes data again: the retry stores everything, with no new write needed.
  await cdp.send('Storage.overrideQuotaForOrigin', { origin });
  await page.waitForFunction(() => Module.ringoutStored(), null, { timeout: 40000, polling: 100 });
  await page.reload();
  await waitForGame(page);
  const state = await consoleCommand(page, 'dump');
  assert.equal(state.prefs.STAT21, 2);
  assert.equal(state.prefs.STAT22, 1);
  assert.equal(state.prefs.seeds, 500);
  assert.deepEqual(problems.filter((p) => !/QuotaExceeded/.test(p)), []);
  await context.close();
});

test('the full-screen button is away in a fight and back on the upgrade screen', async () => {
  const { context, page, problems } = await openPhonePage(browser, server.url, { ...phone, deviceScaleFactor: 1 });
  await tapIntoPlay(page, await Fingers.on(page), 'upgrade-');
  const shown = (want) => page.waitForFunction(
    (w) => (getComputedStyle(document.getElementById('fullscreen')).display !== 'none') === w, want, { timeout: 5000 });
  await shown(false);
  // Rounds won at once (the console runs their frames) until the upgrade screen comes.
  const passes = await page.evaluate(() => {
    const run = (line) => JSON.parse(Module.ringoutConsole(line));
    run('set seeds 500');
    for (let i = 0; i < 200; ++i) {
      for (const line of ['seconds 2', 'set player.HP 3', 'kill mobs', 'frames 61']) run(line);
      if (run('locate upgradedone').ok) return i;
      run('press pick1');
    }
    return -1;
  });
  assert.ok(passes >= 0, 'the upgrade screen came');
  await shown(true);
  await page.screenshot({ path: path.join(shotsDir, 'upgrade-screen.png') });
  assert.deepEqual(problems, []);
  await context.close();
});

test('the developer log stays out of the browser console; ?log=1 lets it in', async () => {
  const lines = async (url) => {
    const { context, page } = await openPhonePage(browser, url, { ...phone, deviceScaleFactor: 1 });
    const seen = [];
    page.on('console', (m) => seen.push(m.text()));
    await page.reload();
    await waitForGame(page);
    await tapIntoPlay(page, await Fingers.on(page), 'log-');
    await consoleCommand(page, 'kill mobs');
    await page.waitForTimeout(300);
    await context.close();
    return seen.filter((t) => /is Done|^==|killed/.test(t));
  };
  assert.deepEqual(await lines(server.url), []);
  assert.ok((await lines(`${server.url}?log=1`)).length > 0, 'the log is there when asked for');
});

// A request to the page's server: the response's coding and the bytes sent.
function fetchRaw(url, acceptEncoding) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers: acceptEncoding ? { 'Accept-Encoding': acceptEncoding } : {} }, (response) => {
      let bytes = 0;
      response.on('data', (chunk) => { bytes += chunk.length; });
      response.on('end', () => resolve({ coding: response.headers['content-encoding'] || 'identity', bytes, status: response.statusCode }));
    }).on('error', reject);
  });
}

test('the files go precompressed as the browser accepts them, and the page is at most 1.2 MiB gzipped', async () => {
  const wasm = `${server.url}ringout.wasm`;
  const br = await fetchRaw(wasm, 'gzip, deflate, br');
  const gz = await fetchRaw(wasm, 'gzip;q=1.0, identity;q=0.5');
  const plain = await fetchRaw(wasm, '');
  assert.deepEqual([br.coding, gz.coding, plain.coding], ['br', 'gzip', 'identity']);
  assert.ok(br.bytes < gz.bytes && gz.bytes < plain.bytes / 2, JSON.stringify({ br, gz, plain }));
  let total = 0;
  for (const file of ['', 'ringout.js', 'ringout.wasm', 'sw.js', 'manifest.webmanifest', 'icons/favicon-32.png']) {
    const got = await fetchRaw(server.url + file, 'gzip');
    assert.equal(got.status, 200, file);
    total += got.bytes;
  }
  assert.ok(total <= 1.2 * 1024 * 1024, `the page is ${(total / 1048576).toFixed(2)} MiB gzipped`);
  // Installable: the manifest names what a home screen needs, and its icons are there.
  const manifest = JSON.parse(await readFile(path.join(pageDir, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'landscape');
  assert.ok(manifest.name && manifest.short_name && manifest.theme_color && manifest.background_color);
  assert.deepEqual(manifest.icons.map((i) => `${i.sizes} ${i.purpose}`).sort(), ['192x192 any', '512x512 any', '512x512 maskable']);
  for (const icon of [...manifest.icons.map((i) => i.src), 'icons/apple-touch-icon.png']) {
    const got = await fetchRaw(server.url + icon, '');
    assert.ok(got.status === 200 && got.bytes > 1000, icon);
  }
  console.log(`page: ${(total / 1048576).toFixed(3)} MiB gzipped, ringout.wasm ${(br.bytes / 1048576).toFixed(3)} MiB as brotli`);
});

test('the loading cover shows the download going; a failed download says so and Retry loads the game', async () => {
  // No service worker: every start downloads, as a first visit does.
  const context = await browser.newContext({
    viewport: { width: phone.width, height: phone.height },
    isMobile: true,
    hasTouch: true,
    serviceWorkers: 'block',
  });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  const status = () => page.evaluate(() => document.querySelector('#loading .status').textContent);
  // A slow phone link: about 1.6 Mbit/s.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 40, downloadThroughput: 200 * 1024, uploadThroughput: 100 * 1024,
  });
  await page.goto(server.url);
  await page.waitForFunction(() => /Loading… ([2-9]\d)%/.test(document.querySelector('#loading .status').textContent),
    null, { timeout: 20000, polling: 50 });
  await page.screenshot({ path: path.join(shotsDir, 'loading-progress.png') });
  assert.match(await status(), /^Loading… \d+%$/);
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await waitForGame(page);

  await page.route('**/ringout.wasm', (route) => route.abort('connectionfailed'));
  await page.reload();
  await page.waitForFunction(() => getComputedStyle(document.getElementById('retry')).display !== 'none', null, { timeout: 20000 });
  assert.equal(await status(), 'Ringout could not be loaded');
  assert.match(await page.evaluate(() => document.querySelector('#loading .problem').textContent), /ringout\.wasm could not be downloaded/);
  await page.screenshot({ path: path.join(shotsDir, 'loading-failed.png') });
  assert.deepEqual(problems, [], 'no uncaught error');
  await page.unroute('**/ringout.wasm');
  const retry = await page.evaluate(() => {
    const r = document.getElementById('retry').getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  });
  await (await Fingers.on(page)).tap(1, retry.x, retry.y);
  await waitForGame(page);
  await context.close();
});

test('installed: the game starts offline; a new version waits for the next start, never mid-run', async () => {
  const dir = await mkdtemp(path.join(os.tmpdir(), 'ringout-page-'));
  await cp(pageDir, dir, { recursive: true });
  const own = await servePage(dir);
  const { context, page, problems } = await openPhonePage(browser, own.url, { ...phone, deviceScaleFactor: 1 });
  try {
    const cacheNames = () => page.evaluate(() => caches.keys());
    await page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.ready;
      const names = await caches.keys();
      return registration.active && names.length === 1 && (await (await caches.open(names[0])).match('ringout.wasm'));
    }, null, { timeout: 20000, polling: 200 });
    const [first] = await cacheNames();

    // A new build is served: the next start finds it and installs it beside the old one,
    // while the run that start began plays on the old version.
    const sw = path.join(dir, 'sw.js');
    await writeFile(sw, (await readFile(sw, 'utf8')).replace(/const version = '([^']+)'/, "const version = '$1-next'"));
    await rm(`${sw}.gz`);
    await rm(`${sw}.br`);
    await page.reload();
    await waitForGame(page);
    await page.evaluate(() => { window.sameRun = true; });
    await tapIntoPlay(page, await Fingers.on(page), 'update-');
    // Found before the game loaded, the new version took over at once; found later, it waits.
    await page.waitForFunction(async () => !!(await navigator.serviceWorker.getRegistration()).waiting ||
      (await caches.keys()).every((name) => name.endsWith('-next')), null, { timeout: 60000, polling: 200 });
    const waiting = (await cacheNames()).length === 2;
    const frameBefore = (await consoleCommand(page, 'dump')).frame;
    await waitForState(page, (s) => s.frame > frameBefore + 30, 'the run going on');
    assert.equal(await page.evaluate(() => window.sameRun), true, 'the run was not reloaded');
    if (waiting) assert.deepEqual((await cacheNames()).sort(), [first, `${first}-next`].sort(), 'the old version plays on');

    // The next start takes the new version, before the game loads.
    await page.reload();
    await waitForGame(page);
    // The old version's files go once the new one has taken over.
    await page.waitForFunction((name) => caches.keys().then((names) => names.length === 1 && names[0] === name),
      `${first}-next`, { timeout: 10000, polling: 100 });

    // Offline: the game still starts, from the worker's files alone, once the new worker
    // has finished taking over (deleting the old files comes before it controls the page).
    await page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      const controller = navigator.serviceWorker.controller;
      return !registration.installing && !registration.waiting && registration.active?.state === 'activated' &&
        controller?.state === 'activated' && controller.scriptURL === registration.active.scriptURL;
    }, null, { timeout: 10000, polling: 100 });
    await context.setOffline(true);
    await page.reload();
    await waitForGame(page);
    assert.ok((await consoleCommand(page, 'dump')).scene, 'a scene is up');
    assert.deepEqual(problems.filter((p) => !/ServiceWorker|sw\.js/.test(p)), []);
  } finally {
    await context.close();
    await own.close();
    await rm(dir, { recursive: true, force: true });
  }
});
