import { b64FromBytes, bytesOf, fnv64Hex } from './bytes.js';

const DEFAULT_SKINS = [
  ['steve', 'Steve', 'classic'],
  ['alex', 'Alex', 'slim'],
  ['ari', 'Ari', 'classic'],
  ['efe', 'Efe', 'slim'],
  ['kai', 'Kai', 'classic'],
  ['makena', 'Makena', 'slim'],
  ['noor', 'Noor', 'slim'],
  ['sunny', 'Sunny', 'classic'],
  ['zuri', 'Zuri', 'classic'],
];

async function readDefaultSkin([id, name, variant]) {
  const image = `skins/default/${id}.png`;
  const bytes = await fetch(image)
    .then((response) => (response.ok ? bytesOf(response) : null))
    .catch(() => null);
  return {
    id,
    name,
    variant,
    image,
    hash: bytes && fnv64Hex(bytes),
    data: bytes && b64FromBytes(bytes),
  };
}

let loading;

/** The skins that come with the launcher. They are read once. */
export const loadDefaultSkins = () => (loading ??= Promise.all(DEFAULT_SKINS.map(readDefaultSkin)));
