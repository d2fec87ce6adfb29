import { $, el, fill, noteEl } from './dom.js';
import { t, tr } from './i18n.js';
import { PAGE, reachable, renderPagerInto } from './pager.js';
import { getPath } from './settings.js';
import { showError } from './status.js';
import { staleGuard } from './timing.js';

/** The pause after the last keystroke in a search field. */
export const SEARCH_DELAY_MS = 350;

export const searchMode = () => (getPath('search.mode') === 'pages' ? 'pages' : 'infinite');

/** The nearest ancestor that scrolls vertically, or null for the viewport. */
function scrollParent(node) {
  let parent = node.parentElement;
  while (parent && !['auto', 'scroll'].includes(getComputedStyle(parent).overflowY))
    parent = parent.parentElement;
  return parent;
}

const strip = (...content) => el('div', { className: 'sentinel' }, content);
const stripButton = (text, onclick) =>
  el('button', { type: 'button', className: 'm-btn', onclick }, text);

class Feed {
  /** The hits listed so far. */
  hits = [];
  /** Whether a page has arrived since the search began. */
  loaded = false;
  /** The text of the last load's failure, or null. */
  error = null;
  #page = 1;
  #total = 0;
  #lastCount = 1;
  #loading = false;
  #observer = null;
  #beginLoad = staleGuard();
  #options;

  constructor(options) {
    this.#options = options;
  }

  /** Begins a new search. */
  reset() {
    this.clear(t('Searching…'));
    return this.#load(1, false);
  }

  /** Ends the search, drops its late answers, and shows `note` or nothing in its place. */
  clear(note) {
    const { box, pagerBox } = this.#options;
    this.#beginLoad();
    this.#observer?.disconnect();
    this.#loading = false;
    Object.assign(this, { hits: [], loaded: false, error: null });
    fill(box, note && noteEl(note));
    fill(pagerBox);
    box.scrollTop = 0;
  }

  /** Builds the rows again where they are, after something that they show has changed. */
  redraw() {
    if (!this.loaded && !this.error) return;
    const { box } = this.#options;
    const { scrollTop } = box;
    this.#render(0);
    box.scrollTop = scrollTop;
  }

  async #load(page, append) {
    const isStale = this.#beginLoad();
    this.#loading = true;
    this.error = null;
    const { answer, error } = await this.#options.fetchPage((page - 1) * PAGE).then(
      (answer) => ({ answer }),
      (error) => ({ error: String(error) }),
    );
    if (isStale()) return;
    const from = append ? this.hits.length : 0;
    this.#loading = false;
    if (answer) this.#accept(answer, page, append);
    else this.error = error;
    // The page before stays on show, so only the status line can tell of the failure.
    if (!answer && this.loaded && !append) showError(error);
    this.#render(from);
  }

  #accept({ hits, total_hits: total }, page, append) {
    this.loaded = true;
    this.hits = append ? [...this.hits, ...hits] : hits;
    this.#page = page;
    this.#total = total;
    this.#lastCount = hits.length;
  }

  /** Draws the hits from `from` on. Earlier rows stay as they are. */
  #render(from) {
    const { box, pagerBox, row, emptyText = 'Nothing found.' } = this.#options;
    this.#observer?.disconnect();
    fill(pagerBox);
    if (this.hits.length === 0) {
      const retry = this.error && strip(stripButton(t('Try again'), () => this.reset()));
      return fill(box, noteEl(this.error ? tr(this.error) : t(emptyText)), retry);
    }
    if (from === 0) fill(box);
    $('.sentinel', box)?.remove();
    box.append(...this.hits.slice(from).map((hit) => row(hit)));
    if (searchMode() === 'pages')
      renderPagerInto(pagerBox, this.#page, this.#total, (page) => this.#goto(page));
    else this.#appendTrigger();
  }

  #goto(page) {
    const { box } = this.#options;
    box.scrollTop = 0;
    scrollParent(box)?.scrollTo({ top: 0 });
    this.#load(page, false);
  }

  #hasMore() {
    return this.hits.length < reachable(this.#total) && this.#lastCount > 0;
  }

  /** Ends the list with the strip that asks for the next page. */
  #appendTrigger() {
    if (!this.error && !this.#hasMore()) return;
    const trigger = this.#options.box.appendChild(strip());
    const more = () => {
      if (this.#loading) return;
      this.#observer?.disconnect();
      fill(trigger, t('Loading…'));
      this.#load(this.#page + 1, true);
    };
    if (this.error) {
      const text = el('span', {}, t('Could not load more results.'));
      fill(trigger, text, stripButton(t('Try again'), more));
    } else if (window.IntersectionObserver) {
      this.#observer = new IntersectionObserver(
        (entries) => entries.some((entry) => entry.isIntersecting) && more(),
        { root: scrollParent(trigger), rootMargin: '0px 0px 900px 0px' },
      );
      this.#observer.observe(trigger);
    } else {
      fill(trigger, stripButton(t('Load more'), more));
    }
  }
}

/**
 * A list of Modrinth search results: endless or in numbered pages, as the settings say. It draws
 * its own waiting, empty and failed states, and only ever the answer of its latest request.
 *
 * - `box`: a `.list` of limited height. One that grew with its rows would load every page at once.
 * - `pagerBox`: a `.pager` below it
 * - `fetchPage(offset)`: promises `{ hits, total_hits }`
 * - `row(hit)`: the element for one hit, usually a `hitItem`
 * - `emptyText`: the English text for a search without hits
 */
export const createFeed = (options) => new Feed(options);
