import assert from 'node:assert/strict';
import path from 'node:path';
import { isDeepStrictEqual } from 'node:util';

import { projectDir } from './backend.js';
import { sharedBrowser } from './browser.js';
import { Machine } from './machine.js';
import { PATIENCE_MS, waitFor } from './wait.js';

/** Waits until `read()` gives `expected`, and otherwise fails with the difference. */
export async function eventually(read, expected) {
  let actual;
  try {
    await waitFor(async () => isDeepStrictEqual((actual = await read()), expected));
  } catch (error) {
    if (!error.message.startsWith('gave up')) throw error;
    assert.deepEqual(actual, expected);
  }
}

/**
 * The launcher with Chromium for its window: the real page, bridge script and backend. Only the
 * window's own operations are answered here. A page error, an unhandled rejection, a missing file
 * of the page or a text without a German entry fails the test.
 */
export class Launcher {
  /** Playwright's page. */
  page;
  backend;
  /** Every call of the page so far, the window's ("shell:…") included: { cmd, args }. */
  calls = [];
  /** The next answers of the native dialogs: a path, paths, null or an Error. Then they cancel. */
  dialogAnswers = [];
  /** The window's operations by name. Each gives its result or throws; a test may replace them. */
  shell = {
    version: () => '1.0.1',
    open_dialog: () => this.#dialogAnswer(),
    save_dialog: () => this.#dialogAnswer(),
  };
  #problems = [];
  #unanswered = new Set();
  #options;

  constructor(machine, options) {
    this.machine = machine;
    this.#options = options;
  }

  /** The arguments of each call of one command. */
  callsTo(cmd) {
    return this.calls.filter((call) => call.cmd === cmd).map((call) => call.args);
  }

  /** The desktop notifications so far: { title, body }. */
  get notifications() {
    return this.callsTo('shell:notify');
  }

  /** Sends the page an event that only the window makes, such as "file-drop". */
  emit(event, payload = null) {
    return deliver(this.page, { event, payload });
  }

  /** A browser without a desktop always has the focus, so the page is told otherwise. */
  setFocused(focused) {
    return this.page.evaluate((focused) => void (document.hasFocus = () => focused), focused);
  }

  /** Waits until the page has had the answer to every call: then a late one has done its harm. */
  settled() {
    return waitFor(() => this.#unanswered.size === 0, 'every call to be answered');
  }

  /** Clicks a button of the sidebar. */
  goTo(tab) {
    return this.page.click(`#navItems [data-tab="${tab}"]`);
  }

  /** Opens one page of the settings. */
  async goToSettings(name) {
    await this.goTo('settings');
    await this.page.click(`#setTabs [data-set="${name}"]`);
  }

  /** The switch, select, slider or field of a settings row, by the row's label. */
  control(label) {
    return this.page.locator('.set-page:not([hidden])').getByLabel(label, { exact: true });
  }

  texts(selector) {
    return this.page.locator(selector).allTextContents();
  }

  /** Waits until the elements that `selector` finds have exactly these texts. */
  expectTexts(selector, expected) {
    return eventually(
      async () => (await this.texts(selector)).map((text) => text.trim()),
      expected,
    );
  }

  /** Waits for a text, or a RegExp, in the status line. */
  expectStatus(expected) {
    return eventually(async () => {
      const text = await this.page.textContent('#status');
      return expected instanceof RegExp && expected.test(text) ? expected : text;
    }, expected);
  }

  /** Answers the question that is open, or about to be. */
  confirm(yes = true) {
    return this.page.click(`#confirmDialog [value="${yes ? 'ok' : 'cancel'}"]`);
  }

  async answerPrompt(text) {
    await this.page.fill('#promptInput', text);
    await this.page.click('#promptOk');
  }

  /** Calls an exported function of the page: `call('core/tabs.js', 'showTab', 'skins')`. */
  call(module, name, ...args) {
    return this.page.evaluate(
      async ([module, name, args]) => (await import(`/${module}`))[name](...args),
      [module, name, args],
    );
  }

  /** The settings document on disk, once the page has saved what it holds. */
  async storedSettings() {
    await this.call('core/settings.js', 'flushSettings');
    return this.machine.config.json('settings.json');
  }

  screenshot(file) {
    return this.page.screenshot({ path: file });
  }

  /** Starts a backend and a page, and waits for the end of the start-up. */
  async open() {
    const { browser, origin } = await sharedBrowser();
    const context = await browser.newContext({
      viewport: { width: 980, height: 640 },
      locale: 'en-US',
      colorScheme: 'dark',
      permissions: ['clipboard-read', 'clipboard-write'],
      // The page's pictures come from the fake services, too.
      proxy: { server: this.machine.services.proxyUrl, bypass: '<-loopback>,127.0.0.1' },
      ignoreHTTPSErrors: true,
      ...this.#options.browser,
    });
    context.setDefaultTimeout(PATIENCE_MS);
    this.backend = this.machine.startBackend();
    this.page = await context.newPage();
    this.machine.onEnd(this.#closer(this.page));
    this.#watch(origin);
    await this.#connect(this.page, this.backend);
    await this.#options.beforeLoad?.(this);
    await this.page.goto(`${origin}/index.html`);
    await waitFor(() => {
      assert.deepEqual(this.#problems, []);
      return this.page.evaluate(() => !document.body.hasAttribute('aria-busy'));
    }, 'the page to start');
  }

  /** Closes the launcher as its window does, and opens it again. `page` and `backend` are new. */
  async restart() {
    const readyCount = () => this.callsTo('shell:ready_to_close').length;
    const before = readyCount();
    await this.emit('shell:closing');
    await waitFor(() => readyCount() > before);
    await this.#closer(this.page)();
    await this.backend.close();
    await this.open();
  }

  #closer(page) {
    return async () => {
      if (page.isClosed()) return;
      const untranslated = await page
        .evaluate(async () => [...(await import('/core/i18n.js')).I18N.missing])
        .finally(() => page.context().close());
      assert.deepEqual(this.#problems, [], 'the page reported errors');
      assert.deepEqual(untranslated, [], 'texts without an entry in ui/core/de.js');
    };
  }

  #watch(origin) {
    const report = (problem) => {
      // Printed at once as well: the test is likely to be waiting for something that never comes.
      console.error(problem);
      this.#problems.push(problem);
    };
    this.page.on('pageerror', (error) => report(error.stack || String(error)));
    this.page.on('response', (response) => {
      const url = response.url();
      if (url.startsWith(origin) && !url.endsWith('favicon.ico') && !response.ok())
        report(`missing file: ${url}`);
    });
  }

  async #connect(page, backend) {
    // Replies arrive through a promise, so events take one as well to keep their order.
    backend.on('event', (event) => Promise.resolve().then(() => deliver(page, event)));
    await page.exposeFunction('postToShell', (text) => {
      const { id, cmd, args } = JSON.parse(text);
      this.calls.push({ cmd, args });
      const answer = cmd.startsWith('shell:')
        ? this.#operate(cmd.slice('shell:'.length), args)
        : backend.send(cmd, JSON.stringify(args));
      this.#unanswered.add(answer);
      answer
        .then((reply) => deliver(page, { ...reply, id }))
        .then(() => this.#unanswered.delete(answer));
    });
    await page.addInitScript(() => {
      const postMessage = (text) => void window.postToShell(text);
      window.webkit = { messageHandlers: { orvel: { postMessage } } };
    });
    await page.addInitScript({ path: path.join(projectDir, 'app/src/shell/bridge.js') });
  }

  async #operate(operation, args) {
    try {
      return { ok: (await this.shell[operation]?.(args)) ?? null };
    } catch (error) {
      return { error: error.message };
    }
  }

  #dialogAnswer() {
    const answer = this.dialogAnswers.shift();
    if (answer instanceof Error) throw answer;
    return answer;
  }
}

/** A message for a page that has closed meanwhile is dropped. */
const deliver = (page, message) =>
  page
    .evaluate((text) => window.orvel.receive(JSON.parse(text)), JSON.stringify(message))
    .catch(() => {});

/**
 * Opens the launcher on a machine that the test has prepared. Options:
 * - `settings`: part of a settings document, stored before the start
 * - `browser`: options of Playwright's context, such as `locale`, `viewport` or `colorScheme`
 * - `beforeLoad(launcher)`: runs before the page loads, to replace `shell` operations or the clock
 */
export async function openLauncher(machine, { settings, ...options } = {}) {
  if (settings) machine.config.write('settings.json', { schemaVersion: 1, ...settings });
  const launcher = new Launcher(machine, options);
  await launcher.open();
  return launcher;
}

/** The usual beginning of a page test that prepares nothing. */
export const startLauncher = async (t, options) => openLauncher(await Machine.start(t), options);
