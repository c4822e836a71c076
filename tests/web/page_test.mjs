// The game's page in Chromium, as a player meets it: served on 127.0.0.1, driven by puppeteer-core
// through Debian's chromium, headless.
//
//   node tests/web/page_test.mjs PAGE_DIR LINUX_FORMCTL OUTPUT_DIR
//
// PAGE_DIR is the browser build (build-web/); LINUX_FORMCTL the Linux build's formctl, which draws
// the Linux first screen to compare with. Pictures of failures, and the page's screenshot, go to
// OUTPUT_DIR, with screenshots of a phone held upright and on its side. Besides its checks it
// reports, as measurements and not as checks, the sizes of the page's files and the time from
// navigation to the first frame.
import { spawnSync } from 'node:child_process';
import { get } from 'node:http';
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { brotliCompressSync, brotliDecompressSync, gunzipSync, gzipSync } from 'node:zlib';
import {
  aimingButtonCentre, areaChanges, arrowStrip, canvasBox, endButtons, form, keepArea, launchBrowser,
  openPage as openPageIn, roundedArea,
} from './page_driver.mjs';
import { serve, stop } from './serve.mjs';

const [pageDir, linuxFormctl, outputDir] = process.argv.slice(2).map((path) => path && resolve(path));
if (!outputDir) {
  console.error('usage: node tests/web/page_test.mjs PAGE_DIR LINUX_FORMCTL OUTPUT_DIR');
  process.exit(2);
}
mkdirSync(outputDir, { recursive: true });

const results = [];
function check(name, passed, detail = '') {
  results.push(passed);
  console.log(`${passed ? 'PASS' : 'FAIL'}: ${name}${detail ? ` (${detail})` : ''}`);
}
// Measurements also go to OUTPUT_DIR/measurements.txt, which make test-web shows.
const measurements = [];
function measure(name, value) {
  console.log(`MEASURE: ${name}: ${value}`);
  measurements.push(`${name}: ${value}`);
}

// --- the files --------------------------------------------------------------------------------
const kilobytes = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
for (const name of ['projectdelvano.wasm', 'projectdelvano.js', 'projectdelvano.data']) {
  const file = join(pageDir, name);
  if (!existsSync(file)) {
    measure(name, 'none');
    continue;
  }
  const bytes = readFileSync(file);
  measure(name, `${kilobytes(bytes.length)} raw, ${kilobytes(gzipSync(bytes, { level: 9 }).length)} gzipped, ` +
    `${kilobytes(brotliCompressSync(bytes).length)} with brotli`);
}

// --- the first screen as the drivers draw it ---------------------------------------------------
// formctl draws the form as it stands after loading: the Linux build's, and the browser build's
// under node (the same WebAssembly code as the page's).
function drawFirstScreen(formctl, name, args = []) {
  const shot = join(outputDir, name);
  rmSync(shot, { force: true });
  const drawn = spawnSync(formctl, args, { input: `shot ${shot}\n`, encoding: 'utf8' });
  if (drawn.status !== 0 || !existsSync(shot)) {
    console.error(`cannot draw the first screen with ${formctl}: ${drawn.error ?? drawn.stderr}`);
    process.exit(1);
  }
  return shot;
}
const linuxShot = drawFirstScreen(linuxFormctl, 'linux-first-screen.png');
const wasmShot = drawFirstScreen(join(pageDir, 'formctl'), 'wasm-first-screen.png');

// --- the browser --------------------------------------------------------------------------------
const { server, url, requests } = await serve(pageDir);
let serverStopped = false;
const { browser, close: closeBrowser } = await launchBrowser();

// The canvas shown pixel for pixel: the window is the form's size, at one device pixel a pixel.
const viewport = { width: form.width, height: form.height, deviceScaleFactor: 1, hasTouch: true };

// Opens the page in a new tab (page_driver.mjs), at the form's size unless told, in the browser's
// own profile unless given another context, its report keeping the server's requests before the
// first frame.
const openPage = ({ context = browser, shownAt = viewport, ...options } = {}) =>
  openPageIn(context, url, { shownAt, requests, ...options });

// A file of the server as the browser would get it asking with an Accept-Encoding: its headers and
// its body decoded.
function fetchEncoded(path, acceptEncoding) {
  return new Promise((resolvePromise, reject) => {
    get(new URL(path, url), { headers: { 'Accept-Encoding': acceptEncoding } }, (response) => {
      const parts = [];
      response.on('data', (part) => parts.push(part));
      response.on('end', () => {
        const body = Buffer.concat(parts);
        const encoding = response.headers['content-encoding'] ?? 'identity';
        const decoded = encoding === 'br' ? brotliDecompressSync(body) : encoding === 'gzip' ? gunzipSync(body) : body;
        resolvePromise({ encoding, vary: response.headers.vary ?? '', decoded });
      });
    }).on('error', reject);
  });
}

try {
  // The server sends a file's compressed copy to the browsers that take it, and says so.
  for (const [path, file, acceptEncoding, expected] of [
    ['/', 'index.html', 'gzip, deflate, br', 'br'],
    ['/projectdelvano.wasm', 'projectdelvano.wasm', 'br', 'br'],
    ['/projectdelvano.js', 'projectdelvano.js', 'gzip, deflate', 'gzip'],
    ['/projectdelvano.wasm', 'projectdelvano.wasm', 'br;q=0, gzip', 'gzip'],
    ['/service-worker.js', 'service-worker.js', '', 'identity'],
    ['/icons/icon-192.png', 'icons/icon-192.png', 'br, gzip', 'identity'],
  ]) {
    const got = await fetchEncoded(path, acceptEncoding);
    const sameBytes = got.decoded.equals(readFileSync(join(pageDir, file)));
    const varies = /accept-encoding/i.test(got.vary) || file.endsWith('.png');
    check(`${path} asked with "${acceptEncoding}" comes as ${expected}, Vary: Accept-Encoding, decoding to the file`,
      got.encoding === expected && varies && sameBytes, `${got.encoding}, Vary: ${got.vary || 'none'}, ` +
        `${sameBytes ? 'the same bytes' : 'other bytes'}`);
  }
  requests.length = 0;

  // The first load: from the server, nothing kept yet.
  const { page, errors, report } = await openPage();
  measure('first frame after navigation', `${report.time.toFixed(0)} ms`);

  // The first frame against the first screen the drivers draw. The browser build's formctl runs
  // the same WebAssembly code: the page must show exactly its pixels. The Linux build's draws with
  // the same libraries at the same versions (giflib, libjpeg-turbo, libpng, FreeType, HarfBuzz,
  // SDL_ttf, SDL) into the same pixel format; only SDL's blending of pictures with partial transparency and
  // of anti-aliased text differs: on x86-64 SDL blends with its MMX code, in WebAssembly with its C
  // code, and the two round differently, by up to 3 levels of 255, at the edges of such pictures
  // and letters. So against Linux: no channel more than 3 levels off, at no more than 2 % of the
  // pixels.
  const compare = async (shot, name) => {
    const comparison = await page.evaluate(async (png) => {
      const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
        { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      const reference = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      const web = window.firstFrame;
      if (bitmap.width !== web.width || bitmap.height !== web.height)
        return { size: `${web.width}x${web.height} against ${bitmap.width}x${bitmap.height}` };
      let differing = 0;
      let largest = 0;
      const marks = new Uint8ClampedArray(web.data.length);
      for (let i = 0; i < web.data.length; i += 4) {
        const difference = Math.max(Math.abs(web.data[i] - reference[i]),
          Math.abs(web.data[i + 1] - reference[i + 1]), Math.abs(web.data[i + 2] - reference[i + 2]));
        if (difference > 0)
          ++differing;
        largest = Math.max(largest, difference);
        marks[i] = difference > 0 ? 255 : reference[i] / 3;
        marks[i + 1] = reference[i + 1] / 3;
        marks[i + 2] = reference[i + 2] / 3;
        marks[i + 3] = 255;
      }
      const picture = (data) => {
        const out = document.createElement('canvas');
        out.width = web.width;
        out.height = web.height;
        out.getContext('2d').putImageData(new ImageData(data, web.width, web.height), 0, 0);
        return out.toDataURL('image/png').split(',')[1];
      };
      return { differing, largest, pixels: web.width * web.height, web: picture(web.data), marks: picture(marks) };
    }, readFileSync(shot).toString('base64'));
    writeFileSync(join(outputDir, 'web-first-frame.png'), Buffer.from(comparison.web ?? '', 'base64'));
    if (comparison.differing > 0)
      writeFileSync(join(outputDir, `web-first-frame-against-${name}.png`), Buffer.from(comparison.marks, 'base64'));
    return comparison;
  };
  const against = (comparison) => comparison.size ??
    `${comparison.differing} of ${comparison.pixels} pixels differ, by ${comparison.largest} at most`;
  const wasm = await compare(wasmShot, 'wasm');
  check('the first frame is the browser build\'s formctl first screen, pixel for pixel', wasm.differing === 0,
    against(wasm));
  const linux = await compare(linuxShot, 'linux');
  check('the first frame is the Linux first screen within 3 levels, at under 2 % of the pixels',
    linux.largest <= 3 && linux.differing <= 0.02 * linux.pixels, against(linux));
  measure('first frame against the Linux first screen', against(linux));

  // No sound before a gesture; the first click starts it.
  check('the audio waits for the first gesture', report.audio === 'suspended', report.audio);

  // A click on an aiming button: the arrow leaves the top row and stands level with the button.
  const clickStrip = roundedArea(arrowStrip(5));
  await keepArea(page, clickStrip);
  const clicked = aimingButtonCentre(5);
  await page.mouse.click(clicked.x, clicked.y);
  check('a click on aiming button 5 brings the arrow to its row', await areaChanges(page, clickStrip));
  const audio = await page.waitForFunction(() => Module.SDL2?.audioContext?.state === 'running', { timeout: 10000 })
    .then(() => 'running', () => page.evaluate(() => Module.SDL2?.audioContext?.state));
  check('the first click starts the audio', audio === 'running', audio);
  const quiet = await page.waitForFunction(() => Module.SDL2?.audioContext?.state === 'suspended', { timeout: 15000 })
    .then(() => 'suspended', () => page.evaluate(() => Module.SDL2?.audioContext?.state));
  check('the audio is suspended once it has been quiet for a moment', quiet === 'suspended', quiet);
  check('the page reports no error', errors.length === 0, errors.join('; '));

  // The page at another size: the canvas scaled to fit, with its proportions, black around it.
  await page.setViewport({ ...viewport, width: 1280, height: 720 });
  await page.waitForFunction(() => document.getElementById('canvas').getBoundingClientRect().height > 700,
    { polling: 'raf', timeout: 10000 }).catch(() => {});
  const box = await canvasBox(page);
  check('the canvas fits a 1280x720 window with its proportions',
    Math.abs(box.height - 720) < 1 && Math.abs(box.width - 720 * form.width / form.height) < 1
      && Math.abs(box.x - (1280 - box.width) / 2) < 1, JSON.stringify(box));
  await page.screenshot({ path: join(outputDir, 'page.png') });

  // The first visit: the service worker is registered only once the game shows, and keeps the
  // files the page has downloaded; so every file comes from the server once. (A browser may ask
  // again for a file it has, the favicon; the server answers 304 Not Modified, without the file.)
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  const asked = new Map();
  for (const request of requests.filter((request) => request.status !== 304))
    asked.set(request.path, (asked.get(request.path) ?? 0) + 1);
  const wanted = ['/', '/projectdelvano.js', '/projectdelvano.wasm', '/service-worker.js', '/manifest.webmanifest',
    '/icons/icon-192.png', '/icons/icon-512.png', '/icons/icon-maskable-512.png'];
  check('on a first visit every file comes from the server once, the service worker\'s after the first frame',
    [...asked.values()].every((count) => count === 1) && wanted.every((path) => asked.has(path))
      && !report.requestsBefore.some((request) => request.path === '/service-worker.js'),
    [...asked].map(([path, count]) => `${path} ${count}`).join(', ') +
      `; before the first frame: ${report.requestsBefore.map((request) => `${request.path} ${request.status}`).join(', ')}`);

  // Installable: Chromium reads the manifest without an error, and finds its id, the icons of 192
  // and 512 pixels and the maskable one, each of the size it is listed with; the canvas is named
  // after the game, and the page says its language.
  {
    const session = await page.createCDPSession();
    const manifest = await session.send('Page.getAppManifest');
    const data = JSON.parse(manifest.data ?? '{}');
    const iconSize = (icon) => {
      const png = readFileSync(join(pageDir, icon.src));
      return `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
    };
    const pngIcons = (data.icons ?? []).filter((icon) => icon.type === 'image/png');
    const has = (sizes, purpose = undefined) => pngIcons.some((icon) => icon.sizes === sizes && icon.purpose === purpose);
    check('the manifest reads without errors, with an id, a theme colour, icons of 192 and 512 pixels and a maskable one',
      manifest.errors.length === 0 && data.id && data.theme_color && has('192x192') && has('512x512')
        && has('512x512', 'maskable') && pngIcons.every((icon) => iconSize(icon) === icon.sizes),
      `${manifest.errors.map((error) => error.message).join('; ') || 'no errors'}; ` +
        pngIcons.map((icon) => `${icon.src} ${icon.sizes}${icon.purpose ? ` ${icon.purpose}` : ''}`).join(', '));
    await session.detach();
    const named = await page.accessibility.snapshot({ root: await page.$('#canvas') });
    const lang = await page.evaluate(() => document.documentElement.lang);
    check('the canvas has the game\'s name, and the page a language', named?.name === 'عدّ الزهور' && lang === 'ar',
      `${named?.role} "${named?.name}", lang "${lang}"`);
  }
  await page.close();

  // A phone or a tablet, held upright or on its side: on a phone held upright the page asks to turn
  // it, over the game; otherwise it shows the game alone, which takes what the player touches.
  for (const [name, width, height, deviceScaleFactor, hint] of [
    ['phone upright', 360, 740, 3, true],
    ['phone on its side', 740, 360, 3, false],
    ['tablet upright', 800, 1280, 2, false],
    ['tablet on its side', 1280, 800, 2, false],
  ]) {
    const { page: held } = await openPage({ shownAt: { width, height, deviceScaleFactor, isMobile: true, hasTouch: true } });
    const shown = await held.evaluate(() => {
      const top = document.elementFromPoint(innerWidth / 2, innerHeight / 2);
      const turn = document.getElementById('turn');
      return {
        top: top.closest('#turn') ? 'the hint' : top.id || top.tagName,
        line: turn.innerText.trim(),
        loading: !document.getElementById('loading').hidden,
      };
    });
    if (name.startsWith('phone'))
      await held.screenshot({ path: join(outputDir, `${name.replaceAll(' ', '-')}.png`) });
    check(`${name} (${width}x${height}): ${hint ? 'the page asks to turn it' : 'the game alone'}`,
      (hint ? shown.top === 'the hint' && shown.line.includes('أدِر') : shown.top === 'canvas') && !shown.loading,
      JSON.stringify(shown));
    await held.close();
  }

  // While the files come, the page says how much has come, in Arabic: a fresh profile (nothing
  // kept) on a slowed line.
  {
    const fresh = await browser.createBrowserContext();
    const slow = await fresh.newPage();
    const session = await slow.createCDPSession();
    await session.send('Network.emulateNetworkConditions',
      { offline: false, latency: 20, downloadThroughput: 4e6 / 8, uploadThroughput: 1e6 / 8 });
    await slow.goto(url, { waitUntil: 'domcontentloaded' });
    const line = await slow.waitForFunction(() => {
      const text = document.getElementById('loading-line').textContent;
      return /^جارٍ تحميل اللعبة… [٠-٩]+٪$/.test(text) && !/ ٠٪$/.test(text) && text;
    }, { polling: 'raf', timeout: 30000 }).then((handle) => handle.jsonValue(), () => slow.evaluate(
      () => `still "${document.getElementById('loading-line').textContent}"`));
    check('while the files come the page says how much, in Arabic', line.startsWith('جارٍ'), line);
    await fresh.close();
  }

  // A touch tap on a smaller window of a HiDPI screen, as a tablet's: the tap is a touch event, and
  // lands on the button it covers; the canvas is shown in whole device pixels.
  {
    const { page: tapped } = await openPage();
    await tapped.setViewport({ ...viewport, width: 816, height: 600, deviceScaleFactor: 2 });
    await tapped.waitForFunction(() => document.getElementById('canvas').getBoundingClientRect().width < 1000,
      { polling: 'raf', timeout: 10000 }).catch(() => {});
    const shown = await canvasBox(tapped);
    const scale = shown.width / form.width;
    const tapStrip = roundedArea(arrowStrip(2));
    await keepArea(tapped, tapStrip);
    const at = aimingButtonCentre(2);
    await tapped.touchscreen.tap(shown.x + at.x * scale, shown.y + at.y * scale);
    const moved = await areaChanges(tapped, tapStrip);
    const seen = await tapped.evaluate(() => window.inputSeen);
    check('a touch tap on aiming button 2, in a smaller window, brings the arrow to its row',
      moved && seen.touchstart > 0, `${seen.touchstart} touch, ${seen.mousedown} mouse events; scale ${scale.toFixed(3)}`);
    const devicePixels = [shown.x, shown.y, shown.width, shown.height].map((value) => value * 2);
    check('on a screen of 2 device pixels a pixel, the canvas stands on whole device pixels',
      devicePixels.every((value) => Math.abs(value - Math.round(value)) < 1e-6), JSON.stringify(devicePixels));
    await tapped.close();
  }

  // The keyboard, as on the desktop: ↓ moves the focus to the next aiming button down, and the
  // arrow with it; Space shoots.
  {
    const { page: keyed } = await openPage();
    const keyStrip = roundedArea(arrowStrip(9));
    await keepArea(keyed, keyStrip);
    await keyed.keyboard.press('ArrowDown');
    const moved = await areaChanges(keyed, keyStrip);
    const flightStrip = roundedArea({ ...arrowStrip(9), x: arrowStrip(9).x - 300, width: 300 });
    await keepArea(keyed, flightStrip);
    await keyed.keyboard.press('Space');
    check('↓ brings the arrow to the next row, Space shoots it', moved && await areaChanges(keyed, flightStrip));
    await keyed.close();
  }

  // The two buttons that end the game: the page shows the end and a button to play again.
  for (const [caption, at] of Object.entries(endButtons)) {
    const { page: ending, errors: endingErrors } = await openPage();
    await ending.mouse.click(at.x, at.y);
    const ended = await ending.waitForSelector('#end:not([hidden])', { timeout: 10000 }).then(() => true, () => false);
    const shown = await ending.evaluate(() => ({
      line: document.getElementById('end-line').textContent,
      again: document.getElementById('again').textContent,
      canvasHidden: document.getElementById('canvas').hidden,
    }));
    check(`"${caption}" ends the game and the page says so`,
      ended && shown.line === 'انتهت اللعبة.' && shown.canvasHidden && endingErrors.length === 0,
      `${JSON.stringify(shown)}${endingErrors.length ? `; errors: ${endingErrors.join('; ')}` : ''}`);
    await ending.close();
  }

  // The digits' shapes: ?digits= chooses them, and without it the browser's locale does (ar-EG
  // counts in ٠-٩). The aiming column of the first frame against the Linux build's, drawn with the
  // same choice, within the 3 levels of SDL's blending; the two choices differ far more.
  {
    const column = { x: 966, y: 132, width: 28, height: 362 };
    const linuxColumn = async (page, digits) => {
      const shot = drawFirstScreen(linuxFormctl, `linux-first-screen-${digits}.png`, ['--digits', digits]);
      return page.evaluate(async (png, area) => {
        const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
          { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        canvas.getContext('2d').drawImage(bitmap, 0, 0);
        return Array.from(canvas.getContext('2d').getImageData(area.x, area.y, area.width, area.height).data);
      }, readFileSync(shot).toString('base64'), column);
    };
    const largestDifference = async (page, reference) => page.evaluate((area, reference) => {
      const frame = window.firstFrame;
      let largest = 0;
      for (let y = 0; y < area.height; ++y) {
        for (let x = 0; x < area.width; ++x) {
          const at = ((area.y + y) * frame.width + area.x + x) * 4;
          const expected = (y * area.width + x) * 4;
          for (let channel = 0; channel < 3; ++channel)
            largest = Math.max(largest, Math.abs(frame.data[at + channel] - reference[expected + channel]));
        }
      }
      return largest;
    }, column, reference);
    for (const [query, locale, digits] of [
      ['?digits=arabic-indic', null, 'arabic-indic'],
      ['?digits=latin', 'ar-EG', 'latin'],
      ['', 'ar-EG', 'arabic-indic'],
      ['', 'ar-MA', 'latin'],
    ]) {
      const { page: shown, errors: shownErrors } = await openPage({ query, locale });
      const other = digits === 'latin' ? 'arabic-indic' : 'latin';
      const own = await largestDifference(shown, await linuxColumn(shown, digits));
      const against = await largestDifference(shown, await linuxColumn(shown, other));
      check(`${query || 'no query'}${locale ? ` in ${locale}` : ''} draws the aiming column in ${digits} digits`,
        own <= 3 && against > 3 && shownErrors.length === 0,
        `largest difference ${own} from ${digits}, ${against} from ${other}${shownErrors.length ? `; ${shownErrors.join('; ')}` : ''}`);
      await shown.close();
    }
  }

  // Offline: once the service worker keeps the files, the page opens with the server gone.
  {
    const { page: first } = await openPage();
    await first.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
    await first.close();
    await stop(server);
    serverStopped = true;
    const gone = await fetch(url).then(() => 'answered', () => 'gone');
    const offline = await openPage().catch((error) => ({ page: null, errors: [error.message] }));
    check('with the server stopped the page opens and shows the game',
      gone === 'gone' && offline.page !== null && offline.errors.length === 0,
      offline.page ? `the server is ${gone}; first frame after ${offline.report.time.toFixed(0)} ms`
                   : offline.errors.join('; '));
    if (offline.page)
      measure('first frame after navigation, offline', `${offline.report.time.toFixed(0)} ms`);
  }
} catch (error) {
  check('the page test ran to its end', false, error.stack);
} finally {
  await closeBrowser();
  if (!serverStopped)
    await stop(server);
}

writeFileSync(join(outputDir, 'measurements.txt'), `${measurements.join('\n')}\n`);
const failed = results.filter((passed) => !passed).length;
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
