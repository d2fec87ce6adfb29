// Flat views of skins and capes. A figure is 16 x 32 units; a unit is one pixel of the texture.
import { el } from '../../core/dom.js';

const SCALE = 6;

/** The face of a cape texture that others see. */
export const CAPE_OUTSIDE = { x: 1, y: 1, width: 10, height: 16 };

const images = new Map();

/** Resolves with the image, or with null when there is none or it does not load. */
export function loadImage(src) {
  if (!src) return Promise.resolve(null);
  if (!images.has(src)) {
    const load = (resolve) => {
      const image = el('img', { onload: () => resolve(image), onerror: () => resolve(null), src });
    };
    images.set(src, new Promise(load));
  }
  return images.get(src);
}

/**
 * The faces of one side, in drawing order. `from` and `over` are the corners of the two layers in
 * the texture. The old 64 x 32 format has no second layer but the hat, and mirrors the right limbs
 * (`twin`) for the left ones.
 */
function frontFaces(arm) {
  return [
    { size: [4, 12], to: [4, 20], from: [4, 20], over: [4, 36] },
    { size: [4, 12], to: [8, 20], from: [20, 52], over: [4, 52], twin: [4, 20] },
    { size: [8, 12], to: [4, 8], from: [20, 20], over: [20, 36] },
    { size: [arm, 12], to: [4 - arm, 8], from: [44, 20], over: [44, 36] },
    { size: [arm, 12], to: [12, 8], from: [36, 52], over: [52, 52], twin: [44, 20] },
    { size: [8, 8], to: [4, 0], from: [8, 8] },
    { size: [8, 8], to: [4, 0], from: [40, 8] },
  ];
}

/** An arm's back lies beyond its front in the texture, so its place depends on the arm's width. */
function backFaces(arm) {
  return [
    { size: [4, 12], to: [8, 20], from: [12, 20], over: [12, 36] },
    { size: [4, 12], to: [4, 20], from: [28, 52], over: [12, 52], twin: [12, 20] },
    { size: [8, 12], to: [4, 8], from: [32, 20], over: [32, 36] },
    { size: [arm, 12], to: [12, 8], from: [48 + arm, 20], over: [48 + arm, 36] },
    {
      size: [arm, 12],
      to: [4 - arm, 8],
      from: [40 + arm, 52],
      over: [56 + arm, 52],
      twin: [48 + arm, 20],
    },
    { size: [8, 8], to: [4, 0], from: [24, 8] },
    { size: [8, 8], to: [4, 0], from: [56, 8] },
  ];
}

/** Clears the canvas to `width` x `height` units of `k` pixels each. */
function begin(canvas, width, height, k) {
  Object.assign(canvas, { width: width * k, height: height * k });
  const context = canvas.getContext('2d');
  context.imageSmoothingEnabled = false;
  context.scale(k, k);
  return context;
}

function drawFaces(context, skin, faces) {
  const isLegacy = skin.height < 64;
  for (const { size, to, from, over, twin } of faces) {
    context.save();
    context.translate(...to);
    if (isLegacy && twin) context.transform(-1, 0, 0, 1, size[0], 0);
    const layers = isLegacy ? [twin ?? from] : [from, over].filter(Boolean);
    for (const corner of layers) context.drawImage(skin, ...corner, ...size, 0, 0, ...size);
    context.restore();
  }
}

function drawCapeOutside(context, cape, left, top) {
  const { x, y, width, height } = CAPE_OUTSIDE;
  // Some capes come at a higher resolution.
  const source = [x, y, width, height].map((length) => (length * cape.width) / 64);
  context.drawImage(cape, ...source, left, top, width, height);
}

// Each of these leaves out an image that is null.

export function drawSkin(canvas, skin, slim, k = SCALE) {
  const context = begin(canvas, 16, 32, k);
  if (skin) drawFaces(context, skin, frontFaces(slim ? 3 : 4));
}

export function drawBackView(canvas, skin, slim, cape, k = SCALE) {
  const context = begin(canvas, 16, 32, k);
  if (skin) drawFaces(context, skin, backFaces(slim ? 3 : 4));
  if (cape) drawCapeOutside(context, cape, 3, 8);
}

export function drawCapeFlat(canvas, cape, k = SCALE) {
  const context = begin(canvas, CAPE_OUTSIDE.width, CAPE_OUTSIDE.height, k);
  if (cape) drawCapeOutside(context, cape, 0, 0);
}

/**
 * A canvas that `draw(canvas, ...images)` fills once `sources` have loaded. It has its size at
 * once, so that a redraw of the tab keeps the scroll position.
 */
export function figure(className, sources, draw) {
  const canvas = el('canvas', { className });
  draw(canvas, ...sources.map(() => null));
  Promise.all(sources.map(loadImage)).then((loaded) => draw(canvas, ...loaded));
  return canvas;
}

/** The front view of `{ image, variant }`. */
export const skinFigure = (className, skin) =>
  figure(className, [skin?.image], (canvas, image) =>
    drawSkin(canvas, image, skin?.variant === 'slim'),
  );
