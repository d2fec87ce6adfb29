import { el, fill } from '../../core/dom.js';
import { t } from '../../core/i18n.js';

const MAX_LINES = 2000;
const FOLLOW_MARGIN_PX = 40;
const LINES_PER_FRAME = 100;

function lineClass(line) {
  if (line.startsWith('[Orvel]')) return 'orvel';
  if (line.startsWith('> ')) return 'cmd';
  if (/\bERROR\b|Exception|FATAL/.test(line)) return 'err';
  return /\bWARN\b/.test(line) ? 'warn' : '';
}

const srvLine = (line) => el('div', { className: lineClass(line) }, line);

/** The stored lines, followed by those live ones that they do not end with already. */
export function joinLines(stored, live) {
  const overlaps = (count) => {
    const start = stored.length - count;
    for (let i = 0; i < count; i++) if (stored[start + i] !== live[i]) return false;
    return true;
  };
  let shared = Math.min(stored.length, live.length);
  while (!overlaps(shared)) shared--;
  return [...stored, ...live.slice(shared)];
}

/** The newest lines of a console. They are drawn in small batches, so a flood stalls nothing. */
export class LogView {
  element = el('div', { className: 'srv-log selectable' });
  #undrawn = [];
  #drawPending = false;
  #loaded = false;
  #placeholder = el(
    'div',
    { className: 'orvel' },
    t('The console is empty. Start the server to see its output.'),
  );

  /** Shows the lines from before this view. Live ones wait until then. */
  load(stored) {
    if (this.#loaded) return;
    this.#loaded = true;
    this.#undrawn = joinLines(stored, this.#undrawn);
    if (this.#undrawn.length > 0) this.#draw(MAX_LINES);
    else fill(this.element, this.#placeholder);
  }

  /** A new run begins with an empty console. */
  clear() {
    this.#loaded = true;
    this.#undrawn = [];
    fill(this.element);
  }

  append(line) {
    if (this.#undrawn.push(line) > 2 * MAX_LINES) this.#undrawn.splice(0, MAX_LINES);
    this.#drawSoon();
  }

  #drawSoon() {
    if (!this.#loaded || this.#drawPending || this.#undrawn.length === 0) return;
    this.#drawPending = true;
    requestAnimationFrame(() => {
      this.#drawPending = false;
      this.#draw(LINES_PER_FRAME);
      this.#drawSoon();
    });
  }

  #draw(limit) {
    const log = this.element;
    this.#undrawn = this.#undrawn.slice(-MAX_LINES);
    const lines = this.#undrawn.splice(0, limit);
    const { scrollHeight, scrollTop, clientHeight } = log;
    const following = scrollHeight - scrollTop - clientHeight < FOLLOW_MARGIN_PX;
    this.#placeholder.remove();

    for (let kept = log.childElementCount; kept + lines.length > MAX_LINES; kept--)
      log.firstChild.remove();
    // What someone is reading stays in place while the lines above it go.
    const place = following ? null : scrollTop - (scrollHeight - log.scrollHeight);
    log.append(...lines.map(srvLine));
    log.scrollTop = place ?? log.scrollHeight;
  }
}
