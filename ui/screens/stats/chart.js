import { fmtDate, fmtDur } from '../../core/format.js';
import { locale } from '../../core/i18n.js';
import { svgEl } from '../../core/icons.js';

const HEIGHT = 200;
const LEFT = 40;
const TOP = 16;
const BASE = HEIGHT - 24;
const GRID_STEPS = [0, 0.25, 0.5, 0.75, 1];
const DATE_LABEL_WIDTH = 52;

function gridLine(share, width, hoursMax) {
  const y = BASE - (BASE - TOP) * share;
  const hours = Math.round(hoursMax * share * 10) / 10;
  return [
    svgEl('line', { x1: LEFT, x2: width, y1: y, y2: y }),
    svgEl('text', { x: LEFT - 6, y: y + 4, 'text-anchor': 'end' }, `${hours}h`),
  ];
}

function bar({ start, secs }, left, slot, hoursMax) {
  const height = secs > 0 ? Math.max(2, ((BASE - TOP) * secs) / (hoursMax * 3600)) : 0;
  return svgEl(
    'rect',
    { class: 'bar', rx: 3, x: left + 0.15 * slot, y: BASE - height, width: 0.7 * slot, height },
    svgEl('title', {}, `${fmtDate(start / 1000)}: ${fmtDur(secs)}`),
  );
}

function dateLabel({ start }, x) {
  const date = new Date(start).toLocaleDateString(locale(), { day: 'numeric', month: 'numeric' });
  return svgEl('text', { x, y: HEIGHT - 8, 'text-anchor': 'middle' }, date);
}

/** Draws a bar for each week, at the chart's real width so that its texts are never stretched. */
export function drawChart(chart, buckets) {
  const width = Math.max(320, Math.round(chart.getBoundingClientRect().width) || 600);
  const hoursMax = Math.ceil(Math.max(3600, ...buckets.map(({ secs }) => secs)) / 3600);
  const slot = (width - LEFT) / buckets.length;
  const labelEvery = Math.ceil(DATE_LABEL_WIDTH / slot);
  chart.setAttribute('viewBox', `0 0 ${width} ${HEIGHT}`);
  chart.replaceChildren(...GRID_STEPS.flatMap((share) => gridLine(share, width, hoursMax)));
  buckets.forEach((bucket, index) => {
    const left = LEFT + index * slot;
    const weeksAgo = buckets.length - 1 - index;
    chart.append(bar(bucket, left, slot, hoursMax));
    if (weeksAgo % labelEvery === 0) chart.append(dateLabel(bucket, left + slot / 2));
  });
}
