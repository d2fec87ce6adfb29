/** `[id, label]` of everything a shortcut can do. Its combination is stored at `shortcuts.<id>`. */
export const SHORTCUT_ACTIONS = [
  ['quickSearch', 'Quick search'],
  ['goHome', 'Go to Home'],
  ['goLibrary', 'Go to Library'],
  ['goDiscover', 'Go to Discover'],
  ['goSettings', 'Go to Settings'],
  ['newInstance', 'New instance'],
  ['checkUpdates', 'Check for updates'],
];

// The web view calls the system key "Super", and gives keys that it does not know one common name.
const NO_KEYS = ['Control', 'Shift', 'Alt', 'Meta', 'Super', 'Unidentified'];

function keyName(key) {
  if (key === ' ') return 'Space';
  return key.length === 1 ? key.toUpperCase() : key;
}

/** "Ctrl+Shift+K" or "F5". Null for a key that only modifies others, and for plain typing. */
export function comboFromEvent({ key, ctrlKey, altKey, shiftKey, metaKey }) {
  if (!key || NO_KEYS.includes(key)) return null;
  if (!(ctrlKey || altKey || metaKey || /^F\d\d?$/.test(key))) return null;
  return [ctrlKey && 'Ctrl', altKey && 'Alt', shiftKey && 'Shift', metaKey && 'Meta', keyName(key)]
    .filter(Boolean)
    .join('+');
}
