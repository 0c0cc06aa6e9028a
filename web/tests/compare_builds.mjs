// Runs the same random cases of the core in the native x87 build and in the WebAssembly
// build under node, a share of them in each of several processes, and compares the digests
// of every thousand cases; for the first block that differs it writes the first case that
// differs, as each build gives it.
//   node compare_builds.mjs NATIVE-CASES WASM-CASES.js
// PHYSCALC_DIFFERENTIAL_CASES (1000000) and PHYSCALC_DIFFERENTIAL_SEED (1) choose the cases.
import { execFile } from 'node:child_process';
import { availableParallelism } from 'node:os';
import { promisify } from 'node:util';

const run = promisify(execFile);
const [native, wasm] = process.argv.slice(2);
const count = Number(process.env.PHYSCALC_DIFFERENTIAL_CASES ?? 1000000);
const seed = process.env.PHYSCALC_DIFFERENTIAL_SEED ?? '1';
const jobs = Math.max(1, Math.min(6, availableParallelism()));
const block = 1000;

function cases(build, mode, first, n) {
  const command = build === 'wasm'
    ? [process.execPath, ['--no-experimental-fetch', wasm, mode, seed, first, n]]
    : [native, [mode, seed, first, n]];
  return run(...command, { maxBuffer: 1 << 30 }).then(({ stdout }) => stdout.trim().split('\n'));
}

async function digests(build) {
  const share = Math.ceil(count / block / jobs) * block;
  const parts = [];
  for (let first = 0; first < count; first += share) {
    parts.push(cases(build, 'digests', first, Math.min(share, count - first)));
  }
  return (await Promise.all(parts)).flat();
}

const started = Date.now();
const [fromNative, fromWasm] = await Promise.all([digests('native'), digests('wasm')]);
const differing = fromNative.filter((line, i) => line !== fromWasm[i]);
console.log(`${count} cases of seed ${seed} in ${((Date.now() - started) / 1000).toFixed(1)} s, ` +
            `${jobs} processes per build: ${differing.length} blocks of ${block} differ`);
if (fromNative.length !== fromWasm.length || fromNative.length !== Math.ceil(count / block)) {
  console.log(`blocks written: native ${fromNative.length}, WebAssembly ${fromWasm.length}`);
  process.exit(1);
}
if (differing.length) {
  const first = differing[0].split(' ')[0];
  const [a, b] = await Promise.all([cases('native', 'show', first, block), cases('wasm', 'show', first, block)]);
  const at = a.findIndex((line, i) => line !== b[i]);
  const [x87, wasmLine] = [a[at], b[at] ?? ''];
  let from = 0;
  while (x87[from] === wasmLine[from]) ++from;
  const around = (line) => line.slice(Math.max(0, from - 100), from + 60);
  console.log(`first difference, case ${x87.split(' ')[0]}: ${x87.slice(0, x87.indexOf(' -> '))}\n` +
              `  x87:         …${around(x87)}\n  WebAssembly: …${around(wasmLine)}`);
  process.exit(1);
}
