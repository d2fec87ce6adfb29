import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';

import { Linter } from 'eslint';

import { de } from '../../ui/core/de.js';
import { projectDir } from '../support/backend.js';
import { Folder } from '../support/machine.js';
import { startLauncher } from '../support/page.js';

// Texts in tables and in the markup are checked at run time, at the end of every page test.
const TRANSLATING = ['t', 'setStatus', 'showError', 'toast', 'promptDialog', 'confirmDialog'];
const SHOWING = ['noteEl', 'chipEl', 'tagEl', 'iconButton'];
const calls = (names) => `CallExpression[callee.name=/^(${names.join('|')})$/]`;
const SHOWN_PROPERTY = '/^(textContent|title|placeholder)$/';

/** The fixed, wordy texts that an expression can give. */
function textsOf(node) {
  if (node.type === 'ConditionalExpression')
    return [node.consequent, node.alternate].flatMap(textsOf);
  if (node.type === 'LogicalExpression') return textsOf(node.right);
  const text =
    node.type === 'TemplateLiteral'
      ? node.quasis.map((part) => part.value.cooked).join('{}')
      : node.value;
  return typeof text === 'string' && /[A-Za-z][a-z]{2}/.test(text) ? [text] : [];
}

function translationRule(context) {
  const complain = (nodes, isFault, what) => {
    for (const node of nodes)
      for (const text of textsOf(node).filter(isFault))
        context.report({ node, message: `${what}: ${text}` });
  };
  const needEntries = (nodes) => complain(nodes, (text) => !Object.hasOwn(de, text), 'no German');
  const needT = (nodes) => complain(nodes, (text) => de[text] !== text, 'shown without t()');
  return {
    [calls(TRANSLATING)]: (node) => needEntries(node.arguments.slice(0, 3)),
    [calls(SHOWING)]: (node) => needT(node.arguments.slice(0, 2)),
    [calls(['el'])]: (node) => needT(node.arguments.slice(2)),
    [calls(['fill'])]: (node) => needT(node.arguments.slice(1)),
    [`${calls(['el'])} > ObjectExpression > Property[key.name=${SHOWN_PROPERTY}]`]: (node) =>
      needT([node.value]),
    [`AssignmentExpression[left.property.name=${SHOWN_PROPERTY}]`]: (node) => needT([node.right]),
  };
}

const faultsIn = (source) =>
  new Linter()
    .verify(source, {
      plugins: { page: { rules: { translated: { create: translationRule } } } },
      rules: { 'page/translated': 'error' },
    })
    .map(({ line, message }) => `${line}: ${message}`);

test('every text in the scripts is translated and has a German entry', () => {
  assert.equal(
    faultsIn("el('b', { title: 'Open' }, a ? t('Unheard of') : `${n} files`)").length,
    3,
  );
  const ui = new Folder(path.join(projectDir, 'ui'));
  const scripts = ui.files().filter((file) => file.endsWith('.js'));
  const faults = scripts.flatMap((file) =>
    faultsIn(ui.read(file)).map((fault) => `${file}:${fault}`),
  );
  assert.deepEqual(faults, []);
});

test('German texts keep the placeholders and outer blanks of their keys', () => {
  const shape = (text) => [
    text.match(/\{\w+\}/g)?.sort(),
    text.startsWith(' '),
    text.endsWith(' '),
  ];
  for (const [key, text] of Object.entries(de)) assert.deepEqual(shape(text), shape(key), key);
});

test('a first start follows a German desktop, and later starts follow the setting', async (t) => {
  const launcher = await startLauncher(t, { browser: { locale: 'de-AT' } });
  await launcher.expectTexts('#homeCheck', ['Nach Updates suchen']);
  assert.equal(await launcher.page.getAttribute('#close', 'title'), 'Schließen');
  assert.equal(
    await launcher.call('core/i18n.js', 't', 'Copying to {0}: {1}/{2}', ['World', '$&']),
    'Kopiere in World: $&/{2}',
  );
  await launcher.restart();
  assert.equal(launcher.machine.config.json('settings.json').language, 'de');

  await launcher.call('core/settings.js', 'setCfg', 'language', 'fr');
  await launcher.restart();
  await launcher.expectTexts('#homeCheck', ['Check for updates']);
  assert.equal(await launcher.page.getAttribute('html', 'lang'), 'en');
  // Where a style keeps line breaks, the markup's own give no blank line.
  assert.doesNotMatch(await launcher.page.textContent('#homeUpdates > .note'), /\n/);
});

/** The placeholders of the visible, empty fields that are wider than their field. */
const cutPlaceholders = () =>
  [...document.querySelectorAll('input[placeholder]')]
    .filter((field) => field.getClientRects()[0] && !field.value)
    .filter((field) => {
      const style = getComputedStyle(field);
      const context = document.createElement('canvas').getContext('2d');
      context.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
      const room =
        field.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      return context.measureText(field.placeholder).width > room;
    })
    .map((field) => field.placeholder);

test('German placeholders fit their fields', async (t) => {
  const launcher = await startLauncher(t, { settings: { language: 'de' } });
  for (const tab of ['home', 'instances', 'discover', 'skins', 'stats', 'servers', 'settings']) {
    await launcher.goTo(tab);
    assert.deepEqual(await launcher.page.evaluate(cutPlaceholders), [], tab);
  }
});
