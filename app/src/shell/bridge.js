// Injected before the page's own scripts: gives the page `window.orvel`. Calls leave as JSON text;
// replies and events arrive through `receive`, in the forms of bridge/dispatcher.h. The operations
// of the window are calls like any other, named "shell:…".
(() => {
  'use strict';

  const pending = new Map();
  const listeners = new Map();
  const closingHandlers = [];
  // A reply meant for the page before a reload must match no call of this one.
  let nextId = Date.now() * 1000;

  /** Half a surrogate pair is no text to the backend: it would refuse, say, every later save. */
  const wellFormed = (_, value) =>
    typeof value === 'string' ? value.replace(/\p{Surrogate}/gu, '\uFFFD') : value;

  /** Resolves with the command's result, or rejects with its error text. */
  function invoke(cmd, args = {}) {
    return new Promise((resolve, reject) => {
      const id = nextId++;
      window.webkit.messageHandlers.orvel.postMessage(
        JSON.stringify({ id, cmd, args }, wellFormed),
      );
      pending.set(id, { resolve, reject });
    });
  }

  /** Calls `handler({ event, payload })` for each such event. Gives a function that ends this. */
  function listen(name, handler) {
    if (!listeners.has(name)) listeners.set(name, new Set());
    listeners.get(name).add(handler);
    return () => listeners.get(name).delete(handler);
  }

  function announce(message) {
    for (const handler of [...(listeners.get(message.event) ?? [])]) {
      try {
        handler(message);
      } catch (error) {
        reportError(error);
      }
    }
  }

  function settle(message) {
    const call = pending.get(message.id);
    pending.delete(message.id);
    if ('error' in message) call?.reject(message.error);
    else call?.resolve(message.ok);
  }

  const shell = (operation, args) => invoke(`shell:${operation}`, args);

  listen('shell:closing', async () => {
    await Promise.allSettled(closingHandlers.map(async (handler) => handler()));
    shell('ready_to_close');
  });

  const INTERACTIVE = 'a, button, input, label, select, summary, textarea, [contenteditable]';

  document.addEventListener('mousedown', (event) => {
    const { target } = event;
    if (event.button !== 0 || !target.matches?.('[data-drag-region=""]')) return;
    if (target.matches(INTERACTIVE)) return;
    event.preventDefault();
    shell(event.detail === 2 ? 'toggle_maximize' : 'start_dragging');
  });

  window.orvel = {
    invoke,
    // Besides the backend's events there are those of files dragged over the window, in CSS pixels:
    // "file-drag" { x, y }, "file-drag-leave" and "file-drop" { paths, x, y }.
    listen,
    receive: (message) => ('event' in message ? announce(message) : settle(message)),
    window: {
      minimize: () => shell('minimize'),
      toggleMaximize: () => shell('toggle_maximize'),
      close: () => shell('close'),
      startDragging: () => shell('start_dragging'),
    },
    setZoom: (factor) => shell('set_zoom', { factor }),
    version: () => shell('version'),
    // Both resolve with a path (a list of paths for `multiple`), or with null when cancelled.
    dialog: {
      /** `options`: { title, multiple, directory, filters: [{ name, extensions }] } */
      open: (options = {}) => shell('open_dialog', { options }),
      /** `options`: { title, defaultPath, filters } */
      save: (options = {}) => shell('save_dialog', { options }),
    },
    // The desktop asks for no permission.
    notification: {
      isPermissionGranted: async () => true,
      requestPermission: async () => 'granted',
      send: ({ title, body = '' }) => shell('notify', { title, body }),
    },
    /** The window waits for `handler` before it closes, but for two seconds at most. */
    onClosing: (handler) => void closingHandlers.push(handler),
  };
})();
