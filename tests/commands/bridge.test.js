import assert from 'node:assert/strict';
import { test } from 'node:test';

import { isRunning, start } from '../support/machine.js';
import { waitFor } from '../support/wait.js';

const memory = { defaultMinMemMb: 512, defaultMaxMemMb: 1024 };

test('wrong calls are answered, and the backend goes on', async (t) => {
  const { backend } = await start(t);
  const invalid = (key, reason) =>
    `invalid args \`${key}\` for command \`save_settings\`: ${reason}`;
  const missing = invalid(
    'defaultMinMemMb',
    'command save_settings missing required key defaultMinMemMb',
  );
  const cases = [
    ['{}', missing],
    ['null', missing],
    ['[1]', missing],
    [
      '{"defaultMinMemMb":512.0}',
      invalid('defaultMinMemMb', 'invalid type: floating point `512.0`, expected u32'),
    ],
    [
      '{"defaultMinMemMb":1,"defaultMaxMemMb":-1,"javaPath":1}',
      invalid('defaultMaxMemMb', 'invalid value: integer `-1`, expected u32'),
    ],
    [
      '{"defaultMinMemMb":1,"defaultMaxMemMb":1,"javaPath":[]}',
      invalid('javaPath', 'invalid type: sequence, expected a string'),
    ],
    ['{"javaPath":"\\ud800"}', 'unexpected end of hex escape'],
    ['['.repeat(1e6) + ']'.repeat(1e6), 'recursion limit exceeded'],
  ];
  for (const [args, expected] of cases) {
    const { error } = await backend.send('save_settings', args);
    assert.equal(error.replace(/ at line 1 column \d+$/, ''), expected);
  }
  backend.process.stdin.write('not json\n\n');
  assert.equal(await backend.error('constructor'), 'command constructor not found');
  assert.ok(await backend.call('save_settings', { ...memory, unknown: true }));
});

for (const [way, close] of [
  ['the end of the input', (backend) => backend.close()],
  ['SIGTERM', async (backend) => assert.equal(await backend.kill('SIGTERM'), 0)],
]) {
  test(`a command that waits delays no other, and ${way} ends it and its child`, async (t) => {
    const { machine, backend } = await start(t);
    const javaPath = machine.standIn('slow-java', 'echo $$ >> "$0.pids"; exec sleep 600');
    const pids = () =>
      machine.bin.exists('slow-java.pids')
        ? machine.bin.read('slow-java.pids').trim().split('\n')
        : [];
    const waiting = Array.from({ length: 20 }, () =>
      backend.error('save_settings', { ...memory, javaPath }),
    );
    await waitFor(() => pids().length === 20);

    assert.equal((await backend.call('get_settings')).java_path, null);
    await close(backend);
    assert.deepEqual(new Set(await Promise.all(waiting)), new Set(['Orvel is closing']));
    assert.deepEqual(pids().filter(isRunning), []);
  });
}
