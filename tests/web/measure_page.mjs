// Measures the game's page in Debian's Chromium (headless, software drawing) on this machine: the
// sizes of its files, raw, with gzip and with brotli; the time from navigation to the first frame,
// on this machine and on a slow line (1.6 Mbit/s down, 150 ms latency, the CPU slowed 4 times) in a
// fresh profile, with how often each file was downloaded; the work of the start to the first frame
// with the CPU slowed 4 times (the main thread's busy time, all of Chromium's CPU time); and the
// share of a core the page takes while it is idle (balloons rising, nothing clicked) and while a
// player shoots. Not a test: figures to read.
//
//   node tests/web/measure_page.mjs PAGE_DIR [SECONDS] [SCREENSHOT]
//
// The CPU time is that of every Chromium process (browser, renderer, GPU and audio services),
// read from /proc before and after the stretch; the renderer's main thread alone is given too, from
// the DevTools metrics.
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { launchBrowser } from './page_driver.mjs';
import { serve, stop } from './serve.mjs';

const [pageDirArgument, secondsArgument, screenshot] = process.argv.slice(2);
if (!pageDirArgument) {
  console.error('usage: node tests/web/measure_page.mjs PAGE_DIR [SECONDS] [SCREENSHOT]');
  process.exit(2);
}
const pageDir = resolve(pageDirArgument);
const seconds = Number(secondsArgument ?? 20);
const loads = 5;
const clockTicks = 100; // USER_HZ: /proc's CPU times are in hundredths of a second on Linux

// CPU seconds used so far by a process and all its descendants, in all and by Chromium's kind of
// process (browser, renderer, gpu-process, utility...).
function treeCpuSeconds(rootPid) {
  const parents = new Map();
  const ticks = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry))
      continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), Number(fields[1]));
      ticks.set(Number(entry), Number(fields[11]) + Number(fields[12]));
    } catch {
      // gone meanwhile
    }
  }
  const byKind = {};
  let total = 0;
  for (const [pid, tick] of ticks) {
    for (let p = pid; p > 1; p = parents.get(p) ?? 0) {
      if (p === rootPid) {
        let kind = 'browser';
        try {
          kind = /--type=([a-z-]+)/.exec(readFileSync(`/proc/${pid}/cmdline`, 'utf8'))?.[1] ?? 'browser';
        } catch {
          // gone meanwhile
        }
        byKind[kind] = (byKind[kind] ?? 0) + tick / clockTicks;
        total += tick / clockTicks;
        break;
      }
    }
  }
  return { total, byKind };
}

// "T % (kind k %, ...)" of a core between two readings over SECONDS.
function share(before, after, seconds) {
  const percent = (value) => (100 * value / seconds).toFixed(2);
  const kinds = Object.keys(after.byKind)
    .map((kind) => `${kind} ${percent(after.byKind[kind] - (before.byKind[kind] ?? 0))}`).join(', ');
  return `${percent(after.total - before.total)} % of a core (${kinds})`;
}

// The page's files: raw, and as a server sends them compressed (the .gz and .br copies `make web`
// writes, or compressed here at the best level where there are none, as for the PNG icons).
{
  const files = ['index.html', 'projectdelvano.js', 'projectdelvano.wasm', 'manifest.webmanifest', 'service-worker.js',
    ...readdirSync(join(pageDir, 'icons')).filter((name) => !/\.(br|gz)$/.test(name)).map((name) => `icons/${name}`)];
  const sized = (file, suffix, compress) => existsSync(join(pageDir, file + suffix))
    ? readFileSync(join(pageDir, file + suffix)).length : compress(readFileSync(join(pageDir, file))).length;
  const megabytes = (bytes) => `${(bytes / 1e6).toFixed(3)} MB`;
  const totals = { first: [0, 0, 0], all: [0, 0, 0] };
  for (const file of files) {
    const sizes = [readFileSync(join(pageDir, file)).length,
      sized(file, '.gz', (bytes) => gzipSync(bytes, { level: 9 })),
      sized(file, '.br', (bytes) => brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }))];
    if (!file.startsWith('icons/'))
      console.log(`${file}: ${sizes.map(megabytes).join(' raw, ').replace(/ raw, (.*) raw, (.*)$/, ' raw, $1 gzip, $2 brotli')}`);
    for (const [total, counts] of Object.entries(totals))
      if (total === 'all' || ['index.html', 'projectdelvano.js', 'projectdelvano.wasm'].includes(file))
        sizes.forEach((size, i) => { counts[i] += size; });
  }
  const line = (counts) => `${megabytes(counts[0])} raw, ${megabytes(counts[1])} gzip, ${megabytes(counts[2])} brotli`;
  console.log(`the files of the first frame (index.html, projectdelvano.js and .wasm): ${line(totals.first)}`);
  console.log(`every file of the page (and the icons): ${line(totals.all)}`);
}

const { server, url, requests } = await serve(pageDir);
const { browser, close: closeBrowser } = await launchBrowser();
const pause = (ms) => new Promise((done) => setTimeout(done, ms));

try {
  // First frames: each load in a fresh context, so from the server with nothing kept.
  const times = [];
  for (let i = 0; i < loads; ++i) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1020, height: 679 });
    await page.goto(url);
    await page.waitForFunction(() => window.Module?.firstFrameTime !== undefined, { timeout: 60000 });
    times.push(await page.evaluate(() => Module.firstFrameTime));
    await context.close();
  }
  times.sort((a, b) => a - b);
  console.log(`first frame after navigation: median ${times[loads >> 1].toFixed(0)} ms ` +
    `(${times.map((t) => t.toFixed(0)).join(', ')} ms over ${loads} loads)`);

  // The work of the start alone, the network left fast: with the CPU slowed 4 times, the time the
  // page's main thread is busy from navigation to the first frame (DevTools' TaskDuration, which
  // counts the slowed time), and the CPU time all of Chromium's processes take meanwhile (not
  // slowed: the throttle pauses the main thread). Five loads, each in a fresh context, the medians.
  {
    const busy = [];
    const cpu = [];
    for (let i = 0; i < loads; ++i) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width: 1020, height: 679 });
      const session = await page.createCDPSession();
      await session.send('Performance.enable');
      await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
      const metric = async (name) => (await session.send('Performance.getMetrics')).metrics
        .find((entry) => entry.name === name).value;
      const busyBefore = await metric('TaskDuration');
      const cpuBefore = treeCpuSeconds(browser.process().pid);
      await page.goto(url);
      await page.waitForFunction(() => window.Module?.firstFrameTime !== undefined, { timeout: 120000, polling: 20 });
      cpu.push(treeCpuSeconds(browser.process().pid).total - cpuBefore.total);
      busy.push((await metric('TaskDuration')) - busyBefore);
      await context.close();
    }
    const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
    console.log(`to the first frame with the CPU slowed 4x: the page's main thread busy median ` +
      `${(1000 * median(busy)).toFixed(0)} ms (${busy.map((t) => (1000 * t).toFixed(0)).join(', ')}); ` +
      `all of Chromium's CPU median ${(1000 * median(cpu)).toFixed(0)} ms ` +
      `(${cpu.map((t) => (1000 * t).toFixed(0)).join(', ')}; in 10 ms ticks)`);
  }

  // A first visit on a slow line with a slow CPU, in a fresh profile; then, once the service
  // worker has kept the files, how often the server sent each. Three visits, the median given.
  const slowTimes = [];
  for (let visit = 0; visit < 3; ++visit) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1020, height: 679 });
    const session = await page.createCDPSession();
    await session.send('Network.enable');
    await session.send('Network.emulateNetworkConditions',
      { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 });
    await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    requests.length = 0;
    await page.goto(url);
    await page.waitForFunction(() => window.Module?.firstFrameTime !== undefined, { timeout: 180000, polling: 1000 });
    const time = await page.evaluate(() => Module.firstFrameTime);
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
    const asked = new Map();
    for (const request of requests.filter((answered) => answered.status !== 304))
      asked.set(request.path, [...(asked.get(request.path) ?? []), request.encoding]);
    const repeated = [...asked].filter(([, encodings]) => encodings.length > 1);
    slowTimes.push(time / 1000);
    console.log(`first frame at 1.6 Mbit/s, 150 ms, CPU 4x, fresh profile: ${(time / 1000).toFixed(1)} s; ` +
      `${repeated.length === 0 ? 'every file downloaded once' : `downloaded again: ${repeated.map(([path, e]) => `${path} ${e.length}x`).join(', ')}`} ` +
      `(${[...asked].map(([path, encodings]) => `${path} ${encodings.join('+')}`).join(', ')})`);
    await context.close();
  }
  slowTimes.sort((a, b) => a - b);
  console.log(`first frame at 1.6 Mbit/s, 150 ms, CPU 4x: median ${slowTimes[1].toFixed(1)} s ` +
    `(${slowTimes.map((t) => t.toFixed(1)).join(', ')} s)`);

  // What Chromium takes on its own, with a blank page: the floor the page's figures stand on.
  const blank = await browser.newPage();
  await pause(2000);
  const blankBefore = treeCpuSeconds(browser.process().pid);
  await pause(seconds * 1000);
  console.log(`Chromium with a blank page, ${seconds} s: ${share(blankBefore, treeCpuSeconds(browser.process().pid), seconds)}`);
  await blank.close();

  const page = await browser.newPage();
  await page.setViewport({ width: 1020, height: 679 });
  await page.goto(url);
  await page.waitForFunction(() => window.Module?.firstFrameTime !== undefined, { timeout: 60000 });
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const mainThreadSeconds = async () => {
    const { metrics } = await session.send('Performance.getMetrics');
    return metrics.find((metric) => metric.name === 'TaskDuration').value;
  };
  const stretch = async (name, during) => {
    const cpuBefore = treeCpuSeconds(browser.process().pid);
    const mainBefore = await mainThreadSeconds();
    const began = performance.now();
    await during();
    const elapsed = (performance.now() - began) / 1000;
    const cpu = share(cpuBefore, treeCpuSeconds(browser.process().pid), elapsed);
    const main = (await mainThreadSeconds()) - mainBefore;
    console.log(`${name}, ${elapsed.toFixed(1)} s: all of Chromium ${cpu}; ` +
      `the page's main thread busy ${(100 * main / elapsed).toFixed(2)} % of the time`);
  };

  // Let the start-up settle, then nothing but the balloons rising.
  await pause(2000);
  await stretch('idle (balloons rising, nothing clicked)', () => pause(seconds * 1000));

  // A shot every two seconds from another row, as a player would; then quiet again, the sound
  // suspended after its moment.
  await stretch('shooting every 2 s', async () => {
    for (let shot = 0; shot < seconds / 2; ++shot) {
      await page.mouse.click(980, 180 + 33 * (shot % 10));
      await pause(2000);
    }
  });
  await pause(3000);
  await stretch('idle again after the shots', () => pause(seconds * 1000));

  if (screenshot) {
    await page.setViewport({ width: 1280, height: 720 });
    await pause(500);
    await page.screenshot({ path: screenshot });
    console.log(`screenshot: ${screenshot}`);
  }
} finally {
  await closeBrowser();
  await stop(server);
}
