import { spawn } from 'node:child_process';
import { EventEmitter, once } from 'node:events';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { waitFor, within } from './wait.js';

export const projectDir = fileURLToPath(new URL('../..', import.meta.url));

/** The path of a program that the build made. */
export const builtProgram = (name) =>
  path.join(process.env.ORVEL_BIN_DIR ?? path.join(projectDir, 'build/bin'), name);

/** What the sanitizers of the presets asan and tsan print, whether or not the program goes on. */
const SANITIZER_REPORT = /(ERROR|WARNING|FATAL): \w+Sanitizer|:\d+: runtime error: /;
const SUPPRESSIONS = path.join(projectDir, 'tests/support/tsan-suppressions.txt');
/** The sanitizers' options are the one part of the developer's environment that a backend gets. */
const sanitizerOptions = {
  ...Object.fromEntries(Object.entries(process.env).filter(([name]) => /SAN_OPTIONS$/.test(name))),
  TSAN_OPTIONS: `suppressions="${SUPPRESSIONS}" ${process.env.TSAN_OPTIONS ?? ''}`,
};

/** The real backend, through the headless driver. It emits "event" for each event of the backend. */
export class Backend extends EventEmitter {
  /** Every event so far: { event, payload }. */
  events = [];
  stderr = '';
  #pending = new Map();
  #nextId = 1;
  #ended;
  #killed = false;

  /** `wrapper` is a command that replaces itself with the program that follows it, as env does. */
  constructor(env, program = 'orvel-headless', wrapper = []) {
    super();
    const [command, ...args] = [...wrapper, builtProgram(program)];
    this.process = spawn(command, args, { env: { ...sanitizerOptions, ...env } });
    this.process.stdin.on('error', () => {});
    this.process.stderr.setEncoding('utf8').on('data', (text) => (this.stderr += text));
    const { stdout } = this.process;
    let unfinished = '';
    stdout.setEncoding('utf8').on('data', (text) => {
      const lines = text.split('\n');
      lines[0] = unfinished + lines[0];
      unfinished = lines.pop();
      for (const line of lines) this.#receive(JSON.parse(line));
    });
    // Not the "close" of the process: a game that outlives it keeps standard error open.
    this.#ended = Promise.all([once(this.process, 'exit'), once(stdout, 'end')]).then(
      ([[code, signal]]) => {
        for (const settle of this.#pending.values())
          settle({ error: `the backend ended (${code ?? signal})\n${this.stderr}` });
        this.process.stderr.unref();
        return code ?? signal;
      },
    );
  }

  /** Sends a call whose arguments are JSON text. Resolves with the reply: { ok } or { error }. */
  send(cmd, argsText) {
    const id = this.#nextId++;
    this.process.stdin.write(`{"id":${id},"cmd":${JSON.stringify(cmd)},"args":${argsText}}\n`);
    return new Promise((resolve) => this.#pending.set(id, resolve));
  }

  /** Resolves with the result, or rejects with an Error whose message is the error text. */
  async call(cmd, args = {}) {
    const { ok, error } = await within(this.send(cmd, JSON.stringify(args)), cmd);
    if (error !== undefined) throw new Error(error);
    return ok;
  }

  /** Resolves with the error text of a call that must fail. */
  async error(cmd, args = {}) {
    const { ok, error } = await within(this.send(cmd, JSON.stringify(args)), cmd);
    if (error === undefined)
      throw new Error(`${cmd} should have failed, but gave ${JSON.stringify(ok)}`);
    return error;
  }

  /** The payloads of one kind of event so far. */
  payloads(name) {
    return this.events.filter(({ event }) => event === name).map(({ payload }) => payload);
  }

  /** Resolves with the first payload, past or future, that `wanted` accepts. */
  waitForEvent(name, wanted = () => true) {
    return waitFor(() => this.payloads(name).find(wanted), `the event ${name} with ${wanted}`);
  }

  /** Closes the window, as it were, and insists on a clean exit and no sanitizer report. */
  async close() {
    this.process.stdin.end();
    const outcome = await within(this.#ended, 'the backend to exit').finally(() =>
      this.process.kill('SIGKILL'),
    );
    if ((outcome !== 0 && !this.#killed) || SANITIZER_REPORT.test(this.stderr))
      throw new Error(`the backend ended with ${outcome}\n${this.stderr}`);
  }

  /** Resolves with the exit code, or with the name of the signal that ended the backend. */
  kill(signal = 'SIGKILL') {
    this.#killed = true;
    this.process.kill(signal);
    return within(this.#ended, 'the backend to exit');
  }

  #receive(message) {
    if ('event' in message) {
      this.events.push(message);
      this.emit('event', message);
    } else {
      this.#pending.get(message.id)?.(message);
      this.#pending.delete(message.id);
    }
  }
}
