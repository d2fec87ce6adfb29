import { el, fill } from './dom.js';
import { t } from './i18n.js';

/** The number of hits on a page of a search. */
export const PAGE = 20;

/** How many of a search's hits can be listed: Modrinth serves only the first 10,000. */
export const reachable = (total) => Math.min(total, 9900);

/** The first page, the last one and those around `page`, in ascending order. */
function pageNumbers(page, last) {
  const near = [-2, -1, 0, 1, 2].map((step) => page + step);
  return [1, ...near.filter((number) => number > 1 && number < last), last];
}

/** Draws the buttons that lead through `total` hits; each calls `go` with its page. */
export function renderPagerInto(box, page, total, go) {
  const last = Math.ceil(reachable(total) / PAGE);
  if (last <= 1) return fill(box);
  const button = (text, target, props) =>
    el('button', { type: 'button', onclick: () => go(target), ...props }, text);
  const numbers = pageNumbers(page, last).map((number, index, all) => [
    number > all[index - 1] + 1 && el('span', {}, '…'),
    button(String(number), number, { className: number === page ? 'cur' : '' }),
  ]);
  fill(
    box,
    button('«', 1, { title: t('First page'), disabled: page <= 1 }),
    button('‹', page - 1, { title: t('Previous page'), disabled: page <= 1 }),
    numbers,
    button('›', page + 1, { title: t('Next page'), disabled: page >= last }),
    button('»', last, { title: t('Last page'), disabled: page >= last }),
  );
}
