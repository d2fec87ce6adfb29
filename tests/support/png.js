import { deflateSync } from 'node:zlib';

import { crc32 } from './zip.js';

function uint32(value) {
  const bytes = Buffer.alloc(4);
  bytes.writeUInt32BE(value);
  return bytes;
}

export function pngChunk(type, content) {
  const body = Buffer.concat([Buffer.from(type), content]);
  return Buffer.concat([uint32(content.length), body, uint32(crc32(body))]);
}

/** A PNG file. `paint(x, y)` gives a pixel as [red, green, blue, alpha]. */
export function png(width, height, paint = () => [90, 140, 200, 255]) {
  const row = (y) => [0, ...Array.from({ length: width }, (_, x) => paint(x, y)).flat()];
  const rows = Array.from({ length: height }, (_, y) => Buffer.from(row(y)));
  return Buffer.concat([
    Buffer.from('\x89PNG\r\n\x1a\n', 'latin1'),
    pngChunk('IHDR', Buffer.concat([uint32(width), uint32(height), Buffer.from([8, 6, 0, 0, 0])])),
    pngChunk('IDAT', deflateSync(Buffer.concat(rows))),
    pngChunk('IEND', Buffer.alloc(0)),
  ]);
}

/** A skin or a cape of one colour; each `shade` gives another file. */
export const skinPng = (shade = 0) => png(64, 64, () => [shade, 120, 200, 255]);
export const capePng = (shade = 0) => png(64, 32, () => [200, 60, shade, 255]);

export const pngDataUrl = (bytes) => `data:image/png;base64,${bytes.toString('base64')}`;
