import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';

import { projectDir } from '../support/backend.js';
import { Folder } from '../support/machine.js';

const ui = new Folder(path.join(projectDir, 'ui'));

/** "core", or the name of the screen. */
const ownerOf = (file) => file.replace(/^screens\//, '').split('/')[0];

const importsOf = (file) =>
  [...ui.read(file).matchAll(/ from '(\.[^']*)'/g)].map(([, target]) =>
    path.join(path.dirname(file), target),
  );

test('core imports no screen, and no screens import one another in a circle', () => {
  const uses = new Map();
  for (const file of ui.files().filter((name) => name.endsWith('.js'))) {
    const others = importsOf(file)
      .map(ownerOf)
      .filter((owner) => owner !== ownerOf(file));
    uses.set(ownerOf(file), new Set([...(uses.get(ownerOf(file)) ?? []), ...others]));
  }
  const visit = (owner, trail) => {
    assert.ok(!trail.includes(owner), [...trail, owner].join(' -> '));
    for (const other of uses.get(owner)) visit(other, [...trail, owner]);
  };
  // Every screen imports core, so a screen that core imports closes a circle as well.
  visit('main.js', []);
});
