// What the browser test and the browser benchmark share: a static server for build/web,
// Debian's Chromium under playwright-core, real touches through the DevTools protocol,
// and the page's console function.
import { execFileSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const pageDir = path.join(root, 'build/web');

// A phone held sideways.
export const phone = { width: 844, height: 390, deviceScaleFactor: 3 };

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
};

// Serves build/web on 127.0.0.1 at a free port; resolves to { url, close }.
export function servePage() {
  const server = http.createServer(async (request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname.replace(/^\/+/, '') || 'index.html';
    const file = path.join(pageDir, path.normalize(name));
    if (!file.startsWith(pageDir + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise((done) => server.close(done)),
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

export async function openPhonePage(browser, url, viewport = phone) {
  const context = await browser.newContext({
    viewport: { width: viewport.width, height: viewport.height },
    deviceScaleFactor: viewport.deviceScaleFactor,
    isMobile: true,
    hasTouch: true,
  });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(url);
  await waitForGame(page);
  return { context, page, problems };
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
// canvas pixels scale to the page as the UI canvas does: by the smaller of the page's
// width over 1280 and height over 720.
export async function locate(page, name) {
  const reply = await consoleCommand(page, `locate ${name}`);
  if (!reply.ok) return null;
  const scale = await page.evaluate(() => Math.min(window.innerWidth / 1280, window.innerHeight / 720));
  return { x: reply.x * scale, y: reply.y * scale, radius: (reply.width / 2) * scale };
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

  // A quick tap: down for about a tenth of a second, a few frames, as a finger is.
  async tap(id, x, y) {
    await this.press(id, x, y);
    await new Promise((done) => setTimeout(done, 100));
    await this.lift(id);
  }
}
