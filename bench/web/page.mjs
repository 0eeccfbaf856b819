// The web page's budgets, measured in headless Chromium (software WebGL) on this machine:
// the download (ringout.wasm + ringout.js gzipped), page load to the first scene on
// screen, and the play scene's frame rate with 30 monsters over 600 frames, from the
// frame times the game itself measures.
//   scripts/web && npm ci --prefix tests/web && node bench/web/page.mjs
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { consoleCommand, launchBrowser, openPhonePage, pageDir, phone, servePage } from '../../tests/web/support.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function downloadBytes() {
  let total = 0;
  for (const name of ['ringout.wasm', 'ringout.js']) {
    total += gzipSync(await readFile(path.join(pageDir, name)), { level: 9 }).length;
  }
  return total;
}

// Navigation start to the first frame drawn, in a fresh context (nothing cached).
async function loadMs(browser, url) {
  const { context, page } = await openPhonePage(browser, url);
  const ms = await page.evaluate(() => Module.ringoutFirstFrameMs);
  await context.close();
  return ms;
}

// 30 monsters of mixed kinds in the arena, then 600 frames as the page runs them.
async function busyArena(browser, url, viewport) {
  const { context, page } = await openPhonePage(browser, url, viewport);
  await consoleCommand(page, 'scene PlayScene');
  await page.waitForTimeout(500);
  for (let i = 0; i < 30; ++i) {
    const angle = (i / 30) * 2 * Math.PI;
    const reply = await consoleCommand(page, `spawn mob ${i % 20} ${(6 * Math.cos(angle)).toFixed(2)} ${(6 * Math.sin(angle)).toFixed(2)}`);
    if (!reply.ok) throw new Error(`spawn failed: ${reply.error}`);
  }
  await page.evaluate(() => (Module.ringoutFrameTimes.length = 0));
  await page.waitForFunction(() => Module.ringoutFrameTimes.length >= 600, null, { timeout: 120000, polling: 200 });
  const times = await page.evaluate(() => Module.ringoutFrameTimes.slice(0, 600));
  const alive = (await consoleCommand(page, 'dump')).mobs.length;
  await context.close();
  const seconds = times.reduce((a, b) => a + b, 0);
  return {
    fps: 600 / seconds,
    slowFrames: times.filter((t) => t > 1.5 / 60).length,
    medianMs: median(times) * 1000,
    alive,
  };
}

const server = await servePage();
const browser = await launchBrowser();
try {
  console.log(`download: ${(await downloadBytes() / 1e6).toFixed(2)} MB gzipped (wasm + js)`);
  const loads = [];
  for (let i = 0; i < 5; ++i) loads.push(await loadMs(browser, server.url));
  console.log(`load to first scene: median ${median(loads).toFixed(0)} ms of 5 (${loads.map((m) => m.toFixed(0)).join(', ')})`);
  for (const deviceScaleFactor of [1, 2, phone.deviceScaleFactor]) {
    const r = await busyArena(browser, server.url, { ...phone, deviceScaleFactor });
    console.log(`30 monsters, 600 frames at ${phone.width}x${phone.height} x${deviceScaleFactor}: ` +
      `${r.fps.toFixed(1)} fps, median frame ${r.medianMs.toFixed(1)} ms, ${r.slowFrames} frames over 25 ms, ${r.alive} monsters left`);
  }
} finally {
  await browser.close();
  await server.close();
}
