/** Runs `action` once, `ms` after the last call. The function has a `cancel()`. */
export function debounce(action, ms) {
  let timer;
  const cancel = () => clearTimeout(timer);
  const restart = (...args) => {
    cancel();
    timer = setTimeout(action, ms, ...args);
  };
  return Object.assign(restart, { cancel });
}

/**
 * Tells answers that a later request has overtaken. Each call begins a request and makes all
 * earlier ones stale:
 *
 *     const beginLoad = staleGuard();
 *     const isStale = beginLoad();
 *     const list = await invoke('list_worlds', { id });
 *     if (isStale()) return;
 */
export function staleGuard() {
  let latest = 0;
  return () => {
    const mine = ++latest;
    return () => mine !== latest;
  };
}

export const nowSeconds = () => Math.floor(Date.now() / 1000);
