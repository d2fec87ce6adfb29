import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { Folder } from '../machine.js';
import { digest } from '../services.js';

export const ADOPTIUM_ASSETS = /^https:\/\/api\.adoptium\.net\/v3\/assets\/latest\/(\d+)\/hotspot$/;

/** A shell script that calls itself Java `major`, and has the machine's own JVM do the work. */
export const javaScript = (major) => `
if [ "$1" = -version ]; then echo 'openjdk version "${major === 8 ? '1.8' : major}.0.1"' >&2; exit; fi
exec /usr/bin/java -XX:TieredStopAtLevel=1 -XX:+UseSerialGC -Dstand-in.java=${major} "$@"`;

/** A runtime whose `bin/java` works only if execute bits and inner links survive the unpacking. */
function runtimeArchive(major) {
  const scratch = new Folder(fs.mkdtempSync(path.join(os.tmpdir(), 'orvel-jre-')));
  const top = `jdk-${major}.0.1+12-jre`;
  scratch.write(`${top}/lib/launcher`, `#!/bin/sh${javaScript(major)}\n`, { mode: 0o755 });
  fs.mkdirSync(scratch.path(`${top}/bin`));
  fs.symlinkSync('../lib/launcher', scratch.path(`${top}/bin/java`));
  const archive = execFileSync('tar', ['-cz', '-C', scratch.path(), top]);
  fs.rmSync(scratch.path(), { recursive: true });
  return archive;
}

/**
 * Offers a Temurin runtime of every major version. Gives `release(major)`: { link, checksum,
 * archive }, which a test may change before the launcher asks.
 */
export function fakeAdoptium(services) {
  const releases = new Map();
  function release(major) {
    if (!releases.has(major)) {
      const archive = runtimeArchive(major);
      const link = `https://github.com/adoptium/temurin${major}-binaries/releases/download/jre.tar.gz`;
      releases.set(major, { link, checksum: digest('sha256', archive), archive });
      services.get(link, () => releases.get(major).archive);
    }
    return releases.get(major);
  }
  services.get(ADOPTIUM_ASSETS, ({ match, query }) => {
    if (query.os !== 'linux' || query.architecture !== 'x64' || query.image_type !== 'jre')
      return [];
    const { link, checksum } = release(Number(match[1]));
    return [{ binary: { package: { link, checksum } } }];
  });
  return { release };
}
