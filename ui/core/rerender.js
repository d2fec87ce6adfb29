import { applyAppearance } from './appearance.js';
import { hooks } from './hooks.js';
import { refreshQuietly } from './instances.js';

/** Draws every screen again, after a change of language or of the whole settings document. */
export function rerenderAll() {
  applyAppearance();
  hooks.rerender.run();
  refreshQuietly();
}
