import { setTimeout as pause } from 'node:timers/promises';

/** How long anything may take before a test gives up. It is generous because it measures nothing. */
export const PATIENCE_MS = 60_000;

/** Resolves with the first truthy result of `condition`. */
export async function waitFor(condition, what = String(condition)) {
  const deadline = Date.now() + PATIENCE_MS;
  for (;;) {
    const result = await condition();
    if (result) return result;
    if (Date.now() > deadline) throw new Error(`gave up waiting for ${what}`);
    await pause(10);
  }
}

/** Fails instead of hanging when `promise` never settles. */
export function within(promise, what) {
  let timer;
  const limit = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`gave up waiting for ${what}`)), PATIENCE_MS);
  });
  return Promise.race([promise, limit]).finally(() => clearTimeout(timer));
}

/** A promise with its `open` function: a fake service awaits it to hold an answer back. */
export function gate() {
  let open;
  const opened = new Promise((resolve) => (open = resolve));
  return Object.assign(opened, { open });
}
