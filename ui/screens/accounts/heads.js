import { invoke } from '../../core/bridge.js';
import { el } from '../../core/dom.js';
import { initial } from '../../core/format.js';

/** Account UUID to the data URL of its face, empty where none could be drawn. Delete to refetch. */
export const heads = new Map();

const SIZE = 64;
const FACE = 8;

const DEFAULT_FACE = 'HHHHHHHH HHHHHHHH HSSSSSSH SSSSSSSS SWBSSBWS SSSSSSSS SSSNNSSS SSMMMMSS';
const PALETTE = {
  H: '#3b2a1a',
  S: '#c58c6b',
  W: '#ffffff',
  B: '#4b3f9e',
  N: '#8a5a44',
  M: '#5a3d2c',
};

function drawHead(paint) {
  try {
    const canvas = el('canvas', { width: SIZE, height: SIZE });
    const context = canvas.getContext('2d');
    context.imageSmoothingEnabled = false;
    paint(context);
    return canvas.toDataURL('image/png');
  } catch {
    return '';
  }
}

const defaultHead = () =>
  drawHead((context) => {
    context.scale(SIZE / FACE, SIZE / FACE);
    DEFAULT_FACE.split(' ').forEach((row, y) =>
      [...row].forEach((letter, x) => {
        context.fillStyle = PALETTE[letter];
        context.fillRect(x, y, 1, 1);
      }),
    );
  });

/** The face of a skin with its hat layer on top; empty when the skin cannot be read. */
function cropHead(skinUrl) {
  return new Promise((resolve) => {
    const paint = (context) => {
      for (const x of [8, 40]) context.drawImage(skin, x, 8, FACE, FACE, 0, 0, SIZE, SIZE);
    };
    const skin = el('img', {
      onload: () => resolve(drawHead(paint)),
      onerror: () => resolve(''),
      src: skinUrl,
    });
  });
}

/** Resolves true when the account's face was not known before. */
export async function loadHead({ kind, uuid }) {
  if (heads.has(uuid)) return false;
  const skinUrl = kind === 'microsoft' && (await invoke('get_skin', { uuid }).catch(() => null));
  heads.set(uuid, (skinUrl && (await cropHead(skinUrl))) || defaultHead());
  return true;
}

export const headEl = ({ uuid, name }) =>
  heads.get(uuid)
    ? el('img', { className: 'head', alt: '', draggable: false, src: heads.get(uuid) })
    : el('div', { className: 'icon acc-avatar' }, initial(name));
