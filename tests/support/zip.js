import { deflateRawSync, inflateRawSync } from 'node:zlib';

const CRC_TABLE = Array.from({ length: 256 }, (_, value) => {
  for (let bit = 0; bit < 8; bit++) value = (value >>> 1) ^ (value & 1 ? 0xedb88320 : 0);
  return value;
});

export function crc32(bytes) {
  let crc = -1;
  for (const byte of bytes) crc = CRC_TABLE[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return ~crc >>> 0;
}

/** Little-endian numbers; `widths` has one digit for each: its number of bytes. */
function numbers(widths, ...values) {
  return Buffer.concat(
    values.map((value, i) => {
      const bytes = Buffer.alloc(Number(widths[i]));
      bytes.writeUIntLE(value, 0, bytes.length);
      return bytes;
    }),
  );
}

/** The `mode` of an entry that is a symbolic link; its content is where it leads. */
export const LINK_MODE = 0o120777;

/**
 * A zip archive of { name: content }, or of a list of { name, content, mode, method, flags, crc }.
 * Nothing is checked, so it can be as hostile or as damaged as a test likes.
 */
export function zip(entries) {
  const list = Array.isArray(entries)
    ? entries
    : Object.entries(entries).map(([name, content]) => ({ name, content }));
  const bodies = [];
  const records = [];
  let offset = 0;
  for (const { name, content = '', mode = 0o100644, method = 8, flags = 0, crc } of list) {
    const [nameBytes, bytes] = [Buffer.from(name), Buffer.from(content)];
    const data = method === 8 ? deflateRawSync(bytes) : bytes;
    const header = Buffer.concat([
      numbers('222224', 20, flags, method, 0, 0x21, crc ?? crc32(bytes)),
      numbers('4422', data.length, bytes.length, nameBytes.length, 0),
    ]);
    const body = Buffer.concat([numbers('4', 0x04034b50), header, nameBytes, data]);
    const place = numbers('222224', 0, 0, 0, 0, mode, offset);
    records.push(numbers('42', 0x02014b50, 0x314), header, place, nameBytes);
    bodies.push(body);
    offset += body.length;
  }
  const directory = Buffer.concat(records);
  const count = list.length;
  const end = numbers('42222442', 0x06054b50, 0, 0, count, count, directory.length, offset, 0);
  return Buffer.concat([...bodies, directory, end]);
}

/** The entries of a sound archive without a comment, in order, as { name: Buffer }. */
export function unzip(archive) {
  const short = (at) => archive.readUInt16LE(at);
  const long = (at) => archive.readUInt32LE(at);
  const entries = {};
  let record = long(archive.length - 6);
  for (let left = short(archive.length - 12); left > 0; left--) {
    const nameEnd = record + 46 + short(record + 28);
    const header = long(record + 42);
    const start = header + 30 + short(header + 26) + short(header + 28);
    const data = archive.subarray(start, start + long(record + 20));
    entries[archive.toString('utf8', record + 46, nameEnd)] =
      short(record + 10) === 8 ? inflateRawSync(data) : data;
    record = nameEnd + short(record + 30) + short(record + 32);
  }
  return entries;
}
