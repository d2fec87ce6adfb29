import { $ } from '../../core/dom.js';
import { getPath } from '../../core/settings.js';
import { normalizeList } from '../../core/values.js';

export const HOME_SECTIONS = ['recent', 'updates', 'packs'];

const sections = () => normalizeList(getPath('home.sections'), HOME_SECTIONS);

export const homeVisible = (section) => sections().find(({ id }) => id === section).visible;

/** Orders, shows and hides the blocks of Home as the settings say. */
export function applyHomeLayout() {
  for (const { id, visible } of sections()) {
    const block = $(`#homeBlocks [data-section="${id}"]`);
    block.hidden = !visible;
    $('#homeBlocks').append(block);
  }
}
