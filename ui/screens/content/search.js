import { invoke } from '../../core/bridge.js';
import { $$ } from '../../core/dom.js';
import { favStar } from '../../core/favorites.js';
import { SEARCH_DELAY_MS, createFeed } from '../../core/feed.js';
import { t } from '../../core/i18n.js';
import { hitItem, rowButton } from '../../core/rows.js';
import { debounce } from '../../core/timing.js';
import { projectIds } from './installed.js';
import { enqueueInstall, queueChanged, queuePosition } from './queue.js';
import { sameScope } from './scope.js';

/** A search of Modrinth for what fits one scope, whose hits can be installed into it. */
export class ContentSearch {
  /** What is being searched for; null while the list is empty or holds a note. */
  scope = null;
  #installed = new Set();
  #box;
  #feed;
  #searchSoon = debounce(() => this.scope && this.#feed.reset(), SEARCH_DELAY_MS);

  constructor({ field, box, pagerBox, byline }) {
    this.#box = box;
    this.#feed = createFeed({
      box,
      pagerBox,
      fetchPage: (offset) => {
        const { id, kind } = this.scope;
        return invoke('search_mods_page', { id, kind, query: field.value.trim(), offset });
      },
      row: (hit) => hitItem(hit, [favStar(hit, this.scope.kind), this.#button(hit)], { byline }),
    });
    field.oninput = this.#searchSoon;
    queueChanged.add((scope) => sameScope(scope, this.scope) && this.#paintButtons());
  }

  start(scope) {
    this.#searchSoon.cancel();
    this.scope = scope;
    this.#feed.reset();
  }

  /** Ends the search, and shows `note` or nothing in its place. */
  clear(note) {
    this.scope = null;
    this.#installed = new Set();
    this.#feed.clear(note);
  }

  /** Tells which items the scope holds already. */
  setInstalled(items) {
    this.#installed = projectIds(items);
    this.#paintButtons();
  }

  #button(hit) {
    const button = rowButton('', () => enqueueInstall(this.scope, hit), 'primary small install');
    button.dataset.project = hit.project_id;
    this.#paint(button);
    return button;
  }

  #paintButtons() {
    for (const button of $$('.install', this.#box)) this.#paint(button);
  }

  #paint(button) {
    const { project } = button.dataset;
    const isInstalled = this.#installed.has(project);
    const position = queuePosition(this.scope, project);
    button.disabled = isInstalled || position >= 0;
    if (isInstalled) button.textContent = t('Installed');
    else if (position === 0) button.textContent = t('Installing…');
    else button.textContent = position > 0 ? t('Queued') : t('Install');
  }
}
