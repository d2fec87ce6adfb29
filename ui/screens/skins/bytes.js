const FNV_OFFSET = 0xcbf29ce484222325n;
const FNV_PRIME = 0x100000001b3n;
/** More arguments than this at once may overflow the stack. */
const SLICE = 32_768;

/** The 64-bit FNV-1a hash, by which the backend names the pictures of its libraries. */
export function fnv64Hex(bytes) {
  let hash = FNV_OFFSET;
  for (const byte of bytes) hash = BigInt.asUintN(64, (hash ^ BigInt(byte)) * FNV_PRIME);
  return hash.toString(16).padStart(16, '0');
}

export const bytesFromDataUrl = (url) =>
  Uint8Array.from(atob(url.split(',')[1] ?? ''), (character) => character.charCodeAt(0));

/** The bytes of a `File` or a `Response`. */
export const bytesOf = async (source) => new Uint8Array(await source.arrayBuffer());

export function b64FromBytes(bytes) {
  let text = '';
  for (let at = 0; at < bytes.length; at += SLICE)
    text += String.fromCharCode(...bytes.subarray(at, at + SLICE));
  return btoa(text);
}
