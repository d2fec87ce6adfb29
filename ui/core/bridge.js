/** The object that the window injects: commands, events, the window itself and native dialogs. */
export const shell = window.orvel;

/** Calls a backend command. Resolves with its result or rejects with its error text. */
export const invoke = (name, args = {}) => shell.invoke(name, args);

/** Subscribes to a backend event. The handler receives `{ payload }`. */
export const listen = (name, handler) => shell.listen(name, handler);

export const win = shell.window;
