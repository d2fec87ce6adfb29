import { fill } from './dom.js';

/** More than a window shows, and few enough to be built and laid out without a visible stall. */
const ROWS_PER_FRAME = 30;

/** The rows of a list that may be long: unchanged ones are kept, new ones are built bit by bit. */
export class RowList {
  /** Key to { look, element }. */
  #drawn = new Map();
  #frame;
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
  }

  /** Removes the rows, and shows `placeholder` or nothing. */
  clear(placeholder) {
    cancelAnimationFrame(this.#frame);
    this.#drawn.clear();
    fill(this.#box, placeholder);
  }

  draw(entries) {
    cancelAnimationFrame(this.#frame);
    if (this.#drawn.size === 0) fill(this.#box);
    const wanted = new Set(entries.map(this.#options.key));
    for (const key of this.#drawn.keys()) if (!wanted.has(key)) this.#remove(key);
    this.#place(entries, 0);
  }

  #remove(key) {
    this.#drawn.get(key)?.element.remove();
    this.#drawn.delete(key);
  }

  /** Puts the rows from `from` on in their places. Those before are in theirs already. */
  #place(entries, from) {
    let built = 0;
    let previous = this.#box.children[from - 1];
    for (let index = from; index < entries.length; index++) {
      if (built === ROWS_PER_FRAME) {
        this.#frame = requestAnimationFrame(() => this.#place(entries, index));
        return;
      }
      const entry = entries[index];
      const key = this.#options.key(entry);
      const look = JSON.stringify(this.#options.look(entry));
      if (this.#drawn.get(key)?.look !== look) {
        this.#remove(key);
        this.#drawn.set(key, { look, element: this.#options.row(entry) });
        built += 1;
      }
      const { element } = this.#drawn.get(key);
      const occupant = previous ? previous.nextSibling : this.#box.firstChild;
      if (element !== occupant) this.#box.insertBefore(element, occupant);
      previous = element;
    }
  }
}
