'use strict';
// The page (gauss.html) in the browsers installed here, Chromium and Firefox
// ESR, through puppeteer-core (CDP to one, WebDriver BiDi to the other): what
// a phone, a zoomed window, a reload, a printer, the user's languages, a
// screen reader and a dark theme make of it. Every pane is compared, line for
// line, with what gauss-console prints for the same answers; no request may
// leave the page.
//
//   node tests/page/browsers_test.cjs --page build/wasm/web/gauss.html \
//        --console build/wasm-reference/gauss-console [--browser chromium|firefox]
//
// Needs puppeteer-core (tests/page/package-lock.json, installed by npm ci
// with NODE_PATH naming its node_modules), Debian's chromium and firefox-esr,
// and poppler-utils for the printed PDF.
const assert = require('node:assert/strict');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const url = require('node:url');
const {describe, it, before, after} = require('node:test');
const puppeteer = require('puppeteer-core');

function Argument(name, fallback) {
  const at = process.argv.indexOf('--' + name);
  if (at >= 0 && at + 1 < process.argv.length)
    return process.argv[at + 1];
  if (fallback === undefined)
    throw new Error('--' + name + ' is missing');
  return fallback;
}
const PAGE_URL = url.pathToFileURL(path.resolve(Argument('page'))).href;
const CONSOLE = Argument('console').split('|');
const ONLY = Argument('browser', '');

const BROWSERS = [
  {name: 'chromium', browser: 'chrome', executablePath: '/usr/bin/chromium',
   args: ['--disable-gpu', '--no-first-run', ...(process.getuid() === 0 ? ['--no-sandbox'] : [])]},
  {name: 'firefox', browser: 'firefox', executablePath: '/usr/bin/firefox-esr', args: []},
].filter((b) => ONLY === '' || b.name === ONLY);

// Narrower than the form: a phone, and a 1280-wide window at 200 % (its CSS
// viewport is half as wide, at twice the pixels). zoom: the desktop window
// at 100 % whose text this one must show at least 1.8 times as big.
const DESKTOP = {width: 1280, height: 800, deviceScaleFactor: 1};
const VIEWPORTS = [
  {name: 'phone 360x740 at 3x with touch', width: 360, height: 740, deviceScaleFactor: 3, isMobile: true,
   hasTouch: true},
  {name: '1280-wide window at 200 %', width: 640, height: 400, deviceScaleFactor: 2, zoom: DESKTOP},
];

// The user's languages in their order, and the browser interface's.
const LANGUAGES = [
  {name: 'Portuguese preferred, English interface', languages: 'pt-BR,pt', interface: 'en-US', sep: ','},
  {name: 'English preferred, Portuguese interface', languages: 'en-US,pt-BR', interface: 'pt-BR', sep: '.'},
  {name: 'German (Swiss) first, then German', languages: 'de-CH,de', interface: 'en-US', sep: '.'},
];

const SCHEMES = ['light', 'dark'];

const ORDER_2 = ['2', '1', '2', '3', '4', '5', '6'];
const ORDER_3 = ['3', '2', '1', '-1', '-3', '-1', '2', '-2', '1', '2', '8', '-11', '-3'];
// An order-7 system a value a line: 2n² + 4n + 3 = 129 lines, pages of print.
const ORDER_7 = ['7', ...Array.from({length: 49}, (_, k) => (k % 8 === 0 ? '10' : String(k % 5))),
                 ...Array.from({length: 7}, (_, k) => String(k + 1))];
// The exact comparison's examples: the error of each x; a verdict rounding changed.
const EXACT_SOLUTION = ['2', '2', '1', '1', '3', '0.3', '0.1'];
const EXACT_VERDICT = ['3', '1', '2', '3', '4', '5', '6', '7', '8', '9', '6', '15', '24'];
// x = [0, 1]; then a system whose zero diagonal rows read the x[2] it left.
const KEEPS_X = ['2', '1', '0', '0', '1', '0', '1'];
const READS_X = ['2', '0', '1', '0', '0', '1', '0'];

function Labels(n) {
  const labels = ['Ordem'];
  for (let i = 1; i <= n; ++i)
    for (let j = 1; j <= n; ++j)
      labels.push(`a[${i},${j}]`);
  for (let i = 1; i <= n; ++i)
    labels.push(`b[${i}]`);
  return labels;
}

// gauss-console's transcript lines and error report for the answers.
function Console(answers, sep = '.', options = []) {
  const run = childProcess.spawnSync(CONSOLE[0], [...CONSOLE.slice(1), ...options, '--decimal-separator', sep],
                                     {input: answers.map((a) => a + '\n').join(''), encoding: 'utf8'});
  const lines = run.stdout.split('\n');
  assert.equal(lines.pop(), '', 'the transcript ends with a line end');
  const report = run.stderr.replace(/(Ordem|a\[\d+,\d+\]|b\[\d+\]): /g, '').replace(/^\n+|\n+$/g, '');
  return {lines, report};
}

function assertLines(actual, expected) {
  for (let k = 0; k < Math.min(actual.length, expected.length); ++k)
    assert.equal(actual[k], expected[k], `line ${k + 1}: page ${JSON.stringify(actual[k])}, ` +
                                         `console ${JSON.stringify(expected[k])}`);
  assert.equal(actual.length, expected.length, `page ${actual.length} lines, console ${expected.length}`);
}

// WCAG's contrast of two "rgb(...)" colours, 1 to 21.
function Contrast(one, other) {
  const luminance = (colour) => {
    const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((c) => {
      const v = Number(c) / 255;
      return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(one), luminance(other)].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Files the tests open, and the downloads the page gives, which every browser
// saves there without asking.
const FILES = fs.mkdtempSync(path.join(os.tmpdir(), 'gauss-page-files-'));
const DOWNLOADS = fs.mkdtempSync(path.join(os.tmpdir(), 'gauss-page-downloads-'));
process.on('exit', () => {
  for (const dir of [FILES, DOWNLOADS])
    fs.rmSync(dir, {recursive: true, force: true});
});

// One browser with the user's settings: languages (in order), the interface's
// locale, the colour scheme.
async function Launch(engine, {languages = 'en-US,en', interfaceLocale = 'en-US', scheme = 'light'} = {}) {
  const lang = interfaceLocale.replace('-', '_');
  const browser = await puppeteer.launch({
    browser: engine.browser, executablePath: engine.executablePath, headless: true,
    args: [...engine.args, `--lang=${interfaceLocale}`, `--accept-lang=${languages}`],
    env: {...process.env, LANG: `${lang}.UTF-8`, LANGUAGE: lang, LC_ALL: `${lang}.UTF-8`},
    extraPrefsFirefox: {
      'intl.accept_languages': languages, 'intl.locale.requested': interfaceLocale,
      // 0 dark, 1 light, whatever the desktop's theme is.
      'layout.css.prefers-color-scheme.content-override': scheme === 'dark' ? 0 : 1,
      'browser.download.folderList': 2, 'browser.download.dir': DOWNLOADS, 'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false,
      'browser.helperApps.neverAsk.saveToDisk': 'text/plain',
      // Firefox's downloads panel would take the focus from the page.
      'browser.download.alwaysOpenPanel': false,
    },
  });
  if (engine.browser === 'chrome') {
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: DOWNLOADS});
  }
  return browser;
}

// gauss-console's standard output for the answers, as bytes.
function ConsoleBytes(answers, sep = '.') {
  return childProcess.spawnSync(CONSOLE[0], [...CONSOLE.slice(1), '--decimal-separator', sep],
                                {input: answers.map((a) => a + '\n').join('')}).stdout;
}

// The bytes of the one download, gauss.txt, once it is whole; then it is removed.
async function Downloaded() {
  const file = path.join(DOWNLOADS, 'gauss.txt');
  for (let k = 0; k < 500 && fs.readdirSync(DOWNLOADS).join() !== 'gauss.txt'; ++k)
    await sleep(20);
  assert.deepEqual(fs.readdirSync(DOWNLOADS), ['gauss.txt']);
  const bytes = fs.readFileSync(file);
  fs.rmSync(file);
  return bytes;
}

// A page of the browser, watched: every request is the page's own, and no
// error is logged. Close() checks both.
class TPage {
  constructor(browser, engine) {
    this.browser = browser;
    this.engine = engine;
    this.requests = new Set();
    this.errors = [];
  }

  async Open(viewport = DESKTOP, scheme = 'light') {
    this.page = await this.browser.newPage();
    this.page.on('request', (request) => this.requests.add(request.url()));
    this.page.on('console', (message) => {
      if (message.type() === 'error')
        this.errors.push(message.text());
    });
    this.page.on('pageerror', (error) => this.errors.push(String(error)));
    await this.page.setViewport(viewport);
    if (this.engine.browser === 'chrome')
      await this.page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
    await this.page.goto(PAGE_URL);
    await this.page.waitForFunction(() => 'ready' in document.documentElement.dataset);
    return this;
  }

  async Close() {
    assert.deepEqual(await this.Script(() => performance.getEntriesByType('resource').map((e) => e.name)), []);
    // A pane with text asks before the page goes; closing a test's page may.
    await this.page.close({runBeforeUnload: false});
    assert.deepEqual([...this.requests].filter((r) => r !== PAGE_URL), [], 'requests left the page');
    // Firefox reports no request for a file: address, not even the page's own.
    if (this.engine.browser === 'chrome')
      assert.ok(this.requests.has(PAGE_URL), 'not even the page was requested');
    assert.deepEqual(this.errors, []);
  }

  Script(f, ...args) {
    return this.page.evaluate(f, ...args);
  }

  Pane() {
    return this.Script(() => document.getElementById('Memo1').value.split('\n'));
  }

  PromptLabel() {
    return this.Script(() => (document.getElementById('InputQuery').open ?
                              document.getElementById('Prompt').textContent : null));
  }

  // Fails at once when a report comes instead.
  async WaitForPrompt(label) {
    await this.page.waitForFunction((l) => document.getElementById('Message').open ||
                                           (document.getElementById('InputQuery').open &&
                                            document.getElementById('Prompt').textContent === l &&
                                            document.activeElement.id === 'Edit'), {}, label);
    assert.equal(await this.Script(() => document.getElementById('Message').open &&
                                         document.getElementById('MessageText').textContent), false);
  }

  async WaitForRunEnd() {
    await this.page.waitForFunction(() => !document.getElementById('InputQuery').open);
  }

  async WaitForMessage() {
    await this.page.waitForFunction(() => document.getElementById('Message').open &&
                                           document.activeElement.id === 'MessageOk');
    return this.Script(() => [document.getElementById('MessageTitle').textContent,
                              document.getElementById('MessageText').textContent]);
  }

  async CloseMessage() {
    await this.page.keyboard.press('Enter');
    await this.page.waitForFunction(() => !document.getElementById('Message').open);
  }

  // A whole typed run, by clicks and keys, or by taps where the screen is
  // touched: "Executar", then each answer and "OK".
  async Run(answers, {tap = false} = {}) {
    const press = (selector) => (tap ? this.page.tap(selector) : this.page.click(selector));
    await press('#Button2');
    const labels = Labels(Number(answers[0]));
    for (let k = 0; k < answers.length; ++k) {
      await this.WaitForPrompt(labels[k]);
      await this.page.keyboard.type(answers[k]);
      if (tap)
        await press('#InputQueryOk');
      else
        await this.page.keyboard.press('Enter');
    }
    await this.WaitForRunEnd();
  }

  // A whole run pasted from the clipboard at the first prompt, a value a line.
  async PastedRun(answers) {
    await this.Copy(answers.join('\n') + '\n');
    await this.page.click('#Button2');
    await this.WaitForPrompt('Ordem');
    await this.Shortcut('v');
    await this.WaitForRunEnd();
  }

  // Puts text on the clipboard as a user does: selected, then Ctrl+C.
  async Copy(text) {
    await this.Script((t) => {
      const box = document.createElement('textarea');
      box.id = 'Clipboard';
      box.value = t;
      document.body.append(box);
      box.focus();
      box.select();
    }, text);
    await this.Shortcut('c');
    await this.Script(() => document.getElementById('Clipboard').remove());
  }

  async Shortcut(key) {
    await this.page.keyboard.down('Control');
    await this.page.keyboard.press(key);
    await this.page.keyboard.up('Control');
  }

  // The box of an element in CSS pixels as the screen shows it: a scaled form
  // (a transform on an ancestor) shrinks it.
  async Box(id) {
    return (await this.Boxes('#' + id))[0];
  }

  // The boxes of the elements selector finds, each with its name: its id, a
  // label's its control's, else its text.
  Boxes(selector) {
    return this.Script((s) => [...document.querySelectorAll(s)].map((element) => {
      const r = element.getBoundingClientRect();
      const style = getComputedStyle(element);
      // offsetWidth is a whole number of pixels: the scale to 1 %.
      const scale = Math.round(r.width / element.offsetWidth * 100) / 100;
      const name = element.id || (element.control ? `${element.control.id} label` : element.textContent);
      return {name, left: r.left, top: r.top, right: r.right,
              bottom: r.bottom, width: r.width, height: r.height, font: parseFloat(style.fontSize) * scale};
    }), selector);
  }

  // The pane menu's "Opções da eliminação...", from the keyboard's Shift+F10.
  async OpenEliminationOptions() {
    await this.page.focus('#Memo1');
    await this.page.keyboard.down('Shift');
    await this.page.keyboard.press('F10');
    await this.page.keyboard.up('Shift');
    await this.page.click('#PaneMenuEliminationOptions');
    await this.page.waitForFunction(() => document.getElementById('EliminationOptions').open);
  }
}

// The boxes of the form's targets and texts, and of the prompt's and the
// report's, each measured while it shows: the prompt, then the report its Esc
// gives.
async function MeasureForm(page) {
  const targets = {}, texts = {};
  const measure = async (ids, isTarget) => {
    for (const id of ids) {
      texts[id] = await page.Box(id);
      if (isTarget)
        targets[id] = texts[id];
    }
  };
  await measure(['Button1', 'Button2', 'OpenSystem', 'SaveTranscript'], true);
  await measure(['Caption', 'Memo1'], false);
  await page.page.click('#Button2');
  await page.WaitForPrompt('Ordem');
  await measure(['Edit', 'InputQueryOk', 'InputQueryCancel'], true);
  await measure(['InputQueryCaption', 'Prompt'], false);
  const dialog = await page.Box('InputQuery');
  await page.page.keyboard.press('Escape');
  await page.WaitForMessage();
  await measure(['MessageOk'], true);
  await measure(['MessageTitle', 'MessageText'], false);
  await page.CloseMessage();
  // The elimination's options: a label is its radio button's target.
  await page.OpenEliminationOptions();
  const options = {};
  for (const box of await page.Boxes('#EliminationOptions label, #Digits, #EliminationOptions button'))
    targets[box.name] = texts[box.name] = options[box.name] = box;
  for (const box of await page.Boxes('#EliminationOptionsCaption, #EliminationOptions legend'))
    texts[box.name] = options[box.name] = box;
  const optionsDialog = {...await page.Box('EliminationOptions'),
                         scrolls: await page.Script(() => {
                           const d = document.getElementById('EliminationOptions');
                           return d.scrollHeight > d.clientHeight;
                         })};
  await page.page.keyboard.press('Escape');
  return {targets, texts, dialog, options, optionsDialog};
}

for (const engine of BROWSERS) {
  describe(engine.name, () => {
    let shared;
    before(async () => {
      shared = await Launch(engine);
    });
    after(async () => {
      await shared.close();
    });
    const Page = async (viewport, scheme) => new TPage(shared, engine).Open(viewport, scheme);

    it('typed runs print what the console prints', async () => {
      for (const answers of [ORDER_2, ORDER_3]) {
        const page = await Page();
        await page.Run(answers);
        assertLines(await page.Pane(), Console(answers).lines);
        await page.Close();
      }
    });

    it('a system pasted from the clipboard answers the prompts after it', async () => {
      const page = await Page();
      await page.PastedRun(['2', '1\t2', '3\t4', '5', '6']);
      assertLines(await page.Pane(), Console(ORDER_2).lines);
      await page.Close();
    });

    it('an empty cell of a pasted block ends the run at its prompt', async () => {
      // A spreadsheet's copy with the order cell above and a[1,2] left blank.
      const page = await Page();
      await page.Copy('2\t\t\n1\t\t5\n3\t4\t6\n');
      await page.page.click('#Button2');
      await page.WaitForPrompt('Ordem');
      await page.Shortcut('v');
      const {lines, report} = Console(['2', '1', '']);
      assert.deepEqual(await page.WaitForMessage(), ['gauss', report]);
      assertLines(await page.Pane(), lines);
      await page.CloseMessage();
      await page.Close();
    });

    // A system from a file, chosen in the browser's own file dialog or
    // dropped on the page, runs as gauss-console runs its answers; the
    // transcript comes back as a download, byte for byte what gauss-console
    // writes.
    it('a CSV chosen in the file dialog, then a file dropped, run as the console runs them', async () => {
      const page = await Page();
      const csv = path.join(FILES, 'sistema.csv');
      fs.writeFileSync(csv, '1,0.5,5\r\n3,4,6\r\n');
      const [chooser] = await Promise.all([page.page.waitForFileChooser(), page.page.click('#OpenSystem')]);
      await chooser.accept([csv]);
      const expected = Console(['2', '1', '0.5', '3', '4', '5', '6']).lines;
      await page.page.waitForFunction((n) => document.getElementById('Memo1').value.split('\n').length >= n, {},
                                      expected.length);
      await page.WaitForRunEnd();
      assertLines(await page.Pane(), expected);
      // Dropped on the pane: the events a drop gives, the file in their data.
      const taken = await page.Script((text) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([text], 'sistema.txt', {type: 'text/plain'}));
        const memo = document.getElementById('Memo1');
        return ['dragenter', 'dragover', 'drop'].map((type) => {
          const event = new DragEvent(type, {dataTransfer: transfer, bubbles: true, cancelable: true});
          memo.dispatchEvent(event);
          return event.defaultPrevented;
        });
      }, ORDER_3.join('\n') + '\n');
      assert.deepEqual(taken.slice(1), [true, true]);
      const both = Console(['2', '1', '0.5', '3', '4', '5', '6', ...ORDER_3]).lines;
      await page.page.waitForFunction((n) => document.getElementById('Memo1').value.split('\n').length >= n, {},
                                      both.length);
      assertLines(await page.Pane(), both);
      assert.equal(await page.Script(() => document.getElementById('Message').open), false);
      await page.Close();
    });

    it('the transcript saved is what the console writes, by the link and by Ctrl+S', async () => {
      const page = await Page();
      await page.Run(ORDER_3);
      const expected = ConsoleBytes(ORDER_3);
      assert.ok(expected.includes(Buffer.from('\u00e9')) && expected.at(-1) === 0x0a && !expected.includes(0x0d));
      await page.page.click('#SaveTranscript');
      assert.deepEqual(await Downloaded(), expected);
      await page.Script(() => window.addEventListener('keydown', (event) => {
        window.savePrevented = event.defaultPrevented;
      }));
      await page.page.focus('#Memo1');
      await page.Shortcut('s');
      assert.deepEqual(await Downloaded(), expected);
      assert.equal(await page.Script(() => window.savePrevented), true);
      await page.Close();
    });

    it('Esc at a prompt reports and keeps the lines', async () => {
      const page = await Page();
      await page.page.click('#Button2');
      const labels = Labels(2);
      for (let k = 0; k < 3; ++k) {
        await page.WaitForPrompt(labels[k]);
        await page.page.keyboard.type(ORDER_2[k] + '\n');
      }
      await page.WaitForPrompt('a[2,1]');
      await page.page.keyboard.press('Escape');
      const {lines, report} = Console(ORDER_2.slice(0, 3));
      assert.deepEqual(await page.WaitForMessage(), ['gauss', report]);
      assert.equal(report, "'' is not a valid floating point value.");
      assertLines(await page.Pane(), lines);
      await page.CloseMessage();
      await page.Close();
    });

    for (const viewport of VIEWPORTS) {
      it(`narrower than the form it reflows: ${viewport.name}`, async () => {
        const page = await Page(viewport);
        const width = await page.Script(() => document.documentElement.clientWidth);
        assert.ok(width < 824, `${width} CSS px wide`);
        const [caption, memo, limpar, executar] =
          await Promise.all(['Caption', 'Memo1', 'Button1', 'Button2'].map((id) => page.Box(id)));
        // The pane over the whole width, the buttons in one row under it,
        // all on the screen, nothing wider than it.
        assert.equal(memo.width, width);
        assert.ok(memo.top >= caption.bottom && limpar.top >= memo.bottom, 'caption, pane, buttons');
        assert.equal(limpar.top, executar.top);
        assert.ok(limpar.right <= executar.left && executar.right <= width);
        assert.ok(executar.bottom <= viewport.height, `buttons end at ${executar.bottom}`);
        // Opening and saving under them, on the screen too.
        const [open, save] = await Promise.all(['OpenSystem', 'SaveTranscript'].map((id) => page.Box(id)));
        assert.ok(open.top >= executar.bottom && open.top === save.top && open.right <= save.left);
        assert.ok(save.bottom <= viewport.height && save.right <= width, `opening and saving end at ${save.bottom}`);
        assert.equal(await page.Script(() => document.documentElement.scrollWidth), width);
        assert.equal(await page.Script(() => getComputedStyle(document.getElementById('Caption')).textOverflow),
                     'ellipsis');
        const {targets, texts, dialog, options, optionsDialog} = await MeasureForm(page);
        assert.ok(dialog.left >= 0 && dialog.right <= width, 'the prompt fits the width');
        // The elimination's options on the screen, on a phone without
        // scrolling, every text of it 16 px.
        assert.ok(optionsDialog.left >= 0 && optionsDialog.right <= width && optionsDialog.top >= 0 &&
                  optionsDialog.bottom <= viewport.height, 'the options fit the screen');
        assert.equal(optionsDialog.scrolls, Boolean(viewport.zoom), 'the options scroll only when zoomed');
        for (const [id, box] of Object.entries(options))
          assert.ok(box.font >= 16, `${id}'s text is ${box.font} px`);
        assert.equal(targets.Edit.font, 16, 'no browser zooms into the box on focus');
        assert.equal(await page.Script(() => document.getElementById('Edit').enterKeyHint), 'done');
        for (const [id, box] of Object.entries(targets))
          assert.ok(box.width >= 44 && box.height >= 44, `${id} is ${box.width}x${box.height}`);
        for (const [id, box] of Object.entries(texts))
          assert.ok(box.font >= 14, `${id}'s text is ${box.font} px`);
        if (viewport.zoom) {
          // The same texts at 100 %, in device pixels.
          const desktop = await Page(viewport.zoom);
          const before = (await MeasureForm(desktop)).texts;
          await desktop.Close();
          for (const [id, box] of Object.entries(texts)) {
            const was = before[id].font * viewport.zoom.deviceScaleFactor;
            const now = box.font * viewport.deviceScaleFactor;
            assert.ok(now >= 1.8 * was, `${id}: ${now} device px at 200 %, ${was} at 100 %`);
          }
        }

        // A whole run by taps where the screen is touched.
        await page.Run(ORDER_3, {tap: Boolean(viewport.hasTouch)});
        const expected = Console(ORDER_3).lines;
        assertLines(await page.Pane(), expected);
        await page.Close();
      });
    }

    // The pane's menu where a finger opens it: a long press near the pane's
    // bottom puts it under the finger, whose lift chooses nothing; the focus
    // is in the menu, its items as big as the page's other targets, on a
    // touch screen as wide as the form too (Firefox emulates no coarse pointer).
    const tablet = {name: 'tablet 1024x768 at 2x with touch', width: 1024, height: 768, deviceScaleFactor: 2,
                    isMobile: true, hasTouch: true};
    for (const viewport of [...VIEWPORTS, tablet]) {
      it(`the pane's menu, as big as the other targets: ${viewport.name}`,
         {skip: viewport === tablet && engine.browser !== 'chrome'}, async () => {
        const page = await Page(viewport);
        await page.Run(ORDER_2, {tap: Boolean(viewport.hasTouch)});
        const memo = await page.Box('Memo1');
        if (viewport.hasTouch) {
          await page.page.touchscreen.touchStart(memo.left + 40, memo.bottom - 10);
          await page.page.waitForFunction(() => !document.getElementById('PaneMenu').hidden);
          await page.page.touchscreen.touchEnd();
        } else {
          await page.page.mouse.click(memo.left + 40, memo.bottom - 10, {button: 'right'});
        }
        // The browser's turn after the lift, for whatever the lift gives.
        await page.Script(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
        const items = await page.Script(() => {
          const menu = document.getElementById('PaneMenu');
          return {open: !menu.hidden, focus: document.activeElement.id,
                  items: [...menu.querySelectorAll('[role^=menuitem]')].map((e) => e.id)};
        });
        assert.equal(items.open, true, 'the menu is open');
        assert.equal(items.focus, 'PaneMenuCopy');
        const menuBox = await page.Box('PaneMenu');
        assert.ok(menuBox.top <= memo.bottom - 10 && menuBox.bottom >= memo.bottom - 10, 'under the finger');
        for (const id of items.items) {
          // The menu is never scaled: its text is the size its style gives.
          const box = {...await page.Box(id),
                       font: await page.Script((i) => parseFloat(getComputedStyle(document.getElementById(i)).fontSize),
                                               id)};
          assert.ok(box.height >= 44 && box.font >= 16, `${id} is ${box.height} px high, its text ${box.font} px`);
          assert.ok(box.left >= 0 && box.right <= (await page.Script(() => document.documentElement.clientWidth)));
        }
        // The keys work in it: down to "Selecionar tudo", Esc closes it.
        await page.page.keyboard.press('ArrowDown');
        assert.equal(await page.Script(() => document.activeElement.id), 'PaneMenuSelectAll');
        await page.page.keyboard.press('Escape');
        assert.deepEqual(await page.Script(() => [document.getElementById('PaneMenu').hidden,
                                                  document.activeElement.id]), [true, 'Memo1']);
        // Nothing was chosen: the next run is as the console gives it.
        await page.Script(() => document.getElementById('Button1').click());
        await page.Run(ORDER_2, {tap: Boolean(viewport.hasTouch)});
        assertLines(await page.Pane(), Console(ORDER_2).lines);
        await page.Close();
      });
    }

    it('with the exact comparison on, a run ends as gauss-console --exact ends it', async () => {
      const page = await Page();
      await page.page.click('#Memo1', {button: 'right'});
      await page.page.click('#PaneMenuExact');
      const expected = [];
      for (const answers of [EXACT_SOLUTION, EXACT_VERDICT]) {
        expected.push(...Console(answers, '.', ['--exact']).lines);
        await page.Run(answers);
        await page.page.waitForFunction((n) => !document.getElementById('Memo1').hasAttribute('aria-busy') &&
                                               document.getElementById('Memo1').value.split('\n').length >= n,
                                         {}, expected.length);
        assertLines(await page.Pane(), expected);
      }
      assert.equal(expected.at(-2), 'Sistema compativel e indeterminado. ');
      await page.Close();
    });

    it('the elimination options: Esc cancels, t outside 2..15 is not taken, OK takes for the next run', async () => {
      const page = await Page();
      const dialog = () => page.Script(() => {
        const options = document.getElementById('EliminationOptions');
        const c = options.querySelector('form').elements;
        return options.open && [c.arithmetic.value, c.digits.value, c.rounding.value, c.pivoting.value];
      });
      const digits = async (t) => {
        await page.page.focus('#Digits');
        await page.Shortcut('a');
        await page.page.keyboard.type(t);
      };
      const choose = async (t) => {
        await page.page.click('#ArithmeticDecimal');
        await digits(t);
        await page.page.click('#Chopping');
        await page.page.click('#PivotingPartial');
      };
      await page.OpenEliminationOptions();
      await choose('3');
      await page.page.keyboard.press('Escape');
      assert.equal(await dialog(), false);
      await page.OpenEliminationOptions();
      assert.deepEqual(await dialog(), ['x87', '4', 'round', 'pares']);
      await choose('16');
      await page.page.keyboard.press('Enter');
      assert.deepEqual(await dialog(), ['decimal', '16', 'chop', 'parcial']);
      await digits('3');
      await page.page.keyboard.press('Enter');
      assert.equal(await dialog(), false);
      const exercise = ['2', '0.004', '15.73', '0.423', '-24.72', '15.77', '-20.49'];
      await page.Run(exercise);
      assertLines(await page.Pane(),
                  Console(exercise, '.', ['--digits', '3', '--chop', '--pivoting', 'parcial']).lines);
      await page.Close();
    });

    it('the pane scrolls by the wheel, a swipe and the keys, with no bar on the form', async () => {
      for (const viewport of [DESKTOP, VIEWPORTS[0]]) {
        const page = await Page(viewport);
        await page.PastedRun(ORDER_7);
        assertLines(await page.Pane(), Console(ORDER_7).lines);
        const scroll = () => page.Script(() => {
          const memo = document.getElementById('Memo1');
          return {top: memo.scrollTop, end: memo.scrollHeight - memo.clientHeight,
                  bar: memo.offsetWidth - memo.clientWidth - memo.clientLeft * 2};
        });
        const atEnd = await scroll();
        assert.ok(atEnd.end > 0 && Math.abs(atEnd.top - atEnd.end) <= 1, 'new lines scroll to the end');
        if (!viewport.isMobile)
          assert.equal(atEnd.bar, 0, 'no scroll bar on the form');
        const memo = await page.Box('Memo1');
        const x = memo.left + memo.width / 2, y = memo.top + memo.height / 2;
        await page.page.mouse.move(x, y);
        await page.page.mouse.wheel({deltaY: -120});
        await page.page.waitForFunction((t) => document.getElementById('Memo1').scrollTop < t, {}, atEnd.top);
        // Firefox's headless touch moves no scroll position (it has no panning).
        if (viewport.hasTouch && engine.browser === 'chrome') {
          const before = (await scroll()).top;
          await page.page.touchscreen.touchStart(x, y);
          for (let dy = 20; dy <= 200; dy += 20)
            await page.page.touchscreen.touchMove(x, y + dy);
          await page.page.touchscreen.touchEnd();
          await page.page.waitForFunction((t) => document.getElementById('Memo1').scrollTop < t, {}, before);
        }
        await page.page.focus('#Memo1');
        await page.Script(() => document.getElementById('Memo1').setSelectionRange(0, 0));
        await page.page.keyboard.press('PageDown');
        await page.page.waitForFunction(() => document.getElementById('Memo1').scrollTop > 0);
        await page.Close();
      }
    });

    it('leaving asks first while the pane holds text, not when it is empty', async () => {
      // A run, or only a click on "Limpar"; then a reload from the page, as a
      // reload key gives, which the question (dismissed: stay) may stop.
      for (const [answers, asks] of [[ORDER_2, true], [null, false]]) {
        const page = await Page();
        const dialogs = [];
        page.page.on('dialog', async (dialog) => {
          await dialog.dismiss();
          dialogs.push(dialog.type());
        });
        if (answers)
          await page.Run(answers);
        else
          await page.page.click('#Button1');
        await page.Script(() => {
          window.leftBehind = true;
          location.reload();
        }).catch(() => {});
        const reloaded = () => page.Script(() => !window.leftBehind && 'ready' in document.documentElement.dataset)
                                   .catch(() => false);
        for (let k = 0; k < 100 && dialogs.length === 0 && !(await reloaded()); ++k)
          await sleep(20);
        assert.deepEqual(dialogs, asks ? ['beforeunload'] : []);
        assert.equal(await reloaded(), !asks);
        if (answers)
          assertLines(await page.Pane(), Console(answers).lines); // kept
        await page.Close();
      }
    });

    it('printing gives the whole transcript, black on white', async () => {
      const page = await Page();
      await page.Run(ORDER_3);
      await page.PastedRun(ORDER_7);
      const pane = await page.Pane();
      assertLines(pane, Console([...ORDER_3, ...ORDER_7]).lines);
      await page.page.click('#Button2'); // an open prompt prints no more than a closed one
      await page.WaitForPrompt('Ordem');
      const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'gauss-print-'));
      try {
        const pdf = path.join(dir, 'page.pdf');
        fs.writeFileSync(pdf, await page.page.pdf({printBackground: true, width: '21cm', height: '29.7cm'}));
        // Every line of the pane, in order, and nothing else (pdftotext drops
        // blank lines and blanks at line ends).
        const text = childProcess.execFileSync('pdftotext', ['-layout', pdf, '-'], {encoding: 'utf8'});
        const printed = text.split(/[\n\f]/).map((l) => l.trimEnd()).filter((l) => l !== '');
        assertLines(printed.map((l) => l.trimStart()), pane.map((l) => l.trim()).filter((l) => l !== ''));
        const pages = Number(childProcess.execFileSync('pdfinfo', [pdf], {encoding: 'utf8'})
                               .match(/^Pages:\s+(\d+)/m)[1]);
        assert.ok(pages >= 2, `${pane.length} lines on ${pages} page(s)`);
        // Its pixels: white paper, black text, no lime.
        childProcess.execFileSync('pdftoppm', ['-r', '50', pdf, path.join(dir, 'page')]);
        for (const file of fs.readdirSync(dir).filter((f) => f.endsWith('.ppm'))) {
          const ppm = fs.readFileSync(path.join(dir, file));
          const header = ppm.toString('latin1', 0, 40).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
          let dark = 0, coloured = 0, light = 0;
          for (let k = header[0].length; k + 2 < ppm.length; k += 3) {
            const [r, g, b] = [ppm[k], ppm[k + 1], ppm[k + 2]];
            if (Math.max(r, g, b) - Math.min(r, g, b) > 48)
              ++coloured;
            else if (g < 128)
              ++dark;
            else if (r > 240 && g > 240 && b > 240)
              ++light;
          }
          assert.equal(coloured, 0, `${file}: coloured pixels`);
          assert.ok(dark > 0 && light > 0.9 * (ppm.length / 3), `${file}: ${dark} dark, ${light} white`);
        }
      } finally {
        fs.rmSync(dir, {recursive: true, force: true});
      }
      await page.page.keyboard.press('Escape');
      await page.WaitForMessage();
      await page.CloseMessage();
      await page.Close();
    });

    // Firefox's WebDriver BiDi cannot turn scripts off (yet).
    it('without JavaScript a line says that the page needs it', {skip: engine.browser !== 'chrome'}, async () => {
      const page = new TPage(shared, engine);
      page.page = await shared.newPage();
      await page.page.setJavaScriptEnabled(false);
      await page.page.goto(PAGE_URL);
      assert.match(await page.page.$eval('noscript', (n) => n.innerText), /precisa de JavaScript/);
      assert.ok((await page.page.$eval('noscript p', (p) => p.getBoundingClientRect().height)) > 0);
      assert.ok(await page.page.$eval('#Button2', (b) => b.disabled));
      await page.page.close();
    });

    it('a screen reader hears the closing lines: x, or the verdict', async () => {
      const page = await Page();
      const announced = () => page.Script(() => {
        const region = document.getElementById('Announcement');
        const r = region.getBoundingClientRect();
        return {live: region.getAttribute('aria-live'), inPane: document.getElementById('Memo1').contains(region),
                seen: r.width > 1 || r.height > 1, lines: [...region.children].map((p) => p.textContent)};
      });
      const ax = async () => {
        // The accessibility tree: the live region and its text.
        const client = await page.page.createCDPSession();
        const {nodes} = await client.send('Accessibility.getFullAXTree');
        await client.detach();
        const byId = new Map(nodes.map((n) => [n.nodeId, n]));
        const region = nodes.find((n) => (n.properties || []).some((p) => p.name === 'live' &&
                                                                         p.value.value === 'polite'));
        const texts = [];
        const walk = (node) => {
          if (node.role && node.role.value === 'StaticText')
            texts.push(node.name.value);
          for (const child of node.childIds || [])
            if (byId.has(child))
              walk(byId.get(child));
        };
        walk(region);
        return texts;
      };
      for (const [answers, closing] of [[KEEPS_X, 2], [READS_X, 1]]) {
        await page.Run(answers);
        const lines = (await page.Pane()).slice(-closing);
        assert.deepEqual(await announced(), {live: 'polite', inPane: false, seen: false, lines});
        if (engine.browser === 'chrome')
          assert.deepEqual(await ax(), lines.map((l) => l.trimEnd()));
      }
      assert.deepEqual((await announced()).lines, ['Sistema compativel e indeterminado. ']);
      assert.deepEqual(Console(KEEPS_X).lines.slice(-2), ['x[1]= 0', 'x[2]= 1']);
      // A value pasted beyond the run: the notice shows, the x lines are read out.
      await page.Copy([...ORDER_2, '7'].join('\n'));
      await page.page.click('#Button2');
      await page.WaitForPrompt('Ordem');
      await page.Shortcut('v');
      assert.deepEqual(await page.WaitForMessage(), ['gauss', '1 valor colado n\u00e3o foi usado.']);
      assert.deepEqual((await announced()).lines, Console(ORDER_2).lines.slice(-2));
      await page.CloseMessage();
      await page.Close();
    });
  });

  describe(`${engine.name}: the user's languages`, () => {
    for (const row of LANGUAGES) {
      it(row.name, async () => {
        const browser = await Launch(engine, {languages: row.languages, interfaceLocale: row.interface});
        try {
          const page = await new TPage(browser, engine).Open();
          assert.equal(await page.Script(() => navigator.languages.join(',')), row.languages);
          const answers = ['1', `1${row.sep}5`, `-0${row.sep}25`];
          await page.Run(answers);
          assertLines(await page.Pane(), Console(answers, row.sep).lines);
          assert.equal((await page.Pane())[1], `a[1,1]= 1${row.sep}5`);
          // A change of the languages is read again at the next run.
          const other = row.sep === ',' ? '.' : ',';
          await page.Script((language) => {
            Object.defineProperty(navigator, 'languages', {get: () => [language], configurable: true});
            window.dispatchEvent(new Event('languagechange'));
          }, other === ',' ? 'pt-BR' : 'en-US');
          const again = ['1', `2${other}5`, '5'];
          await page.Run(again);
          assertLines((await page.Pane()).slice(-Console(again, other).lines.length), Console(again, other).lines);
          await page.Close();
        } finally {
          await browser.close();
        }
      });
    }
  });

  describe(`${engine.name}: colour schemes`, () => {
    for (const scheme of SCHEMES) {
      it(`${scheme}: every text at least 4.5:1, the pane lime on black`, async () => {
        const browser = await Launch(engine, {scheme});
        try {
          const page = await new TPage(browser, engine).Open(DESKTOP, scheme);
          // Each text's colour and the first background behind it that is not
          // transparent, of an element by its id or of every one a selector finds.
          const colours = (ids) => page.Script((list) => list.flatMap((id) => {
            const found = document.getElementById(id);
            return (found ? [found] : [...document.querySelectorAll(id)]).map((element) => {
              let behind = element;
              while (behind && getComputedStyle(behind).backgroundColor.replace(/\s/g, '') === 'rgba(0,0,0,0)')
                behind = behind.parentElement;
              return [element.id || element.textContent.trim(), getComputedStyle(element).color,
                      behind ? getComputedStyle(behind).backgroundColor : 'rgb(255, 255, 255)'];
            });
          }), ids);
          await page.Script(() => {
            document.getElementById('Help').open = true;
          });
          const all = await colours(['Caption', 'Memo1', 'Button1', 'Button2', 'OpenSystem', 'SaveTranscript', 'Help',
                                     'HelpExample', 'HelpCsvComma', 'HelpCsvPoint']);
          assert.deepEqual(all[1].slice(1), ['rgb(0, 255, 0)', 'rgb(0, 0, 0)']);
          const form = await page.Script(() => getComputedStyle(document.body).backgroundColor);
          assert.ok(Contrast(form, 'rgb(0, 0, 0)') < 3 === (scheme === 'dark'), `the form is ${form}`);
          await page.page.click('#Button2');
          await page.WaitForPrompt('Ordem');
          all.push(...await colours(['InputQueryCaption', 'Prompt', 'Edit', 'InputQueryOk', 'InputQueryCancel']));
          await page.page.keyboard.press('Escape');
          await page.WaitForMessage();
          all.push(...await colours(['MessageTitle', 'MessageText', 'MessageOk']));
          await page.CloseMessage();
          // The elimination's options, dark in the dark like the page; t and
          // the rounding disabled, then enabled.
          await page.OpenEliminationOptions();
          assert.equal(await page.Script(() => getComputedStyle(document.getElementById('EliminationOptions'))
                                                 .backgroundColor), form, 'the options have the form\'s colour');
          for (const state of ['disabled', 'enabled']) {
            if (state === 'enabled')
              await page.page.click('#ArithmeticDecimal');
            all.push(...(await colours(['EliminationOptionsCaption', '#EliminationOptions legend',
                                        '#EliminationOptions label', 'Digits', 'EliminationOptionsOk',
                                        'EliminationOptionsCancel'])).map(([id, ...rest]) => [`${id} (t ${state})`,
                                                                                              ...rest]));
          }
          await page.page.keyboard.press('Escape');
          // The pane's menu, each item focused and not, "Copiar" disabled
          // (nothing selected) and enabled; in the dark, dark like the page.
          const items = ['PaneMenuCopy', 'PaneMenuSelectAll', 'PaneMenuOpen', 'PaneMenuSave', 'PaneMenuSteps',
                         'PaneMenuExact', 'PaneMenuEliminationOptions'];
          const menuColours = async (state) => {
            for (const focused of items) {
              await page.Script((id) => document.getElementById(id).focus(), focused);
              all.push(...(await colours(items)).map(([id, text, background]) =>
                [`${id} ${state}${id === focused ? ', focused' : ''}`, text, background]));
            }
            await page.page.keyboard.press('Escape');
          };
          await page.page.type('#Memo1', 'nota');
          await page.page.click('#Memo1', {button: 'right'});
          assert.equal(await page.Script(() => document.getElementById('PaneMenuCopy').ariaDisabled), 'true');
          const menu = await page.Script(() => getComputedStyle(document.getElementById('PaneMenu')).backgroundColor);
          assert.equal(menu, form, 'the menu has the form\'s colour');
          await menuColours('disabled');
          await page.page.click('#Memo1', {button: 'right'});
          await page.page.click('#PaneMenuSelectAll');
          await page.page.click('#Memo1', {button: 'right'});
          assert.equal(await page.Script(() => document.getElementById('PaneMenuCopy').ariaDisabled), 'false');
          await menuColours('enabled');
          for (const [id, text, background] of all)
            assert.ok(Contrast(text, background) >= 4.5,
                      `${id}: ${text} on ${background} is ${Contrast(text, background).toFixed(2)}:1`);
          await page.Close();
        } finally {
          await browser.close();
        }
      });
    }
  });
}
