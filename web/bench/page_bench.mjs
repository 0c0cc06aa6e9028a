// What a pupil's first visit costs, and a solve's time:
//   node page_bench.mjs SITE-FOLDER NATIVE-SOLVE-TIME WASM-SOLVE-TIME.js
// prints every file of a first visit with its size gzip'd and brotli'd (as a static host
// sends them) and the total, the time from navigation to an editable dialog under 4× CPU
// slowdown in headless chromium (the median and the slowest of several first visits, the
// network local), and a solve's time natively (x87) and in WebAssembly under node and in
// the page. Figures only: no limit is checked here.
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { launch, serveSite } from '../tests/browser.mjs';

const [site, nativeSolveTime, wasmSolveTime] = process.argv.slice(2);
const visits = 7;
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;

const browser = await launch();
const { server, origin } = await serveSite(site);

async function firstVisit(throttled) {
  const context = await browser.newContext({ locale: 'ru-RU', viewport: { width: 360, height: 740 } });
  const page = await context.newPage();
  const files = [];
  page.on('response', async (response) => {
    if (response.url().startsWith(origin)) files.push({ url: response.url(), body: await response.body().catch(() => Buffer.alloc(0)) });
  });
  const session = await context.newCDPSession(page);
  if (throttled) await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await page.goto(`${origin}/index.html#Form3`);
  await page.waitForSelector('#Button1');
  const editable = await page.evaluate(() =>
    Object.fromEntries(['start', 'core', 'catalogue', 'editable'].map((name) => [name, performance.getEntriesByName(name)[0].startTime])));
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(300);
  await context.close();
  return { editable, files };
}

const { files } = await firstVisit(false);
let gzipped = 0;
let brotlied = 0;
const seen = new Set();
console.log('First visit, index.html#Form3, every file fetched (the service worker\'s copies once):');
for (const { url, body } of files) {
  const name = new URL(url).pathname;
  if (seen.has(name)) continue;
  seen.add(name);
  const gz = gzipSync(body, { level: 9 }).length;
  const br = brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  gzipped += gz;
  brotlied += br;
  console.log(`  ${name.padEnd(24)} ${kib(body.length).padStart(10)}  gzip ${kib(gz).padStart(9)}  brotli ${kib(br).padStart(9)}`);
}
console.log(`  in all: gzip ${kib(gzipped)}, brotli ${kib(brotlied)}`);
// The service worker fetches the rest of the site too (the manifest, the large icon, itself).
let siteGzipped = 0;
let siteBrotlied = 0;
for (const name of readdirSync(site)) {
  const body = readFileSync(join(site, name));
  siteGzipped += gzipSync(body, { level: 9 }).length;
  siteBrotlied += brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
}
console.log(`  with all the service worker keeps, the whole site: gzip ${kib(siteGzipped)}, brotli ${kib(siteBrotlied)}`);

const marks = [];
for (let i = 0; i < visits; ++i) marks.push((await firstVisit(true)).editable);
marks.sort((a, b) => a.editable - b.editable);
const median = marks[visits >> 1];
console.log(`Editable dialog under 4× CPU slowdown, ${visits} first visits: median ${median.editable.toFixed(0)} ms, ` +
            `slowest ${marks.at(-1).editable.toFixed(0)} ms; the median's steps from navigation: page's script ` +
            `${median.start.toFixed(0)} ms, core ready ${median.core.toFixed(0)} ms, catalogue ` +
            `${median.catalogue.toFixed(0)} ms, dialog built ${median.editable.toFixed(0)} ms`);

const context = await browser.newContext({ locale: 'ru-RU' });
const page = await context.newPage();
await page.goto(`${origin}/index.html`);
const inPage = await page.evaluate(async () => {
  const core = await (await import('./physcalc_core.js')).default();
  const dialog = new core.PageDialog('Form3', ',');
  const texts = (values) => { const t = new core.Texts(); for (const v of values) t.push_back(v); return t; };
  const fields = texts(['4,4e7', '200', '']);
  const after = texts(['4,4e7', '200', '8800000']);
  const units = texts(['', 'г', '']);
  const rounds = 5000;
  const start = performance.now();
  for (let i = 0; i < rounds; ++i) {
    JSON.parse(dialog.solve(fields, units));
    JSON.parse(dialog.solution(after, units));
  }
  return ((performance.now() - start) * 1000) / rounds;
});
await browser.close();
server.close();

console.log('A solve with its worked solution:');
console.log(`  native (x87):\n${execFileSync(nativeSolveTime, { encoding: 'utf8' }).replace(/^/gm, '    ').trimEnd()}`);
console.log(`  WebAssembly under node:\n${execFileSync(process.execPath, ['--no-experimental-fetch', wasmSolveTime], { encoding: 'utf8' }).replace(/^/gm, '    ').trimEnd()}`);
console.log(`  WebAssembly in the page, through its JavaScript binding: Form3 ${inPage.toFixed(2)} µs`);
