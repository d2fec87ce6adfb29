import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { builtProgram, projectDir } from './backend.js';
import { Folder } from './machine.js';
import { sha1 } from './services.js';

const cacheDir = builtProgram('../stand-in-jars');
const run = (program, ...args) => execFileSync(program, args, { stdio: 'pipe' });

/** The file that `make` writes into a scratch folder, kept under the build folder for next time. */
function cached(key, make) {
  const file = path.join(cacheDir, `${sha1(key)}.jar`);
  if (!fs.existsSync(file)) {
    fs.mkdirSync(cacheDir, { recursive: true });
    const scratch = new Folder(fs.mkdtempSync(`${file}.`));
    try {
      // Test processes race here. A link never replaces, so all of them see the same bytes.
      fs.linkSync(make(scratch), file);
    } catch (error) {
      if (error.code !== 'EEXIST') throw error;
    } finally {
      fs.rmSync(scratch.path(), { recursive: true });
    }
  }
  return fs.readFileSync(file);
}

/** The bytes of a runnable jar of tests/support/java/<mainClass>.java, compiled by the real javac. */
export function standInJar(mainClass) {
  const source = path.join(projectDir, `tests/support/java/${mainClass}.java`);
  return cached(fs.readFileSync(source, 'utf8'), (scratch) => {
    const content = scratch.folder('content');
    const jar = scratch.path('made.jar');
    run('javac', '-d', content.path(), source);
    run('jar', '--create', '--file', jar, '--main-class', mainClass, '-C', content.path(), '.');
    return jar;
  });
}
