import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';

import { builtProgram } from './backend.js';
import { Desktop } from './desktop.js';
import { Inspector, freeAddress, inspectorEnvironment } from './inspector.js';
import { Machine } from './machine.js';
import { waitFor, within } from './wait.js';

/**
 * The real program in its real window. Pointer and keyboard are the X server's; scripts run through
 * WebKit's remote inspector. The test fails on an error in the page, or unless the program ends
 * with 0.
 */
export class LauncherWindow {
  stderr = '';
  #inspector;
  #ended;

  constructor(machine, desktop) {
    Object.assign(this, { machine, desktop });
  }

  /** Starts the program, and waits for the end of the page's start-up. */
  async open(program) {
    const address = freeAddress();
    const env = { ...this.machine.env, ...inspectorEnvironment(address) };
    this.process = spawn(program, { env, stdio: ['ignore', 'ignore', 'pipe'] });
    await once(this.process, 'spawn');
    this.process.stderr.setEncoding('utf8').on('data', (text) => (this.stderr += text));
    this.process.stderr.unref();
    this.#ended = once(this.process, 'exit').then(([code, signal]) => code ?? signal);
    this.machine.onEnd(() => this.close());

    this.#inspector = await Inspector.connect(address, () =>
      assert.equal(this.process.exitCode ?? this.process.signalCode, null, this.stderr),
    );
    await waitFor(() => {
      this.#checkPage();
      const started = () =>
        !!window.orvel &&
        document.readyState === 'complete' &&
        !document.body.hasAttribute('aria-busy');
      // While the page loads, a script may lose its context.
      return this.evaluate(started).catch(() => false);
    }, 'the page to start');
    this.id = await this.desktop.waitForFocus('Orvel');
  }

  /** Calls a function in the page. Its arguments and its result, which is awaited, are JSON. */
  evaluate(action, ...args) {
    return this.#inspector.evaluate(action, ...args);
  }

  collectGarbage() {
    return this.#inspector.collectGarbage();
  }

  /** Resolves with the first truthy result of a function in the page. */
  waitInPage(condition, ...args) {
    return waitFor(() => this.evaluate(condition, ...args), String(condition));
  }

  /** Calls an exported function of the page: `call('core/tabs.js', 'showTab', 'skins')`. */
  call(module, name, ...args) {
    const call = async (module, name, args) =>
      (await import(`${location.origin}/${module}`))[name](...args);
    return this.evaluate(call, module, name, args);
  }

  /** The middle, on the screen, of the first visible element that matches, once there is one. */
  async locate(selector) {
    const middle = await this.waitInPage((selector) => {
      const element = [...document.querySelectorAll(selector)].find((e) => e.getClientRects()[0]);
      if (!element) return null;
      element.scrollIntoViewIfNeeded();
      const { x, y, width, height } = element.getBoundingClientRect();
      return { x: (x + width / 2) / innerWidth, y: (y + height / 2) / innerHeight };
    }, selector);
    const { x, y, width, height } = await this.geometry();
    return { x: Math.round(x + middle.x * width), y: Math.round(y + middle.y * height) };
  }

  async click(selector, { button = 1, count = 1 } = {}) {
    const { x, y } = await this.locate(selector);
    await this.desktop.input('mousemove', x, y, 'click', '--repeat', count, '--delay', 60, button);
  }

  type(text) {
    return this.desktop.input('type', '--', text);
  }

  /** Keys are named as in X: `press('ctrl+k', 'Return')`. */
  press(...keys) {
    return this.desktop.input('key', ...keys);
  }

  /** { x, y, width, height } on the screen. */
  geometry() {
    return this.desktop.geometry(this.id);
  }

  async resize(width, height) {
    await this.desktop.input('windowsize', this.id, width, height);
    await this.waitInPage(
      (width, height) => Math.abs(innerWidth / innerHeight - width / height) < 0.005,
      width,
      height,
    );
  }

  /** "normal", "maximized", "minimized" or "hidden". */
  async state() {
    const text = await this.desktop.run('xprop', '-id', this.id, 'WM_STATE', '_NET_WM_STATE');
    if (text.includes('Iconic')) return 'minimized';
    if (!text.includes('Normal')) return 'hidden';
    return text.includes('MAXIMIZED_VERT') ? 'maximized' : 'normal';
  }

  waitForState(state) {
    return waitFor(async () => (await this.state()) === state, `the window to be ${state}`);
  }

  /** Saves a picture of the window, once its transitions have ended. */
  async screenshot(file) {
    await this.evaluate(async () => {
      const ends = (animation) => animation.effect.getComputedTiming().endTime < Infinity;
      await Promise.allSettled(
        document
          .getAnimations()
          .filter(ends)
          .map((a) => a.finished),
      );
      for (let frame = 0; frame < 4; frame++) await new Promise(requestAnimationFrame);
    });
    this.desktop.screenshot(file, this.id);
  }

  /** Waits for the program to end by itself, and insists on a clean exit. */
  async ended() {
    const outcome = await within(this.#ended, 'the launcher to exit').finally(() => {
      this.process.kill('SIGKILL');
      this.#inspector?.close();
    });
    assert.equal(outcome, 0, `the launcher ended with ${outcome}\n${this.stderr}`);
    assert.doesNotMatch(this.stderr, /CRITICAL/);
    this.#checkPage();
  }

  close() {
    this.process.kill('SIGTERM');
    return this.ended();
  }

  /** Pictures from the internet do not count: WebKit does not trust the fake services. */
  #checkPage() {
    const isOurs = ({ source, url }) => source !== 'network' || url.startsWith('orvel:');
    assert.deepEqual(this.#inspector?.errors.filter(isOurs) ?? [], []);
  }
}

const desktops = new WeakMap();

/** The machine's desktop, which is started when it is first asked for. */
export function desktopOf(machine) {
  if (!desktops.has(machine)) desktops.set(machine, Desktop.start(machine));
  return desktops.get(machine);
}

/**
 * Opens the real window on a machine that the test has prepared. Options:
 * - `settings`: part of a settings document, stored before the start
 * - `program`: the path of another executable than the launcher's
 */
export async function openWindow(machine, { settings, program = builtProgram('orvel') } = {}) {
  if (settings) machine.config.write('settings.json', { schemaVersion: 1, ...settings });
  const window = new LauncherWindow(machine, await desktopOf(machine));
  await window.open(program);
  return window;
}

/** The usual beginning of a window test that prepares nothing. */
export const startWindow = async (t, options) => openWindow(await Machine.start(t), options);
