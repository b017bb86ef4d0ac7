// The exported pages as a browser shows them: each opened in headless
// Chromium (the system's own, started by puppeteer-core), axe-core run on
// it in the light and the dark colour scheme (no violation may remain),
// nothing fetched from anywhere; then every page through html-validate's
// recommended rules. With SCREENSHOTS set to a directory, a picture of
// each page (light, as printed on the screen) is left there to look at.
//   node check.mjs PAGE.html...    (CHROMIUM names the browser to start)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import { HtmlValidate } from 'html-validate';

const require = createRequire(import.meta.url);
const axeSource = require.resolve('axe-core/axe.min.js');
const pages = process.argv.slice(2);
let failures = 0;

function fail(page, what) {
  failures += 1;
  console.log(`FAIL ${path.basename(page)}: ${what}`);
}

async function checkInBrowser(browser, page) {
  const tab = await browser.newPage();
  const url = pathToFileURL(page).href;
  const fetched = [];
  tab.on('request', (request) => {
    if (request.url() !== url && !request.url().startsWith('data:')) fetched.push(request.url());
  });
  await tab.goto(url, { waitUntil: 'load' });
  await tab.addScriptTag({ path: axeSource });
  for (const scheme of ['light', 'dark']) {
    await tab.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    const results = await tab.evaluate(() => globalThis.axe.run(document, { resultTypes: ['violations'] }));
    for (const v of results.violations) {
      const where = v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join('; ');
      fail(page, `axe ${v.id} (${v.impact}, ${scheme}): ${v.help} at ${where}`);
    }
    console.log(`axe-core ${results.testEngine.version}: ${path.basename(page)} (${scheme}): ` +
                `${results.violations.length} violations`);
  }
  for (const url of fetched) fail(page, `fetched ${url}`);
  if (process.env.SCREENSHOTS) {
    await tab.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
    await tab.setViewport({ width: 1000, height: 1400 });
    const picture = path.join(process.env.SCREENSHOTS, path.basename(page, '.html') + '.png');
    await tab.screenshot({ path: picture });
    await tab.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    await tab.screenshot({ path: picture.replace(/\.png$/, '-dark.png') });
    await tab.emulateMediaType('print');
    await tab.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
    await tab.pdf({ path: picture.replace(/\.png$/, '.pdf'), format: 'Letter' });
  }
  await tab.close();
}

async function checkMarkup(page) {
  const validator = new HtmlValidate({ extends: ['html-validate:recommended'] });
  const report = await validator.validateFile(page);
  for (const result of report.results)
    for (const m of result.messages) fail(page, `html-validate ${m.ruleId} at ${m.line}:${m.column}: ${m.message}`);
  console.log(`html-validate: ${path.basename(page)}: ${report.valid ? 'valid' : 'invalid'}`);
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tradewise-chromium-'));
const args = [
  '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', `--user-data-dir=${profile}`,
];
// Chromium's sandbox cannot run as root (CI runs as root); it stays on otherwise.
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: false,  // the --headless above
  args,
});
try {
  for (const page of pages) {
    await checkInBrowser(browser, page);
    await checkMarkup(page);
  }
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
if (pages.length === 0) fail('(none)', 'no pages given');
process.exitCode = failures > 0 ? 1 : 0;
