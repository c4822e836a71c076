// The page played by fingers, as on phones and tablets: Chromium's touch screen driven through the
// DevTools protocol (Input.dispatchTouchEvent), several fingers at once, each by its id.
//
//   node tests/web/touch_test.mjs PAGE_DIR
import { resolve } from 'node:path';
import {
  areaChanges, areaStays, arrowStrip, canvasBox, form, keepArea, launchBrowser, openPage, roundedArea,
} from './page_driver.mjs';
import { serve, stop } from './serve.mjs';

const [pageDir] = process.argv.slice(2).map((path) => path && resolve(path));
if (!pageDir) {
  console.error('usage: node tests/web/touch_test.mjs PAGE_DIR');
  process.exit(2);
}

const results = [];
function check(name, passed, detail = '') {
  results.push(passed);
  console.log(`${passed ? 'PASS' : 'FAIL'}: ${name}${detail ? ` (${detail})` : ''}`);
}

// Fingers on the page's touch screen, placed in form pixels. The protocol takes every finger that is
// down with a start or a move, and the fingers it lifts with an end.
class Fingers {
  static async on(page) {
    const fingers = new Fingers();
    fingers.session = await page.target().createCDPSession();
    fingers.shown = await canvasBox(page);
    fingers.down_now = new Map();
    return fingers;
  }

  async send(type, fingers = this.down_now) {
    const scale = this.shown.width / form.width;
    const touchPoints = [...fingers].map(([id, at]) => ({
      id, x: this.shown.x + at.x * scale, y: this.shown.y + at.y * scale, radiusX: 8, radiusY: 8, force: 1,
    }));
    await this.session.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  async down(id, at) {
    this.down_now.set(id, at);
    await this.send('touchStart');
  }

  async move(id, at) {
    this.down_now.set(id, at);
    await this.send('touchMove');
  }

  async up(id) {
    const lifted = new Map([[id, this.down_now.get(id)]]);
    this.down_now.delete(id);
    await this.send('touchEnd', lifted);
  }
}

// In the strip beside the aiming column, left of the buttons, level with a row.
const besideRow = (digit) => ({ x: 900, y: (7000 - 500 * digit + 200) / 15 });
const garden = { x: 300, y: 600 };
// 36 form pixels above the top edge of "خروج", over its middle.
const aboveExit = { x: 128, y: 600 };
// Just left of the arrow at rest, on a row: the first step of a flight crosses it.
const flightStart = (digit) => roundedArea({ ...arrowStrip(digit), x: arrowStrip(digit).x - 100, width: 100 });

const touchScreen = { isMobile: true, hasTouch: true };
const screens = [
  { name: 'a phone on its side', viewport: { width: 740, height: 360, deviceScaleFactor: 3, ...touchScreen } },
  { name: 'a tablet on its side', viewport: { width: 1024, height: 768, deviceScaleFactor: 2, ...touchScreen } },
  { name: 'a tablet upright', viewport: { width: 768, height: 1024, deviceScaleFactor: 2, ...touchScreen } },
];

const { server, url } = await serve(pageDir);
const { browser, close } = await launchBrowser();
try {
  for (const screen of screens) {
    const { page, errors } = await openPage(browser, url, { shownAt: screen.viewport });
    const fingers = await Fingers.on(page);

    // A palm rests on the garden all along; another finger lands beside row 3, not on its button.
    await fingers.down(1, garden);
    await keepArea(page, roundedArea(arrowStrip(3)));
    await fingers.down(2, besideRow(3));
    const aimed = await areaChanges(page, roundedArea(arrowStrip(3)));

    // It slides up the column to row 7: the arrow follows, and nothing flies while it is down.
    await keepArea(page, roundedArea(arrowStrip(7)));
    for (let digit = 4; digit <= 7; ++digit)
      await fingers.move(2, besideRow(digit));
    const followed = await areaChanges(page, roundedArea(arrowStrip(7)));
    await keepArea(page, flightStart(7));
    const heldFire = await areaStays(page, flightStart(7));

    // Lifted there, it shoots from row 7.
    await fingers.up(2);
    const shot = await areaChanges(page, flightStart(7));
    await fingers.up(1);

    // "خروج" takes a finger above it, off its own rectangle, in the larger square around it.
    await fingers.down(3, aboveExit);
    await fingers.up(3);
    const ended = await page.waitForSelector('#end:not([hidden])', { timeout: 10000 }).then(() => true, () => false);

    check(`${screen.name}: a finger beside row 3, with a palm on the garden, aims at row 3`, aimed);
    check(`${screen.name}: sliding to row 7 aims along and shoots nothing while the finger is down`,
      followed && heldFire);
    check(`${screen.name}: lifting the finger shoots from row 7`, shot);
    check(`${screen.name}: a finger just above "خروج" ends the game`, ended);
    check(`${screen.name}: the page reports no error`, errors.length === 0, errors.join('; '));
    await page.close();
  }
} catch (error) {
  check('the touch test ran to its end', false, error.stack);
} finally {
  await close();
  await stop(server);
}

const failed = results.filter((passed) => !passed).length;
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
