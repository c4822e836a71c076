// What the page's tests share: Debian's Chromium started headless through puppeteer-core, the page
// opened up to its first frame, and the canvas's pixels watched for a change.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

// The form's design size, and places on it in its pixels (a twip is 1/15 of a pixel): the centre
// of an aiming button, the strip where the arrow stands level with it before it flies (left of
// the buttons, right of the balloons' lanes), and the two buttons that end the game.
export const form = { width: 1020, height: 679 };
const twips = (value) => value / 15;
export const aimingButtonCentre = (digit) => ({ x: twips(14500 + 200), y: twips(7000 - 500 * digit + 200) });
export const arrowStrip = (digit) => ({ x: twips(12180), y: twips(7000 - 500 * digit), width: twips(2220), height: twips(400) });
export const endButtons = {
  'خروج': { x: twips(1320 + 607), y: twips(9540 + 247) },
  'رجوع': { x: twips(2820 + 607), y: twips(9540 + 247) },
};

export const roundedArea = (area) => ({
  x: Math.round(area.x), y: Math.round(area.y), width: Math.round(area.width), height: Math.round(area.height),
});

// Chromium with a fresh profile of its own, which close() removes.
export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'projectdelvano-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: [
      ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
      '--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', `--user-data-dir=${profile}`,
      // As on a player's browser: sound only once the player has tapped, clicked or pressed a key.
      '--autoplay-policy=document-user-activation-required',
    ],
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the page in a new tab of a browser or browser context and waits for the first frame: at
// the address's query, in a locale, at a viewport. Before the page's own script runs, a listener is
// set that keeps the canvas's pixels as the first frame shows them, notes the audio's state then,
// and counts the touch and mouse events that reach the canvas from then on. Nothing is evaluated in
// the page before the first frame: puppeteer's evaluations count as a gesture of the player, which
// would let the audio start. Given the server's request log, the report keeps the requests answered
// before the first frame.
export async function openPage(context, url, { query = '', locale = null, shownAt, requests = null } = {}) {
  const page = await context.newPage();
  if (locale)
    await (await page.target().createCDPSession()).send('Emulation.setLocaleOverride', { locale });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error')
      errors.push(message.text());
  });
  let firstFrameShown;
  const firstFrame = new Promise((resolvePromise) => { firstFrameShown = resolvePromise; });
  await page.exposeFunction('reportFirstFrame',
    (report) => firstFrameShown({ ...report, requestsBefore: requests?.slice() ?? [] }));
  if (shownAt)
    await page.setViewport(shownAt);
  await page.evaluateOnNewDocument(() => {
    window.inputSeen = { touchstart: 0, mousedown: 0 };
    document.addEventListener('game-first-frame', () => {
      const canvas = document.getElementById('canvas');
      window.firstFrame = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
      for (const type of Object.keys(window.inputSeen))
        canvas.addEventListener(type, () => ++window.inputSeen[type], true);
      window.reportFirstFrame({ time: Module.firstFrameTime, audio: Module.SDL2?.audioContext?.state ?? 'none' });
    });
  });
  await page.goto(url + query);
  let timer;
  const timeout = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error('no first frame within 60 s')), 60000);
  });
  const report = await Promise.race([firstFrame, timeout]).finally(() => clearTimeout(timer));
  return { page, errors, report };
}

// The canvas's place on the page, in CSS pixels.
export async function canvasBox(page) {
  return page.evaluate(() => {
    const rect = document.getElementById('canvas').getBoundingClientRect();
    return { x: rect.x, y: rect.y, width: rect.width, height: rect.height };
  });
}

// Keeps the canvas's pixels in an area, as the baseline the next wait compares with.
export async function keepArea(page, area) {
  await page.evaluate((area) => {
    const context = document.getElementById('canvas').getContext('2d');
    window.keptArea = Array.from(context.getImageData(area.x, area.y, area.width, area.height).data);
  }, area);
}

// Waits, frame by frame, until the canvas's pixels in the kept area differ from the baseline; false
// when they have not changed within a generous while.
export async function areaChanges(page, area) {
  return page.waitForFunction((area) => {
    const context = document.getElementById('canvas').getContext('2d');
    const now = context.getImageData(area.x, area.y, area.width, area.height).data;
    return now.some((value, index) => value !== window.keptArea[index]);
  }, { polling: 'raf', timeout: 10000 }, area).then(() => true, () => false);
}

// Whether the canvas's pixels in an area stay as kept for a few frames: what did not happen.
export async function areaStays(page, area, frames = 10) {
  return page.evaluate((area, frames) => new Promise((resolvePromise) => {
    const context = document.getElementById('canvas').getContext('2d');
    let left = frames;
    const look = () => {
      const now = context.getImageData(area.x, area.y, area.width, area.height).data;
      if (now.some((value, index) => value !== window.keptArea[index]))
        resolvePromise(false);
      else if (--left === 0)
        resolvePromise(true);
      else
        requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  }), area, frames);
}
