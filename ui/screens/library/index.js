import { invoke } from '../../core/bridge.js';
import { $ } from '../../core/dom.js';
import { hooks } from '../../core/hooks.js';
import { staleGuard } from '../../core/timing.js';
import { buildPins } from '../sidebar/index.js';
import { rearranged } from './arrange.js';
import { initContextMenu } from './context-menu.js';
import { pruneMeta } from './prune.js';
import { LIB } from './state.js';
import { renderLibrary } from './toolbar.js';

export { newGroup } from './arrange.js';
export { renderLibraryItems } from './grid.js';
export { LIB, SORTS, VIEWS, sortedInstances, tagsOf } from './state.js';
export { renderLibrary };

const beginLoad = staleGuard();

async function onInstancesLoaded(list) {
  const isStale = beginLoad();
  LIB.list = list;
  const created = await invoke('instance_created_times').catch(() => ({}));
  if (isStale()) return;
  LIB.created = new Map(Object.entries(created));
  await pruneMeta(list);
  renderLibrary();
  buildPins();
}

export function init() {
  initContextMenu();
  rearranged.add(renderLibrary);
  hooks.instancesLoaded.add(onInstancesLoaded);
  // The refresh that follows builds it again, in the new language.
  hooks.rerender.add(() => $('#libToolbar').replaceChildren());
}
