// Injected after bridge.js in builds that can update themselves.
(() => {
  'use strict';

  const { invoke, listen } = window.orvel;

  /**
   * Installs the release that the last check found, and restarts the launcher. `onProgress` hears
   * { kind: 'started', bytes } with the total length (null when unknown), { kind: 'received',
   * bytes } for each piece, and { kind: 'finished' }.
   */
  async function downloadAndInstall(onProgress) {
    const stopListening = listen('update-progress', ({ payload }) => onProgress(payload));
    try {
      await invoke('shell:install_update');
    } finally {
      stopListening();
    }
    // The new program starts once this one has closed in the usual way.
    await window.orvel.window.close();
  }

  window.orvel.updater = {
    /** Resolves with { version, notes, downloadAndInstall }, or with null when nothing is newer. */
    async check() {
      const update = await invoke('shell:check_update');
      return update && { ...update, downloadAndInstall };
    },
  };
})();
