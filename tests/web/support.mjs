// What the browser test and the browser benchmark share: the page's own server for
// build/web, Debian's Chromium under playwright-core, real touches through the DevTools
// protocol, the page's console function, and a phone's safe-area insets.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const pageDir = path.join(root, 'build/web');
// Screenshots of the page, to be looked at.
export const shotsDir = path.join(root, 'build/web-test');

// A phone held sideways.
export const phone = { width: 844, height: 390, deviceScaleFactor: 3 };
// Two phones held sideways, with the insets of a notch on the left and right and of the
// home bar below (in CSS pixels).
export const phones = [
  { name: '844x390 DPR 3', width: 844, height: 390, deviceScaleFactor: 3, insets: { left: 47, top: 0, right: 47, bottom: 21 } },
  { name: '740x360 DPR 2', width: 740, height: 360, deviceScaleFactor: 2, insets: { left: 32, top: 0, right: 32, bottom: 16 } },
];

// Serves `dir` (build/web by default) with scripts/serve-page, the server that scripts/web
// serve runs, on 127.0.0.1 at `port` (0: a free one); resolves to { url, port, close }.
export function servePage(dir = pageDir, port = 0) {
  const child = spawn('python3', [path.join(root, 'scripts/serve-page'), '--dir', dir, '--port', String(port)], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return new Promise((resolve, reject) => {
    let out = '';
    child.on('error', reject);
    child.on('exit', (code) => reject(new Error(`scripts/serve-page ended (${code}): ${out}`)));
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(out);
      if (!found) return;
      child.removeAllListeners('exit');
      resolve({
        url: found[0],
        port: Number(found[1]),
        close: () => new Promise((done) => {
          child.once('exit', () => done());
          child.kill();
        }),
      });
    });
  });
}

// Chromium from RINGOUT_CHROMIUM, else the one on PATH.
export function findChromium() {
  if (process.env.RINGOUT_CHROMIUM) return process.env.RINGOUT_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not this name
    }
  }
  throw new Error('no chromium on PATH (scripts/deps --web installs it; or set RINGOUT_CHROMIUM)');
}

// Headless, offline and quiet: no background connections the closed network would refuse.
export function launchBrowser() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: [
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
}

export async function openPhonePage(browser, url, viewport = phone, contextOptions = {}) {
  const context = await browser.newContext({
    viewport: { width: viewport.width, height: viewport.height },
    deviceScaleFactor: viewport.deviceScaleFactor,
    isMobile: true,
    hasTouch: true,
    ...contextOptions,
  });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  if (viewport.insets) await setInsets(page, viewport.insets);
  await page.goto(url);
  await waitForGame(page);
  return { context, page, problems };
}

// The screen's safe-area insets as a phone's notch and home bar make them, in CSS pixels:
// env(safe-area-inset-*) on the page.
export async function setInsets(page, insets) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
}

// Until the game has drawn its first frame.
export async function waitForGame(page) {
  await page.waitForFunction(() => window.Module && Module.ringoutFirstFrameMs > 0, null, { timeout: 30000 });
}

const toasts = new WeakMap();

// One console command through the page's function; the parsed JSON reply.
export async function consoleCommand(page, line) {
  const reply = JSON.parse(await page.evaluate((l) => Module.ringoutConsole(l), line));
  if (reply.events) toasts.set(page, [...toastsSeen(page), ...reply.events.toasts]);
  return reply;
}

// Every toast that the dumps of this page's console have reported so far.
export function toastsSeen(page) {
  return toasts.get(page) || [];
}

// Polls `dump` until test(state) holds; the state that passed. Frames run in real time.
// `eachPoll`, if given, runs before every look (a test's set-up that must keep holding).
export async function waitForState(page, test, what, timeoutMs = 10000, eachPoll = null) {
  const end = Date.now() + timeoutMs;
  let state;
  for (;;) {
    if (eachPoll) await eachPoll();
    state = await consoleCommand(page, 'dump');
    if (test(state)) return state;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}; last state: ${JSON.stringify({ scene: state.scene, frame: state.frame, timeScale: state.timeScale, player: state.player, screens: state.screens })}`);
    await page.waitForTimeout(30);
  }
}

// Where `locate NAME` says a finger would press, in page (CSS) pixels. The console's
// canvas pixels scale to the page as the UI canvas does: by the smaller of the safe area's
// width over 1280 and its height over 720.
export async function locate(page, name) {
  const reply = await consoleCommand(page, `locate ${name}`);
  if (!reply.ok) return null;
  const scale = await page.evaluate(() => {
    const s = getComputedStyle(document.getElementById('safe'));
    const width = window.innerWidth - parseFloat(s.paddingLeft) - parseFloat(s.paddingRight);
    const height = window.innerHeight - parseFloat(s.paddingTop) - parseFloat(s.paddingBottom);
    return Math.min(width / 1280, height / 720);
  });
  return {
    x: reply.x * scale,
    y: reply.y * scale,
    radius: (reply.width / 2) * scale,
    left: (reply.x - reply.width / 2) * scale,
    right: (reply.x + reply.width / 2) * scale,
    top: (reply.y - reply.height / 2) * scale,
    bottom: (reply.y + reply.height / 2) * scale,
  };
}

// Real touches, several fingers at once, through Input.dispatchTouchEvent.
export class Fingers {
  constructor(cdp) {
    this.cdp = cdp;
    this.down = new Map();
  }

  static async on(page) {
    return new Fingers(await page.context().newCDPSession(page));
  }

  points() {
    return [...this.down.entries()].map(([id, p]) => ({ id, x: p.x, y: p.y, radiusX: 8, radiusY: 8, force: 1 }));
  }

  async press(id, x, y) {
    this.down.set(id, { x, y });
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: this.points() });
  }

  // Slides a held finger to (x, y) in a few steps, as a thumb does.
  async slide(id, x, y, steps = 6) {
    const from = this.down.get(id);
    for (let i = 1; i <= steps; ++i) {
      this.down.set(id, { x: from.x + ((x - from.x) * i) / steps, y: from.y + ((y - from.y) * i) / steps });
      await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: this.points() });
    }
  }

  // Lifts one finger; the others stay down. Chromium ends the touches that touchEnd
  // names (all of them when it names none).
  async lift(id) {
    const lifted = this.points().filter((p) => p.id === id);
    this.down.delete(id);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: lifted });
  }

  // The system takes every finger that is down (Chromium cancels them all at once).
  async cancelAll() {
    this.down.clear();
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
  }

  // A quick tap: down for about a tenth of a second, a few frames, as a finger is.
  async tap(id, x, y) {
    await this.press(id, x, y);
    await new Promise((done) => setTimeout(done, 100));
    await this.lift(id);
  }
}

const inPlay = (s) => s.scene === 'PlayScene' && s.player != null && !s.game.isPaused;

// Taps through whatever stands before play (title, lobby, intro) as a player would,
// with real touches on each screen's button; a screenshot of every screen on the way.
export async function tapIntoPlay(page, fingers, prefix = '') {
  const seen = [];
  let calm = 0; // dumps in a row that found play running: a new scene may pause at once
  for (const end = Date.now() + 30000; Date.now() < end && calm < 3; ) {
    const state = await consoleCommand(page, 'dump');
    calm = inPlay(state) ? calm + 1 : 0;
    let tapped = false;
    for (const button of ['title', 'start', 'intro']) {
      const at = await locate(page, button);
      if (!at) continue;
      seen.push(`${state.scene}:${button}`);
      await page.screenshot({ path: path.join(shotsDir, `${prefix}${seen.length}-${state.scene}-${button}.png`) });
      await fingers.tap(1, at.x, at.y);
      tapped = true;
      // On once the button has gone (a new scene, a closed panel).
      const gone = Date.now() + 4000;
      while (Date.now() < gone && (await locate(page, button))) await page.waitForTimeout(50);
      break;
    }
    if (tapped) continue;
    // The intro's story runs for many seconds before its button: run those frames at once.
    if (state.screens?.StartingScene) await consoleCommand(page, 'frames 120');
    await page.waitForTimeout(100);
  }
  assert.ok(calm >= 3, `in play after ${seen.join(', ') || 'no screens'}`);
  return seen;
}

