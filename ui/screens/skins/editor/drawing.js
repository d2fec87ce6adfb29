import { CAPE_OUTSIDE } from '../figure.js';
import { HEIGHT, WIDTH, inCapeMask } from './layout.js';

const MAX_UNDO_STEPS = 60;

/** The points from one to another, both included (Bresenham). */
function* line([x, y], [endX, endY]) {
  const [dx, dy] = [Math.abs(endX - x), -Math.abs(endY - y)];
  const [stepX, stepY] = [Math.sign(endX - x), Math.sign(endY - y)];
  let error = dx + dy;
  yield [x, y];
  while (x !== endX || y !== endY) {
    const twice = 2 * error;
    if (twice >= dy) [x, error] = [x + stepX, error + dy];
    if (twice <= dx) [y, error] = [y + stepY, error + dx];
    yield [x, y];
  }
}

/**
 * A cape texture on a canvas, with its history. Points are [x, y], colours "#rrggbb". Nothing is
 * painted where the game would not show it.
 */
export class CapeDrawing {
  /** Whether anything has been done that is not saved. */
  dirty = false;
  #context;
  #undo = [];
  #redo = [];

  constructor(context) {
    this.#context = context;
    context.imageSmoothingEnabled = false;
  }

  get canUndo() {
    return this.#undo.length > 0;
  }

  get canRedo() {
    return this.#redo.length > 0;
  }

  get hasOutside() {
    const { x, y, width, height } = CAPE_OUTSIDE;
    const { data } = this.#context.getImageData(x, y, width, height);
    return data.some((value, at) => at % 4 === 3 && value > 0);
  }

  load(image) {
    this.#context.drawImage(image, 0, 0, WIDTH, HEIGHT);
  }

  /** Null where the pixel is fully transparent. */
  colorAt(point) {
    const rgba = this.#rgbaAt(point);
    return rgba.endsWith('00') ? null : rgba.slice(0, 7);
  }

  /** Makes what follows one step to undo. */
  beginStep() {
    this.#undo = [...this.#undo, this.#snapshot()].slice(-MAX_UNDO_STEPS);
    this.#redo = [];
    this.dirty = true;
  }

  undo() {
    this.#move(this.#undo, this.#redo);
  }

  redo() {
    this.#move(this.#redo, this.#undo);
  }

  clear() {
    this.#context.clearRect(0, 0, WIDTH, HEIGHT);
  }

  /** With a square brush of `size` pixels; a null colour erases. */
  stroke(from, to, size, color) {
    const offset = Math.floor(size / 2);
    for (const [x, y] of line(from, to)) {
      for (let dy = 0; dy < size; dy++)
        for (let dx = 0; dx < size; dx++) this.#set([x + dx - offset, y + dy - offset], color);
    }
  }

  fill(start, color) {
    const replaced = this.#rgbaAt(start);
    if (replaced === `${color}ff`) return;
    const pending = [start];
    while (pending.length > 0) {
      const [x, y] = pending.pop();
      if (!inCapeMask(x, y) || this.#rgbaAt([x, y]) !== replaced) continue;
      this.#set([x, y], color);
      pending.push([x + 1, y], [x - 1, y], [x, y + 1], [x, y - 1]);
    }
  }

  #rgbaAt([x, y]) {
    const { data } = this.#context.getImageData(x, y, 1, 1);
    return `#${[...data].map((value) => value.toString(16).padStart(2, '0')).join('')}`;
  }

  #set([x, y], color) {
    if (!inCapeMask(x, y)) return;
    this.#context.clearRect(x, y, 1, 1);
    if (!color) return;
    this.#context.fillStyle = color;
    this.#context.fillRect(x, y, 1, 1);
  }

  #snapshot() {
    return this.#context.getImageData(0, 0, WIDTH, HEIGHT);
  }

  #move(from, to) {
    if (from.length === 0) return;
    to.push(this.#snapshot());
    this.#context.putImageData(from.pop(), 0, 0);
    this.dirty = true;
  }
}
