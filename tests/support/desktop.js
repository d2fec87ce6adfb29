import { execFile, execFileSync } from 'node:child_process';
import { once } from 'node:events';
import readline from 'node:readline';
import { promisify } from 'node:util';

import { builtProgram } from './backend.js';
import { startBus, startDaemon } from './bus.js';
import { waitFor, within } from './wait.js';

/** An X display with a window manager, a pointer, a keyboard and a session bus, for one machine. */
export class Desktop {
  /** What has been shown since `startServices`: { title, body }. */
  notifications = [];

  static async start(machine) {
    const screen = ['-screen', '0', '1400x900x24'];
    const args = ['-displayfd', '1', '-nolisten', 'tcp', '-noreset', ...screen];
    const server = startDaemon(machine, 'Xvfb', args);
    // Unlike SIGKILL, this lets the server remove its socket.
    machine.onEnd(() => server.kill('SIGTERM') && once(server, 'exit'));
    const [display] = await within(once(server.stdout, 'data'), 'the display');
    Object.assign(machine.env, {
      DISPLAY: `:${display.toString().trim()}`,
      XDG_RUNTIME_DIR: machine.runtime.path(),
      NO_AT_BRIDGE: '1',
      GSETTINGS_BACKEND: 'memory',
      // This display has no graphics card, and painting through an emulated one is slow.
      WEBKIT_SKIA_ENABLE_CPU_RENDERING: '1',
    });
    const ready = machine.runtime.path('window-manager-ready');
    startDaemon(machine, 'openbox', ['--sm-disable', '--startup', `touch ${ready}`]);
    await startBus(machine);
    await waitFor(() => machine.runtime.exists('window-manager-ready'), 'the window manager');
    return new Desktop(machine);
  }

  constructor(machine) {
    this.machine = machine;
    this.env = machine.env;
  }

  /** Adds a notification service, and a settings portal that prefers dark. */
  async startServices() {
    const { stdout } = startDaemon(this.machine, builtProgram('desktop_services'), []);
    const lines = readline.createInterface(stdout);
    await within(once(lines, 'line'), "the desktop's services");
    lines.on('line', (line) => this.notifications.push(JSON.parse(line)));
  }

  /** Changes the portal's colour scheme to "dark" or "light". */
  prefer(scheme) {
    return this.run(
      'dbus-send',
      '--print-reply',
      '--dest=org.freedesktop.portal.Desktop',
      '/org/freedesktop/portal/desktop',
      'org.freedesktop.portal.Settings.Prefer',
      `uint32:${{ dark: 1, light: 2 }[scheme]}`,
    );
  }

  /** Drags addresses out of another program, and drops them at a point once `done()`. */
  async dropAddresses(addresses, point, done) {
    startDaemon(this.machine, builtProgram('drag_source'), addresses);
    const { x, y } = await this.geometry(await this.waitForFocus('Files'));
    await this.drag({ x: x + 50, y: y + 50 }, point, done);
  }

  /** Runs a program on this desktop, and gives what it prints. */
  async run(program, ...args) {
    const { stdout } = await promisify(execFile)(program, args.map(String), { env: this.env });
    return stdout.trim();
  }

  /** Works the pointer and the keyboard: `input('key', 'ctrl+z')`. */
  input(...commands) {
    return this.run('xdotool', ...commands);
  }

  /** Presses the button at one point of the screen, and releases it at another once `done()`. */
  async drag(from, to, done) {
    await this.input('mousemove', from.x, from.y, 'mousedown', 1);
    // Whoever takes the drag does so at some time after the press, and acts on movement only.
    const move = (offset) => this.input('mousemove', to.x + offset, to.y);
    await waitFor(async () => {
      await move(1);
      await move(0);
      return done();
    }, `a drag until ${done}`);
    await this.input('mouseup', 1);
  }

  /** The ids of the windows on the screen whose class or title is as `xdotool search` is told. */
  async windows(...criteria) {
    const found = await this.input('search', '--onlyvisible', ...criteria).catch(() => '');
    return found.split('\n').filter(Boolean);
  }

  /** Waits until the window with this title has the keyboard, and gives its id. */
  waitForFocus(title) {
    return waitFor(async () => {
      const [id] = await this.windows('--name', `^${title}$`);
      return id === (await this.input('getwindowfocus').catch(() => '')) && id;
    }, `the window "${title}"`);
  }

  async geometry(id) {
    const text = await this.run('xwininfo', '-id', id);
    const number = (label) => Number(new RegExp(`${label}: +(-?\\d+)`).exec(text)[1]);
    const [x, y, width, height] = [
      'Absolute upper-left X',
      'Absolute upper-left Y',
      'Width',
      'Height',
    ].map(number);
    return { x, y, width, height };
  }

  /** Saves a picture of one window, or of the whole screen. */
  screenshot(file, id = 'root') {
    execFileSync('import', ['-silent', '-window', id, file], { env: this.env });
  }
}
