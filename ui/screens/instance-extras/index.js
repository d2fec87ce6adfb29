// The panels of the Options tab that go beyond the instance's own record.
import { initLaunchOptions } from './launch.js';
import { initLook } from './look.js';
import { initMemory } from './memory.js';

export function init() {
  initMemory();
  initLaunchOptions();
  initLook();
}
