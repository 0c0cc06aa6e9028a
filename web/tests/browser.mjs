// Debian's chromium, headless, driven by playwright-core from the npm cache that
// scripts/web_setup.sh fills: PHYSCALC_NODE_MODULES names its node_modules, CHROMIUM the
// browser. The site is served from a folder on a free port of 127.0.0.1, a secure context,
// so its service worker registers.
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { serve } from '../serve.mjs';

const options = {
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
};

async function chromium() {
  const modules = process.env.PHYSCALC_NODE_MODULES;
  return (await import(pathToFileURL(join(modules, 'playwright-core', 'index.mjs')).href)).chromium;
}

// A browser whose contexts are private windows.
export async function launch() {
  return (await chromium()).launch(options);
}

// A browser with a profile of its own in the folder, as a user's.
export async function launchPersistent(folder) {
  return (await chromium()).launchPersistentContext(folder, options);
}

export async function serveSite(folder) {
  const server = await serve(folder, 0);
  return { server, origin: `http://127.0.0.1:${server.address().port}` };
}
