import { fill, keepingFocus } from './dom.js';
import { clamp } from './values.js';

/** Rows kept beyond each edge of the window, for the wheel and the keyboard to move into. */
const SPARE_ROWS = 10;

/**
 * A list that may be long. Only the rows near the window exist, and padding stands in for the
 * others; a row that has not changed is kept. The box must not scroll itself, but inside another.
 */
export class RowList {
  #entries = [];
  /** Key to { look, element }. */
  #drawn = new Map();
  /** From one row to the next, in pixels. A guess until there are rows to measure. */
  #pitch = 40;
  #box;
  #options;

  /**
   * - `key(entry)`: a text that no other entry has
   * - `look(entry)`: everything that the row shows or acts on, as a JSON value
   * - `row(entry)`: its element
   */
  constructor(box, options) {
    this.#box = box;
    this.#options = options;
    box.classList.add('row-list');
    const follow = () => this.#entries.length > 0 && box.offsetParent && this.#render();
    addEventListener('scroll', follow, { capture: true });
    addEventListener('resize', follow);
    // This also tells when the box comes into view. Its callback must not resize the box itself.
    new ResizeObserver(() => requestAnimationFrame(follow)).observe(box);
  }

  /** Removes the rows, and shows `placeholder` or nothing. */
  clear(placeholder) {
    this.#entries = [];
    this.#drawn.clear();
    this.#box.style.paddingBlock = '';
    fill(this.#box, placeholder);
  }

  draw(entries) {
    if (this.#drawn.size === 0) fill(this.#box);
    this.#entries = entries;
    keepingFocus(this.#box, () => this.#render());
  }

  #measure() {
    const { children } = this.#box;
    if (children.length < 2) return;
    const top = (index) => children[index].getBoundingClientRect().top;
    this.#pitch = (top(children.length - 1) - top(0)) / (children.length - 1) || this.#pitch;
  }

  #render() {
    this.#measure();
    const total = this.#entries.length;
    const count = Math.min(total, Math.ceil(innerHeight / this.#pitch) + 2 * SPARE_ROWS);
    const scrolledPast = Math.floor(-this.#box.getBoundingClientRect().top / this.#pitch);
    const above = clamp(scrolledPast - SPARE_ROWS, 0, total - count);
    const below = total - count - above;
    this.#place(this.#entries.slice(above, above + count));
    this.#box.style.paddingBlock = `${above * this.#pitch}px ${below * this.#pitch}px`;
  }

  #rowFor(entry) {
    const key = this.#options.key(entry);
    const look = JSON.stringify(this.#options.look(entry));
    const old = this.#drawn.get(key);
    return [key, old?.look === look ? old : { look, element: this.#options.row(entry) }];
  }

  /** A row that stays is not moved, which would cost it the focus. */
  #place(entries) {
    const rows = new Map(entries.map((entry) => this.#rowFor(entry)));
    for (const [key, row] of this.#drawn) if (rows.get(key) !== row) row.element.remove();
    this.#drawn = rows;
    let occupant = this.#box.firstChild;
    for (const { element } of rows.values()) {
      if (element === occupant) occupant = occupant.nextSibling;
      else this.#box.insertBefore(element, occupant);
    }
  }
}
