export const clone = (value) => JSON.parse(JSON.stringify(value));
export const isObject = (value) =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
export const clamp = (value, min, max) => Math.min(max, Math.max(min, value));

/** A stored value that should be a list; a hand-edited file may hold anything. */
export const asList = (value) => (Array.isArray(value) ? value : []);

/**
 * Merges a saved list of `{ id, visible }` with the ids known now: every known id once, in the
 * saved order, a new one visible and behind its predecessor in `ids`.
 */
export function normalizeList(list, ids) {
  const result = [];
  const positionOf = (id) => result.findIndex((entry) => entry.id === id);
  for (const entry of asList(list)) {
    if (ids.includes(entry?.id) && positionOf(entry.id) < 0)
      result.push({ id: entry.id, visible: entry.visible !== false });
  }
  ids.forEach((id, index) => {
    if (positionOf(id) < 0) result.splice(positionOf(ids[index - 1]) + 1, 0, { id, visible: true });
  });
  return result;
}
