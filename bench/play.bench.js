// The first and the second start of a version with 4,000 assets (400 MB), against plain tools.
import { execFile } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import { promisify } from 'node:util';

import { assetUrl, FakeGame } from '../tests/support/fakes/game.js';
import { writeInstance } from '../tests/support/instances.js';
import { sha1 } from '../tests/support/services.js';
import { medianMs, report, reportRatio, withMachine } from './support.js';

const ASSETS = 4000;
const ASSET_BYTES = 100_000;
const ROUNDS = 5;
const run = promisify(execFile);

/** Publishes the version, and gives the hashes of its assets. */
function publishVersion(services) {
  const contents = new Map();
  const objects = {};
  for (let i = 0; i < ASSETS; i++) {
    const content = randomBytes(ASSET_BYTES);
    const hash = sha1(content);
    contents.set(hash, content);
    objects[`sounds/${i}.ogg`] = { hash, size: ASSET_BYTES };
  }
  const game = new FakeGame(services);
  const assetIndex = { id: 'large', ...game.file('index.json', JSON.stringify({ objects })) };
  game.publishPlayable('1.21.1', { assetIndex });
  // One route for all, so that the fake's own search is not what is measured.
  services.get(/^https:\/\/resources\.download\.minecraft\.net\/..\/(\w+)$/, ({ match }) =>
    contents.get(match[1]),
  );
  return [...contents.keys()];
}

/** Resolves when the backend next reports this state. */
const reaches = (backend, wanted) =>
  new Promise((resolve, reject) => {
    backend.on('event', function listen({ payload: { state, message } }) {
      if (state !== wanted && state !== 'error') return;
      backend.off('event', listen);
      state === wanted ? resolve() : reject(new Error(message));
    });
  });

/** Times the two in turns, so that both meet the same load, and reports the median round. */
async function compare(what, action, baseline, prepare) {
  const rounds = [];
  for (let round = 0; round < ROUNDS; round++) {
    await prepare();
    const baselineMs = await medianMs(baseline, { runs: 1 });
    rounds.push([await medianMs(action, { runs: 1 }), baselineMs]);
  }
  rounds.sort((a, b) => a[0] / a[1] - b[0] / b[1]);
  reportRatio(what, ...rounds[Math.floor(ROUNDS / 2)], 1.25);
}

async function measure(machine) {
  const { data, tmp, env } = machine;
  const hashes = publishVersion(machine.services);
  writeInstance(machine, 'a');
  const backend = machine.startBackend();
  const remove = (folder) => fs.rmSync(folder, { recursive: true, force: true });

  let running = false;
  async function stop() {
    if (running) await Promise.all([reaches(backend, 'exited'), backend.call('stop', { id: 'a' })]);
    running = false;
  }
  async function start() {
    await Promise.all([reaches(backend, 'running'), backend.call('play', { id: 'a' })]);
    running = true;
  }

  const list = hashes.map(
    (hash) => `url=${assetUrl(hash)}\noutput=files/${hash.slice(0, 2)}/${hash}\n`,
  );
  tmp.write('list', list.join(''));
  // Over HTTP/2 the server hangs up on curl after a thousand files or so.
  const curlOptions =
    '--parallel --parallel-max 16 --http1.1 --fail --no-progress-meter --create-dirs --config list';
  const curl = () => run('curl', curlOptions.split(' '), { cwd: tmp.path(), env });
  await compare('first start against curl', start, curl, async () => {
    await stop();
    remove(tmp.path('files'));
    for (const name of ['assets', 'libraries', 'versions', 'instances/a/game'])
      remove(data.path(name));
  });

  const cores = os.cpus().length;
  const sumAll = `find . -type f | xargs -P ${cores} -n ${Math.ceil(ASSETS / cores)} sha1sum`;
  const sha1sum = () => run('sh', ['-c', sumAll], { cwd: data.path('assets/objects') });
  await compare('second start against sha1sum', start, sha1sum, stop);
  await stop();

  const status = fs.readFileSync(`/proc/${backend.process.pid}/status`, 'utf8');
  report("the backend's peak memory", Number(/VmHWM:\s*(\d+)/.exec(status)[1]) / 1024, 64, ' MB');
}

await withMachine(measure);
