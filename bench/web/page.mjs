// The web page's budgets, measured in headless Chromium (software WebGL) on this machine:
// the download (ringout.wasm + ringout.js gzipped), page load to the first scene on
// screen, the WebAssembly heap at the title and after 15 s of round 95, and the play
// scene's frame rate with 30 monsters over 600 frames, from the frame times the game
// itself measures (the median of RUNS runs at each pixel ratio).
//   scripts/web && npm ci --prefix tests/web && node bench/web/page.mjs [RUNS]
import { loadavg } from 'node:os';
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

// The WebAssembly memory's size in MiB: a heap that grows never shrinks, so this is the
// most the page's heap has held so far.
const heapMiB = (page) => page.evaluate(() => wasmMemory.buffer.byteLength / (1024 * 1024));

// At the title once its music plays, then in round 95 (past the intro, the character
// topped up) after 15 s of play.
async function heapInRound95(browser, url) {
  const { context, page } = await openPhonePage(browser, url);
  await page.waitForTimeout(3000);
  const title = await heapMiB(page);
  await consoleCommand(page, 'scene PlayScene');
  for (let i = 0; i < 40 && !(await consoleCommand(page, 'press skip')).ok; ++i) {
    await consoleCommand(page, 'frames 30');
  }
  await consoleCommand(page, 'set StageNum 95');
  const loaded = await consoleCommand(page, 'load 95');
  if (!loaded.ok) throw new Error(`load 95 failed: ${loaded.error}`);
  const immortal = setInterval(() => consoleCommand(page, 'set player.HP 20').catch(() => {}), 200);
  await page.waitForTimeout(15000);
  clearInterval(immortal);
  const round95 = await heapMiB(page);
  const state = await consoleCommand(page, 'dump');
  await context.close();
  if (state.game.StageNum !== 95) throw new Error(`not in round 95: ${JSON.stringify(state.game)}`);
  return { title, round95, music: state.music };
}

// In play (past the round's intro), 30 monsters of mixed kinds in the arena, a few
// seconds for the canvas's resolution to settle, then 600 frames as the page runs them.
// The character is topped up as the soak's immortal one is, so that the monsters go on
// fighting it and the round never ends; the digger (kind 4) stays out, since a fall into
// its hole ends the round whatever the health.
const benchKinds = [...Array(20).keys()].filter((kind) => kind !== 4);
async function busyArena(browser, url, viewport) {
  const { context, page } = await openPhonePage(browser, url, viewport);
  await consoleCommand(page, 'scene PlayScene');
  for (let i = 0; i < 40 && !(await consoleCommand(page, 'press intro')).ok; ++i) {
    await consoleCommand(page, 'frames 120');
  }
  const immortal = setInterval(() => consoleCommand(page, 'set player.HP 20').catch(() => {}), 200);
  for (let i = 0; i < 30; ++i) {
    const angle = (i / 30) * 2 * Math.PI;
    const reply = await consoleCommand(page, `spawn mob ${benchKinds[i % benchKinds.length]} ${(6 * Math.cos(angle)).toFixed(2)} ${(6 * Math.sin(angle)).toFixed(2)}`);
    if (!reply.ok) throw new Error(`spawn failed: ${reply.error}`);
  }
  await page.waitForTimeout(3000);
  await page.evaluate(() => (Module.ringoutFrameTimes.length = 0));
  await page.waitForFunction(() => Module.ringoutFrameTimes.length >= 600, null, { timeout: 120000, polling: 200 });
  const times = await page.evaluate(() => Module.ringoutFrameTimes.slice(0, 600));
  clearInterval(immortal);
  const state = await consoleCommand(page, 'dump');
  const canvas = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  await context.close();
  if (state.scene !== 'PlayScene' || state.game.isPaused) throw new Error(`the round did not stay in play: ${JSON.stringify({ game: state.game, player: state.player, screens: state.screens, mobs: state.mobs.length })}`);
  const seconds = times.reduce((a, b) => a + b, 0);
  return {
    fps: 600 / seconds,
    slowFrames: times.filter((t) => t > 1.5 / 60).length,
    medianMs: median(times) * 1000,
    alive: state.mobs.length,
    canvas: canvas.join('x'),
  };
}

const runs = Number(process.argv[2] || 3);
const server = await servePage();
const browser = await launchBrowser();
try {
  console.log(`download: ${(await downloadBytes() / 1e6).toFixed(2)} MB gzipped (wasm + js)`);
  const loads = [];
  for (let i = 0; i < 5; ++i) loads.push(await loadMs(browser, server.url));
  console.log(`load to first scene: median ${median(loads).toFixed(0)} ms of 5 (${loads.map((m) => m.toFixed(0)).join(', ')})`);
  const heap = await heapInRound95(browser, server.url);
  console.log(`heap: ${heap.title.toFixed(1)} MiB at the title, ${heap.round95.toFixed(1)} MiB after 15 s of round 95 ` +
    `(music ${JSON.stringify(heap.music)})`);
  for (const deviceScaleFactor of [1, 2, phone.deviceScaleFactor]) {
    const results = [];
    for (let i = 0; i < runs; ++i) {
      const load = loadavg()[0];
      const r = await busyArena(browser, server.url, { ...phone, deviceScaleFactor });
      results.push(r);
      console.log(`  run ${i + 1} at x${deviceScaleFactor} (load ${load.toFixed(0)}): ${r.fps.toFixed(1)} fps, median frame ` +
        `${r.medianMs.toFixed(1)} ms, ${r.slowFrames} frames over 25 ms, canvas ${r.canvas}, ${r.alive} monsters`);
    }
    const mid = results.map((r) => r.fps).sort((a, b) => a - b)[Math.floor(runs / 2)];
    console.log(`30 monsters, 600 frames at ${phone.width}x${phone.height} x${deviceScaleFactor}: median of ${runs} runs ${mid.toFixed(1)} fps`);
  }
} finally {
  await browser.close();
  await server.close();
}
