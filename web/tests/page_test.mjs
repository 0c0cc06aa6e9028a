// The page in headless Chromium, as a pupil uses it:
//   node page_test.mjs SITE-FOLDER SOLVES-JSON SCREENSHOT-FOLDER
// SOLVES-JSON holds the hand-written solves of the desktop's end-to-end test by dialog name
// (tests/harness/solves.py). Every dialog is opened from the list and solved, with the hand data
// where there is some and else with the solve made from its table; then the failures and
// their alert texts, the keys, the worked solution and its copy, the search, a phone's and a
// laptop's screen with screenshots, another language's separator, and a second visit
// without network. Every check that fails is named; the status is 1 when one did.
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join, resolve } from 'node:path';
import { launch, launchPersistent, serveSite } from './browser.mjs';

const [siteFolder, solvesFile, shots] = process.argv.slice(2);
const handWritten = JSON.parse(readFileSync(solvesFile, 'utf8'));
mkdirSync(shots, { recursive: true });

const failures = [];
function expect(what, actual, wanted) {
  if (JSON.stringify(actual) !== JSON.stringify(wanted)) {
    failures.push(`${what}: ${JSON.stringify(actual)}, not ${JSON.stringify(wanted)}`);
  }
}
async function check(name, body) {
  try {
    await body();
  } catch (error) {
    failures.push(`${name}: ${error.message.split('\n')[0]}`);
  }
}

const browser = await launch();
const { server, origin } = await serveSite(siteFolder);
const phone = { viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const laptop = { viewport: { width: 1366, height: 768 } };

async function newPage(screen = phone, options = {}) {
  const context = await browser.newContext({ locale: 'ru-RU', ...screen, ...options });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin });
  const page = await context.newPage();
  page.on('pageerror', (error) => failures.push(`script error: ${error.message}`));
  return { context, page };
}

const fieldOf = (table, symbol) => table.quantities.find((q) => q.symbol === symbol);

async function open(page, name) {
  await page.goto(`${origin}/index.html`);
  await page.click(`a[href="#${name}"]`);
  await page.waitForSelector(`form#${name} #Button1`);
}

async function fill(page, table, units, inputs) {
  for (const [symbol, how, what] of units) {
    const box = `#${fieldOf(table, symbol).unit.box}`;
    await page.selectOption(box, how === 'pick' ? { index: what } : { value: what });
  }
  for (const [symbol, text] of Object.entries(inputs)) await page.fill(`#${fieldOf(table, symbol).field}`, text);
}

// The solve the desktop's test makes from a table alone: the first quantity left empty, the
// others 2 and 4 in turn, the units as they start; the result is the table's own.
async function derivedSolve(page, table) {
  const inputs = Object.fromEntries(table.quantities.slice(1).map((q, i) => [q.symbol, i % 2 ? '4' : '2']));
  const expectText = await page.evaluate(async ({ name, inputs }) => {
    const core = await (await import('./physcalc_core.js')).default();
    const table = JSON.parse(core.catalogue(',')).dialogs.find((dialog) => dialog.name === name);
    const fields = new core.Texts();
    const units = new core.Texts();
    for (const q of table.quantities) {
      fields.push_back(inputs[q.symbol] ?? '');
      units.push_back(q.unit.box ? q.unit.workingUnit : '');
    }
    return JSON.parse(new core.PageDialog(name, ',').solve(fields, units)).written[0]?.text ?? null;
  }, { name: table.name, inputs });
  return { units: [], inputs, target: table.quantities[0].symbol, expect: expectText };
}

const { context, page } = await newPage();
await page.goto(`${origin}/index.html`);
const catalogue = await page.evaluate(async () =>
  JSON.parse((await (await import('./physcalc_core.js')).default()).catalogue(',')));

await check('the list', async () => {
  expect('the list\'s grades', await page.$$eval('.grade h2', (hs) => hs.map((h) => h.textContent)),
    catalogue.dropDowns.filter((d) => catalogue.dialogs.some((t) => t.dropDown === d.name)).map((d) => d.caption));
  expect('the list\'s links', await page.$$eval('.formulas a', (as) => as.map((a) => a.getAttribute('href'))),
    catalogue.dropDowns.flatMap((d) => catalogue.dialogs.filter((t) => t.dropDown === d.name).map((t) => `#${t.name}`)));
  expect('the language', await page.getAttribute('html', 'lang'), 'ru');
});

// web.sh serves the site with web/serve.mjs: nothing beside the site's folder, not even in
// a folder whose name begins with the site's.
await check('the server keeps to the site', async () => {
  const beside = `${resolve(siteFolder)}-beside`;
  mkdirSync(beside, { recursive: true });
  writeFileSync(join(beside, 'kept.txt'), 'not of the site');
  try {
    const statuses = [];
    for (const path of [`/..%2f${basename(beside)}%2fkept.txt`, '/..%2f..%2fCMakeCache.txt', '/index.html']) {
      statuses.push((await fetch(`${origin}${path}`)).status);
    }
    expect('statuses beside the site, above it and in it', statuses, [403, 403, 200]);
  } finally {
    rmSync(beside, { recursive: true, force: true });
  }
});

await check('the search', async () => {
  await page.fill('#search', 'закон ома');
  expect('found by caption', await page.$$eval('.formulas li:not([hidden]) a', (as) => as.map((a) => a.getAttribute('href'))), ['#Form8']);
  await page.fill('#search', 'q·m');
  const byFormula = catalogue.dropDowns.flatMap((d) => catalogue.dialogs
    .filter((t) => t.dropDown === d.name && t.formula.includes('q·m')).map((t) => `#${t.name}`));
  expect('found by formula', await page.$$eval('.formulas li:not([hidden]) a', (as) => as.map((a) => a.getAttribute('href'))), byFormula);
  if (!byFormula.includes('#Form3') || byFormula.length === catalogue.dialogs.length) failures.push(`q·m finds ${byFormula}`);
  await page.fill('#search', 'нет такой формулы');
  expect('nothing found', await page.isVisible('#nothing'), true);
});

for (const table of catalogue.dialogs) {
  await check(`${table.name} solved`, async () => {
    await open(page, table.name);
    const solve = handWritten[table.name] ?? await derivedSolve(page, table);
    if (solve.expect === null) {
      throw new Error('fails on the solve made from its table: give it a hand-written one in tests/harness/solves.py');
    }
    await fill(page, table, solve.units, solve.inputs);
    const fields = Object.keys(solve.inputs);
    // Enter in the last field typed into, or "Вычислить", in turn.
    if (table.name.length % 2) await page.press(`#${fieldOf(table, fields.at(-1)).field}`, 'Enter');
    else await page.click('#Button1');
    expect(`${table.name}: ${solve.target}`, await page.inputValue(`#${fieldOf(table, solve.target).field}`), solve.expect);
    expect(`${table.name}: the alert`, await page.textContent('[role=alert]'), '');
    expect(`${table.name}: the solution shown`, await page.isVisible('#solution table'), true);
    for (const q of table.quantities) {
      const label = await page.textContent(`label[for=${q.field}]`);
      if (!label.includes(q.name)) failures.push(`${table.name}: ${q.field}'s label "${label}" does not name ${q.name}`);
      expect(`${table.name}: ${q.field}'s input mode`, await page.getAttribute(`#${q.field}`, 'inputmode'), 'decimal');
    }
  });
}

// The heat-of-combustion dialog's failures: each the desktop box's text, nothing written.
const failuresOfForm3 = [
  { name: 'a field that is no number', inputs: ['abc', '5', ''], alert: "'abc' is not a valid floating point value." },
  { name: 'an empty field read', inputs: ['', '', '92000000'], alert: "'' is not a valid floating point value." },
  { name: 'a division by zero', inputs: ['0', '', '100'], alert: 'Floating point division by zero.' },
  { name: 'zero by zero', inputs: ['0', '', '0'], alert: 'Invalid floating point operation.' },
  { name: 'an overflow', inputs: ['1e300', '1e300', ''], alert: 'Floating point overflow.' },
];
await check('Form3 failures', async () => {
  await open(page, 'Form3');
  for (const { name, inputs, alert } of failuresOfForm3) {
    for (const [i, text] of inputs.entries()) await page.fill(`#Edit${i + 1}`, text);
    await page.press('#Edit1', 'Enter');
    expect(`${name}: the alert`, await page.textContent('[role=alert]'), alert);
    expect(`${name}: the fields after it`, await page.$$eval('input[inputmode]', (es) => es.map((e) => e.value)), inputs);
    expect(`${name}: no solution`, await page.isVisible('#solution'), false);
  }
  await page.fill('#Edit2', '2');
  await page.fill('#Edit1', '46000000');
  expect('the alert after typing', await page.textContent('[role=alert]'), '');
});

await check('Form3 keys', async () => {
  await open(page, 'Form3');
  await page.fill('#Edit1', '46000000');
  await page.fill('#Edit2', '2');
  await page.selectOption('#ComboBox1', { value: 'т' });
  await page.press('#Edit2', 'Control+Enter');
  expect('Ctrl+Enter', await page.inputValue('#Edit3'), '');
  await page.press('#ComboBox1', 'Enter');
  expect('Enter in the unit box', await page.inputValue('#Edit3'), '92000000000');
  await page.click('#Button2');
  expect('Clear: the fields', await page.$$eval('input[inputmode]', (es) => es.map((e) => e.value)), ['', '', '']);
  expect('Clear: the unit box', await page.inputValue('#ComboBox1'), 'т');
  expect('Clear: the solution', await page.isVisible('#solution'), false);
  await open(page, 'Form3');
  expect('a unit box opens at its working unit', await page.inputValue('#ComboBox1'), 'кг');
});

// The README's worked solution: q = 4,4e7, m = 200 г.
const plain = ['Дано:', 'q = 4,4·10⁷ Дж/кг', 'm = 200 г', 'СИ:', 'm = 0,2 кг', 'Найти:', 'Q — ?',
  'Решение:', 'Q = q·m', 'Q = 4,4·10⁷ Дж/кг · 0,2 кг = 8,8·10⁶ Дж', 'Ответ: Q = 8,8·10⁶ Дж'].join('\n');
await check('the worked solution', async () => {
  await open(page, 'Form3');
  await page.selectOption('#ComboBox1', { value: 'г' });
  await page.fill('#Edit1', '4,4e7');
  await page.fill('#Edit2', '200');
  await page.click('#Button1');
  const shown = await page.$$eval('#solution td', (cells) => cells.map((c) => c.innerText.replaceAll('\u00A0', ' ')));
  expect('the solution\'s cells', shown, ['Дано:', 'СИ:', 'Решение:', 'q = 4,4·10⁷ Дж/кг', '',
    'Q = q·m\nQ = 4,4·10⁷ Дж/кг · 0,2 кг = 8,8·10⁶ Дж', 'm = 200 г', '0,2 кг', 'Найти:\nQ — ?', '', 'Ответ: Q = 8,8·10⁶ Дж']);
  await page.click('#CopySolution');
  await page.waitForSelector('.copied:not(:empty)');
  const copied = await page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    return { types: item.types, plain: await (await item.getType('text/plain')).text(),
      html: await (await item.getType('text/html')).text() };
  });
  expect('copied as plain text', copied.plain.replaceAll('\u00A0', ' '), plain);
  expect('copied as HTML', /<table[^]*Дано:[^]*Ответ: Q = 8,8·10⁶/.test(copied.html), true);
  expect('the copy\'s status', await page.textContent('.copied'), 'Решение скопировано');
  await page.fill('#Edit2', '300');
  expect('the solution after a field changed', await page.isVisible('#solution'), false);
  await page.fill('#Edit2', '200');
  expect('the solution with the field as the solve left it again', await page.isVisible('#solution table'), true);
  await page.click('#Button1');
  expect('the solution after a pass that wrote nothing', await page.isVisible('#solution'), false);
});

// Screens: nothing scrolls sideways; fields, boxes and buttons 44 px tall, field text 16 px.
for (const [screen, options] of [['360x740', phone], ['1366x768', laptop]]) {
  await check(`the ${screen} screen`, async () => {
    const { context: other, page: shown } = await newPage(options);
    await shown.goto(`${origin}/index.html`);
    await shown.waitForSelector('.formulas a');
    await shown.screenshot({ path: join(shots, `list-${screen}.png`), fullPage: true });
    for (const name of catalogue.dialogs.map((t) => t.name)) {
      await shown.goto(`${origin}/index.html#${name}`);
      await shown.waitForSelector('#Button1');
      const sizes = await shown.evaluate(() => ({
        sideways: document.documentElement.scrollWidth - document.documentElement.clientWidth,
        small: [...document.querySelectorAll('input, select, button')]
          .filter((e) => e.getBoundingClientRect().height < 44).map((e) => e.id),
        smallText: [...document.querySelectorAll('input, select')]
          .filter((e) => parseFloat(getComputedStyle(e).fontSize) < 16).map((e) => e.id),
      }));
      expect(`${name} on ${screen}`, sizes, { sideways: 0, small: [], smallText: [] });
      if (screen === '360x740') await shown.screenshot({ path: join(shots, `${name}-${screen}.png`), fullPage: true });
    }
    await shown.goto(`${origin}/index.html#Form27`);
    await shown.fill('#Edit2', '50000');
    await shown.fill('#Edit3', '50000');
    await shown.fill('#Edit4', '1');
    await shown.click('#Button1');
    await shown.screenshot({ path: join(shots, `Form27-${screen}.png`), fullPage: true });
    expect(`the solution on ${screen} scrolls the page sideways`,
      await shown.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth), 0);
    await shown.fill('#Edit1', 'abc');
    await shown.fill('#Edit2', '');
    await shown.click('#Button1');
    await shown.screenshot({ path: join(shots, `alert-${screen}.png`) });
    await other.close();
  });
}

await check('another language', async () => {
  const { context: other, page: english } = await newPage(phone, { locale: 'en-US' });
  await english.goto(`${origin}/index.html#Form8`);
  await english.waitForSelector('#Button1');
  await english.fill('#Edit1', '220');
  await english.fill('#Edit2', '2');
  await english.selectOption('#ComboBox2', { value: 'кОм' });
  await english.press('#Edit2', 'Enter');
  expect('Form8 in English', await english.inputValue('#Edit3'), '0.11');
  await other.close();
});

// Installable as a browser installs a site: outside a private window.
await check('installable', async () => {
  const profile = mkdtempSync(join(tmpdir(), 'physcalc-profile-'));
  const installed = await launchPersistent(profile);
  try {
    const shown = installed.pages()[0] ?? await installed.newPage();
    await shown.goto(`${origin}/index.html`);
    await shown.evaluate(() => navigator.serviceWorker.ready);
    const session = await installed.newCDPSession(shown);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    expect('installability errors', installabilityErrors.map((e) => e.errorId), []);
  } finally {
    await installed.close();
    rmSync(profile, { recursive: true, force: true });
  }
});

// A second visit: a new page of the same browser profile, without network and server.
await check('a second visit offline', async () => {
  await page.goto(`${origin}/index.html`);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.close();
  await context.setOffline(true);
  server.closeAllConnections();
  server.close();
  const again = await context.newPage();
  await again.goto(`${origin}/index.html#Form8`);
  await again.waitForSelector('#Button1');
  await again.fill('#Edit1', '220');
  await again.fill('#Edit2', '2');
  await again.selectOption('#ComboBox2', { value: 'кОм' });
  await again.click('#Button1');
  expect('Form8 offline', await again.inputValue('#Edit3'), '0,11');
  await again.goto(`${origin}/index.html`);
  expect('the list offline', await again.locator('.formulas a').count(), catalogue.dialogs.length);
});

await browser.close();
server.close();
for (const failure of failures) console.log(`FAILED ${failure}`);
console.log(failures.length ? `${failures.length} checks failed` : 'every check passed');
process.exit(failures.length ? 1 : 0);
