import { $$ } from './dom.js';

/** Whether an import or a modpack update runs. There is one at most: they share the progress bar. */
export let importing = false;

export function setImporting(value) {
  importing = value;
  for (const button of $$('#importPack, #browsePacks')) button.disabled = value;
}
