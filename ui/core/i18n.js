import { de } from './de.js';

export const LANGS = [
  ['en', 'English'],
  ['de', 'Deutsch'],
];

export const I18N = {
  lang: 'en',
  de: new Map(Object.entries(de)),
  /** Texts that `t` was asked for and the dictionary lacks. Only for diagnosis and tests. */
  missing: new Set(),
  staticNodes: [],
  staticAttrs: [],
};

/** Translates a text that may or may not be in the dictionary, such as an error of the backend. */
export const tr = (text) => (I18N.lang === 'de' ? (I18N.de.get(text) ?? text) : text);

/** One of the page's own texts in the current language, with "{0}", "{1}" taken from `vars`. */
export function t(key, vars) {
  if (!I18N.de.has(key) && /[A-Za-z]{3}/.test(key)) I18N.missing.add(key);
  if (!vars) return tr(key);
  return tr(key).replace(/\{(\w+)\}/g, (placeholder, name) =>
    Object.hasOwn(vars, name) ? String(vars[name]) : placeholder,
  );
}

export const locale = () => (I18N.lang === 'de' ? 'de-DE' : 'en-US');

const isTranslatable = (element) => !element.closest('script, style, [translate="no"]');

/** Remembers the English texts of the markup. Runs once, before any of the user's data is drawn. */
export function indexStatic(root = document.body) {
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const text = node.nodeValue.trim().replace(/\s+/g, ' ');
    const parent = node.parentElement;
    if (text && isTranslatable(parent) && parent.tagName !== 'TEXTAREA')
      I18N.staticNodes.push({ node, text });
  }
  for (const element of root.querySelectorAll('[title], [placeholder]')) {
    for (const name of ['title', 'placeholder']) {
      const text = element.getAttribute(name);
      if (text?.trim() && isTranslatable(element)) I18N.staticAttrs.push({ element, name, text });
    }
  }
}

function retranslateStatic() {
  // The markup's line breaks around a text are layout, never a line of its own.
  for (const { node, text } of I18N.staticNodes)
    node.nodeValue = node.nodeValue.replace(/^\s+|\s+$/g, ' ').replace(/\S(.*\S)?/s, () => t(text));
  for (const { element, name, text } of I18N.staticAttrs) element.setAttribute(name, t(text));
}

/** Switches the markup's language. What scripts have drawn follows with `rerenderAll`. */
export function setLanguage(lang) {
  I18N.lang = LANGS.some(([code]) => code === lang) ? lang : 'en';
  document.documentElement.lang = I18N.lang;
  retranslateStatic();
}
