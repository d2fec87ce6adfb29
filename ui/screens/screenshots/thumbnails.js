import { invoke } from '../../core/bridge.js';

const WIDTH = 360;
const MOST_READS = 3;

/** "<instance id>/<file name>" to a data URL. */
const thumbs = new Map();
let queue = [];
let active = 0;

/** Rejects when the picture cannot be decoded. */
async function makeThumb(dataUrl) {
  const image = new Image();
  await new Promise((onload, onerror) => Object.assign(image, { onload, onerror, src: dataUrl }));
  const canvas = document.createElement('canvas');
  canvas.width = WIDTH;
  canvas.height = Math.max(1, Math.round((image.height * WIDTH) / image.width));
  const context = canvas.getContext('2d');
  context.imageSmoothingQuality = 'high';
  context.drawImage(image, 0, 0, canvas.width, canvas.height);
  return canvas.toDataURL('image/jpeg', 0.78);
}

async function runJob({ id, name, key, done }) {
  active += 1;
  const thumb = await invoke('read_screenshot', { id, name })
    .then(makeThumb)
    .catch(() => null);
  active -= 1;
  pumpThumbs();
  if (!thumb) return;
  thumbs.set(key, thumb);
  done(thumb);
}

function pumpThumbs() {
  while (active < MOST_READS && queue.length > 0) runJob(queue.shift());
}

/** Hands a screenshot's thumbnail to `done`, now or in its turn; never if it cannot be made. */
export function wantThumb(id, name, done) {
  const key = `${id}/${name}`;
  if (thumbs.has(key)) return done(thumbs.get(key));
  queue.push({ id, name, key, done });
  pumpThumbs();
}

export function dropWaitingThumbs() {
  queue = [];
}
