// Browser end-to-end test: the web build in Debian's headless Chromium, on
// software GL, driven through the DevTools protocol (puppeteer-core).
//
// For each phone size it loads the page with touch emulation in a fresh
// profile, waits for level 1 to become playable, swipes the cloud away with
// touch events, sees the win stored, reloads and finds level 2 on screen:
// the progress was kept in IndexedDB. A Japanese phone shows level 1 without
// a font error. Screenshots of each step go to
// OUT_DIR/<width>x<height>-<language>-<step>.png. It prints what it measured: the time
// from navigation to level 1 playable, the bytes the first visit
// downloaded (as served, gzip) and the page's memory (JS heap and the wasm
// memory).
//
// usage: node browser-test.js BUILD_WEB_DIR OUT_DIR
// Chromium makes no outside connection: its background services are off and
// every host name but 127.0.0.1 fails to resolve.
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const buildDir = path.resolve(process.argv[2] || 'build-web');
const outDir = path.resolve(process.argv[3] || 'web-shots');
const chromium = process.env.RUBOUT_CHROMIUM || '/usr/bin/chromium';
// Each phone plays level 1 and reloads; the Japanese one only shows level 1,
// which needs the CJK font package the page loads for it.
const phones = [
  { width: 390, height: 844, lang: 'en-US', play: true },
  { width: 412, height: 915, lang: 'en-US', play: true },
  { width: 390, height: 844, lang: 'ja-JP', play: false },
];
const deviceScaleFactor = 2;
const timeoutMs = Number(process.env.RUBOUT_WEB_TIMEOUT_MS || 240000);
// A new empty profile for each phone, all removed at the end.
const profiles = fs.mkdtempSync(path.join(os.tmpdir(), 'rubout-chromium-'));

function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(__dirname, '../../tools/web/serve.js'), buildDir, '0'],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.on('data', (chunk) => {
      const match = /at (http:\/\/127\.0\.0\.1:\d+\/)/.exec(String(chunk));
      if (match) resolve({ server, address: match[1] });
    });
    server.on('exit', (code) => reject(new Error(`the server ended (${code})`)));
  });
}

function startChromium(profile, lang) {
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    '--disable-default-apps', '--disable-extensions', '--disable-domain-reliability', '--no-pings',
    '--disable-client-side-phishing-detection', '--disable-breakpad', '--metrics-recording-only',
    '--disable-features=Translate,OptimizationHints,MediaRouter,AutofillServerCommunication',
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
    // WebGL 2 on the CPU: ANGLE over SwiftShader.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    `--lang=${lang}`, `--accept-lang=${lang}`, '--remote-debugging-port=0', 'about:blank',
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return new Promise((resolve, reject) => {
    const browser = spawn(chromium, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    let seen = '';
    browser.stderr.on('data', (chunk) => {
      seen += String(chunk);
      const match = /DevTools listening on (ws:\/\/\S+)/.exec(seen);
      if (match) resolve({ browser, endpoint: match[1] });
    });
    browser.once('exit', (code) => reject(new Error(`chromium ended (${code}): ${seen.slice(-2000)}`)));
  });
}

// The game's log reaches the console; these lines mark its steps.
class GameLog {
  constructor(page) {
    this.lines = [];
    this.waiters = [];
    page.on('console', (message) => this.add(message.text()));
    page.on('pageerror', (error) => this.add(`page error: ${error.message}`));
  }
  add(line) {
    this.lines.push(line);
    this.waiters = this.waiters.filter(({ pattern, resolve }) => {
      if (!pattern.test(line)) return true;
      resolve(line);
      return false;
    });
  }
  waitFor(pattern, what) {
    const seen = this.lines.find((line) => pattern.test(line));
    if (seen) return Promise.resolve(seen);
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no ${what} within ${timeoutMs} ms; the log:\n` +
                                                      this.lines.slice(-40).join('\n'))), timeoutMs);
      this.waiters.push({ pattern, resolve: (line) => { clearTimeout(timer); resolve(line); } });
    });
  }
  since(count) {
    return this.lines.slice(count);
  }
  expectNoErrors() {
    const errors = this.lines.filter((line) => /page error|\[error\]|fatal/i.test(line));
    if (errors.length) throw new Error(`the game reported errors:\n${errors.join('\n')}`);
  }
}

// Stage01's rain cloud, in fractions of the 1080 x 1920 design band: about
// x 0.20..0.82, y 0.23..0.48; the eraser rides one world unit (100 of the
// band's 1920 px) above the finger.
function cloudSweep(size) {
  const bandWidth = Math.min(size.width, size.height * 1080 / 1920);
  const bandHeight = bandWidth * 1920 / 1080;
  const left = (size.width - bandWidth) / 2, top = (size.height - bandHeight) / 2;
  const at = (fx, fy) => ({ x: left + bandWidth * fx, y: top + bandHeight * (fy + 100 / 1920) });
  const points = [];
  let leftToRight = true;
  for (let fy = 0.23; fy <= 0.49; fy += 0.02) {
    for (let step = 0; step <= 30; ++step) {
      const fx = 0.20 + 0.62 * (leftToRight ? step : 30 - step) / 30;
      points.push(at(fx, fy));
    }
    leftToRight = !leftToRight;
  }
  return points;
}

async function touchSweep(client, points) {
  const touch = (type, point) => client.send('Input.dispatchTouchEvent', {
    type, touchPoints: point ? [{ x: point.x, y: point.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }] : [],
  });
  await touch('touchStart', points[0]);
  for (const point of points.slice(1)) {
    await touch('touchMove', point);
    await new Promise((resolve) => setTimeout(resolve, 16));
  }
  await touch('touchEnd');
}

async function readStoredLevel(page) {
  return page.evaluate(() => {
    try {
      return JSON.parse(new TextDecoder().decode(FS.readFile('/data/settings.json'))).Level;
    } catch {
      return undefined;
    }
  });
}

async function waitUntil(what, check) {
  const started = Date.now();
  for (;;) {
    if (await check()) return;
    if (Date.now() - started > timeoutMs) throw new Error(`${what} did not happen within ${timeoutMs} ms`);
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
}

async function runOnPhone(address, phone) {
  const size = { width: phone.width, height: phone.height };
  const name = `${size.width}x${size.height}-${phone.lang}`;
  const shot = (page, step) => page.screenshot({ path: path.join(outDir, `${name}-${step}.png`) });
  const profile = fs.mkdtempSync(path.join(profiles, `${name}-`));
  const { browser, endpoint } = await startChromium(profile, phone.lang);
  const connection = await puppeteer.connect({ browserWSEndpoint: endpoint, defaultViewport: null });
  try {
    const page = await connection.newPage();
    await page.emulate({
      viewport: { ...size, deviceScaleFactor, isMobile: true, hasTouch: true },
      userAgent: await connection.userAgent(),
    });
    const client = await page.createCDPSession();
    await client.send('Emulation.setLocaleOverride', { locale: phone.lang });
    await client.send('Network.enable');
    let downloaded = 0;
    client.on('Network.loadingFinished', (event) => { downloaded += event.encodedDataLength; });
    const log = new GameLog(page);

    const navigated = Date.now();
    await page.goto(address, { waitUntil: 'load' });
    await log.waitFor(/first frame presented/, 'first frame');
    await shot(page, '1-loading');
    await log.waitFor(/strokes on /, 'playable level 1');
    const playableMs = Date.now() - navigated;
    await log.waitFor(/stage stages\/Stage01 is on screen/, 'Stage01');
    await new Promise((resolve) => setTimeout(resolve, 1500));  // the loading screen's fade
    await shot(page, '2-level1');
    const language = await page.evaluate(() => navigator.language);
    if (!language.startsWith(phone.lang.slice(0, 2))) throw new Error(`the page's language is ${language}`);
    if (!phone.play) {
      log.expectNoErrors();
      console.log(`${name}: level 1 playable ${playableMs} ms after navigation; first visit downloaded ` +
                  `${downloaded} bytes`);
      return;
    }

    await touchSweep(client, cloudSweep(size));
    await waitUntil('the win of level 1 (Level 1 stored)', async () => (await readStoredLevel(page)) === 1);
    await new Promise((resolve) => setTimeout(resolve, 1500));
    await shot(page, '3-win');
    const memory = await page.evaluate(() => ({
      heap: performance.memory ? performance.memory.usedJSHeapSize : 0,
      wasm: wasmMemory ? wasmMemory.buffer.byteLength : 0,
    }));
    const firstVisitBytes = downloaded;
    // Give IndexedDB the write-back, then come back as a player would.
    await new Promise((resolve) => setTimeout(resolve, 1000));

    const before = log.lines.length;
    await page.reload({ waitUntil: 'load' });
    await log.waitFor(/stage stages\/Stage02 is on screen for position 1/, 'level 2 after the reload');
    await new Promise((resolve) => setTimeout(resolve, 2500));
    await shot(page, '4-level2-after-reload');
    const stage01Again = log.since(before).some((line) => /stage stages\/Stage01 is on screen/.test(line));
    if (stage01Again) throw new Error('the reload started at level 1 again: the progress was lost');
    log.expectNoErrors();
    console.log(`${name}: level 1 playable ${playableMs} ms after navigation; first visit downloaded ` +
                `${firstVisitBytes} bytes; JS heap ${memory.heap} bytes, wasm memory ${memory.wasm} bytes`);
  } finally {
    await connection.close().catch(() => {});
    const ended = new Promise((resolve) => browser.once('exit', resolve));
    browser.kill();
    await ended;
  }
}

(async () => {
  fs.mkdirSync(outDir, { recursive: true });
  const { server, address } = await startServer();
  try {
    for (const phone of phones) await runOnPhone(address, phone);
    console.log(`browser test passed; screenshots in ${outDir}`);
  } finally {
    server.kill();
    // Chromium's helper processes may still be writing to a profile for a moment.
    await new Promise((resolve) => setTimeout(resolve, 2000));
    fs.rmSync(profiles, { recursive: true, force: true, maxRetries: 10, retryDelay: 500 });
  }
})().catch((error) => {
  console.error(`browser test failed: ${error.stack || error}`);
  process.exit(1);
});
