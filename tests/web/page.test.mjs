// The game as a web page in headless Chromium, played with real touches on a phone held
// sideways: the way into play, both sticks and a button at once, the full-screen button
// kept out of the fight, the dash, storage kept across a reload, a refused IndexedDB, a
// hidden page, and a hit felt through the vibration API. Screenshots go to build/web-test/ to be looked at.
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  Fingers,
  tapIntoPlay,
  consoleCommand,
  launchBrowser,
  locate,
  openPhonePage,
  phone,
  root,
  servePage,
  toastsSeen,
  waitForGame,
  waitForState,
} from './support.mjs';

const shots = path.join(root, 'build/web-test');
let server;
let browser;

before(async () => {
  await mkdir(shots, { recursive: true });
  server = await servePage();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

describe('the page on a phone held sideways, pixel ratio 3', () => {
  let page;
  let fingers;
  let problems;

  before(async () => {
    ({ page, problems } = await openPhonePage(browser, server.url));
    fingers = await Fingers.on(page);
  });

  test('fills the window, at most the device pixel ratio and never under one pixel per CSS pixel; nothing scrolls or zooms', async () => {
    // Frames that come too slowly lower the canvas's resolution (a machine without a GPU
    // at ratio 3 does); give the page time to choose.
    await page.waitForTimeout(1500);
    const look = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return {
        ratio: Module.ringoutPixelRatio || devicePixelRatio,
        width: c.width,
        height: c.height,
        css: [c.clientWidth, c.clientHeight],
        scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
        touchAction: getComputedStyle(document.body).touchAction,
        select: getComputedStyle(document.body).userSelect,
        portraitOverlay: getComputedStyle(document.getElementById('turn')).display,
      };
    });
    assert.deepEqual(look.css, [phone.width, phone.height]);
    assert.ok(look.ratio >= 1 && look.ratio <= phone.deviceScaleFactor, `ratio ${look.ratio}`);
    assert.equal(look.width, Math.floor(phone.width * look.ratio));
    assert.equal(look.height, Math.floor(phone.height * look.ratio));
    assert.deepEqual(look.scroll, [phone.width, phone.height], 'no scrolling');
    assert.equal(look.touchAction, 'none');
    assert.equal(look.select, 'none');
    assert.equal(look.portraitOverlay, 'none', 'landscape: no "turn your phone" overlay');
  });

  test('title, lobby and intro tapped through to play; both thumbs down on the sticks', async () => {
    await tapIntoPlay(page, fingers);
    const move = await locate(page, 'move');
    const attack = await locate(page, 'attack');
    await fingers.press(10, move.x, move.y);
    await fingers.slide(10, move.x + move.radius * 0.8, move.y - move.radius * 0.3);
    await fingers.press(11, attack.x, attack.y);
    await fingers.slide(11, attack.x - attack.radius * 0.8, attack.y - attack.radius * 0.4);
    await page.waitForTimeout(300);
    await page.screenshot({ path: path.join(shots, 'play-both-thumbs.png') });
    await fingers.lift(10);
    await fingers.lift(11);
    assert.deepEqual(problems, []);
  });

  test('the full-screen button is away while a round is fought, and back on the pause panel', async () => {
    const shown = (want) => page.waitForFunction(
      (w) => (getComputedStyle(document.getElementById('fullscreen')).display !== 'none') === w, want, { timeout: 5000 });
    assert.ok(await page.evaluate(() => document.fullscreenEnabled || document.webkitFullscreenEnabled),
      'this browser offers full screen');
    await shown(false);
    await consoleCommand(page, 'press pause');
    await shown(true);
    await consoleCommand(page, 'press resume');
    await shown(false);
    assert.deepEqual(problems, []);
  });
});

// Software WebGL fills a canvas at pixel ratio 3 slowly; the game's dodge and dash last
// frames, not seconds, so the play itself is tested where frames come at full speed.
describe('play by touch on the same phone at pixel ratio 1', () => {
  let page;
  let fingers;
  let problems;

  before(async () => {
    ({ page, problems } = await openPhonePage(browser, server.url, { ...phone, deviceScaleFactor: 1 }));
    fingers = await Fingers.on(page);
  });

  test('touch through to play; move stick walks, both sticks and a button at once, the dash', async () => {
    await tapIntoPlay(page, fingers);
    // The monsters would fight on meanwhile: at every look they fall and the character is
    // healed and rested (a dash takes a full stamina), so that nothing but the fingers
    // decides what happens, however slow the machine.
    const heal = async () => {
      await consoleCommand(page, 'kill mobs');
      await consoleCommand(page, 'set player.HP 1000');
      await consoleCommand(page, 'set player.ST 3');
    };
    const until = (test, what) => waitForState(page, test, what, 10000, heal);
    await consoleCommand(page, 'weapon 0');
    await consoleCommand(page, 'set player.x 0');
    await consoleCommand(page, 'set player.y 0');

    const move = await locate(page, 'move');
    const attack = await locate(page, 'attack');
    const dodge = await locate(page, 'dodge');
    assert.ok(move && attack && dodge, 'sticks and the dodge button are on screen');

    // Thumb one pushes the move stick to the right: the character walks right; back at the
    // stick's centre it stands.
    await fingers.press(10, move.x, move.y);
    await fingers.slide(10, move.x + move.radius * 0.9, move.y);
    await until((s) => s.player.x > 1, 'the character walking right');
    await fingers.slide(10, move.x, move.y);

    // Thumb two aims left on the attack stick while thumb one stays down and walks on.
    await fingers.press(11, attack.x, attack.y);
    await fingers.slide(11, attack.x - attack.radius * 0.9, attack.y);
    await heal();
    await consoleCommand(page, 'set player.x 0');
    await consoleCommand(page, 'set player.y 0');
    await fingers.slide(10, move.x + move.radius * 0.9, move.y);
    await until((s) => s.player.x > 0.5, 'walking with both thumbs down');

    // Lifting the move thumb, then the attack thumb, dashes the way the stick aimed.
    await fingers.lift(10);
    await page.waitForTimeout(100);
    await heal();
    const before = (await consoleCommand(page, 'dump')).player.x;
    await fingers.lift(11);
    // The dash lasts a few frames: its trace is where it carried the character.
    await until((s) => s.player.x < before - 1, 'the dash carrying the character left');
    await until((s) => !s.player.rolling, 'the dash to end');

    // Both thumbs on their sticks again, and a third finger taps dodge: three at once.
    await heal();
    await consoleCommand(page, 'set player.x 0');
    await consoleCommand(page, 'set player.y 0');
    await fingers.press(10, move.x, move.y);
    await fingers.press(11, attack.x, attack.y);
    await fingers.slide(11, attack.x + attack.radius * 0.5, attack.y);
    await fingers.tap(12, dodge.x, dodge.y);
    await until((s) => s.player.isAvoiding, 'the dodge with both sticks held');
    await fingers.lift(10);
    await fingers.lift(11);
    assert.deepEqual(problems, []);
  });

  test('a preference written before a reload is still there after it', async () => {
    assert.equal((await consoleCommand(page, 'set pref.STAT21 2')).ok, true);
    await page.waitForFunction(() => Module.ringoutStored(), null, { timeout: 10000 });
    await page.reload();
    await waitForGame(page);
    const state = await consoleCommand(page, 'dump');
    assert.equal(state.prefs.STAT21, 2);
  });

  test('a page closed in the middle of storing keeps the old preferences or the new, whole', async () => {
    await consoleCommand(page, 'set pref.STAT20 1');
    await page.waitForFunction(() => Module.ringoutStored(), null, { timeout: 10000 });
    const log = [];
    const listen = (message) => log.push(message.text());
    page.on('console', listen);
    // The reload begins in the same task as the write, before IndexedDB has the new file.
    await page.evaluate(() => {
      Module.ringoutConsole('set pref.STAT20 2');
      location.reload();
    });
    await waitForGame(page);
    const prefs = (await consoleCommand(page, 'dump')).prefs;
    page.off('console', listen);
    assert.ok([1, 2].includes(prefs.STAT20), `STAT20 is ${prefs.STAT20}`);
    assert.deepEqual(log.filter((line) => /damaged|cannot read/.test(line)), []);
  });

  test('hidden: the game pauses, the sound stops; shown again: still paused, the sound back', async () => {
    // The browser's own hiding cannot be asked for headless: the page is told as the
    // browser tells it, and within one task no animation frame can come between.
    const setHidden = (hidden) =>
      page.evaluate((h) => {
        const frame = () => JSON.parse(Module.ringoutConsole('dump')).frame;
        const before = frame();
        Object.defineProperty(document, 'hidden', { value: h, configurable: true });
        Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
        return frame() - before;
      }, hidden);
    const audioIs = (state) =>
      page.waitForFunction((s) => Module.SDL2.audioContext.state === s, state, { timeout: 5000, polling: 50 });
    await tapIntoPlay(page, fingers);
    await audioIs('running');
    assert.equal(await setHidden(true), 1, 'one frame ran on hiding');
    const hidden = await consoleCommand(page, 'dump');
    assert.equal(hidden.screens.Pause, true, 'the pause panel is up');
    assert.equal(hidden.game.isPaused, true);
    await audioIs('suspended');
    assert.equal(await setHidden(false), 0, 'shown: frames come with the animation frame again');
    await audioIs('running');
    const shown = await waitForState(page, (s) => s.frame > hidden.frame + 10, 'frames again once shown');
    assert.equal(shown.screens.Pause, true, 'still paused, never running');
    assert.equal(shown.player.x, hidden.player.x);
  });
});

test('a browser that refuses IndexedDB still plays and says once that progress is not kept', async () => {
  const context = await browser.newContext({
    viewport: { width: phone.width, height: phone.height },
    deviceScaleFactor: 1,
    isMobile: true,
    hasTouch: true,
  });
  await context.addInitScript(() => {
    const refuse = () => {
      throw new DOMException('The user denied permission to access the database.', 'SecurityError');
    };
    Object.defineProperty(window, 'indexedDB', { get: refuse, configurable: true });
  });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(server.url);
  await waitForGame(page);
  await tapIntoPlay(page, await Fingers.on(page), 'no-storage-');
  await consoleCommand(page, 'set pref.STAT22 2');
  const notice = 'Progress will not be kept in this browser.';
  await waitForState(page, () => toastsSeen(page).includes(notice), 'the notice');
  await page.waitForTimeout(300);
  await consoleCommand(page, 'dump');
  assert.equal(toastsSeen(page).filter((t) => t === notice).length, 1, 'told once');
  assert.equal((await consoleCommand(page, 'dump')).prefs.STAT22, 2, 'the game runs on in memory');
  assert.deepEqual(problems, []);
  await context.close();
});

test('a hit buzzes a phone through the vibration API while haptics are on, and not once off', async () => {
  const context = await browser.newContext({
    viewport: { width: phone.width, height: phone.height },
    deviceScaleFactor: 1,
    isMobile: true,
    hasTouch: true,
  });
  // The page's vibrator, standing in for a phone's: it keeps what it was asked for.
  await context.addInitScript(() => {
    window.vibrations = [];
    Object.defineProperty(Navigator.prototype, 'vibrate', {
      value: (pattern) => {
        window.vibrations.push(pattern);
        return true;
      },
      configurable: true,
      writable: true,
    });
  });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(server.url);
  await waitForGame(page);
  await tapIntoPlay(page, await Fingers.on(page), 'haptics-');
  const zoneWarning = 'Keep in the SAFE ZONE';
  // Out of the safe zone: the character is put back, and hurt.
  const hit = async () => {
    const before = toastsSeen(page).filter((t) => t === zoneWarning).length;
    await consoleCommand(page, 'kill mobs');
    await consoleCommand(page, 'set player.HP 1000');
    await consoleCommand(page, 'set player.SP 2');
    await page.evaluate(() => {
      window.vibrations = [];
    });
    await consoleCommand(page, 'set player.x 7');
    await waitForState(page, () => toastsSeen(page).filter((t) => t === zoneWarning).length > before, 'the hit');
  };

  assert.equal((await consoleCommand(page, 'set setting.haptics 1')).ok, true);
  await hit();
  await page.waitForFunction(() => window.vibrations.length > 0, null, { timeout: 5000 });
  assert.equal(await page.evaluate(() => window.vibrations[0]), 300, 'a buzz of 0.3 s');

  assert.equal((await consoleCommand(page, 'set setting.haptics 0')).ok, true);
  await hit();
  await page.waitForTimeout(300);
  assert.deepEqual(await page.evaluate(() => window.vibrations), [], 'haptics off: still');
  assert.deepEqual(problems, []);
  await context.close();
});
