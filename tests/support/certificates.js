import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import tls from 'node:tls';

// One throwaway authority for each test process.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'orvel-ca-'));
process.on('exit', () => fs.rmSync(folder, { recursive: true }));

function issue(name, ...options) {
  const [key, cert] = ['key', 'pem'].map((ending) => path.join(folder, `${name}.${ending}`));
  const request = 'req -x509 -nodes -days 2 -newkey ec -pkeyopt ec_paramgen_curve:P-256'.split(' ');
  execFileSync(
    'openssl',
    [...request, '-subj', `/CN=${name}`, '-keyout', key, '-out', cert, ...options],
    { stdio: 'pipe' },
  );
  return { key, cert };
}

const authority = issue('authority');
const contexts = new Map();

export const authorityFile = authority.cert;

/** The TLS identity of a fake host. */
export function secureContextFor(host) {
  if (!contexts.has(host)) {
    const { key, cert } = issue(
      host,
      '-CA',
      authority.cert,
      '-CAkey',
      authority.key,
      '-addext',
      `subjectAltName=DNS:${host}`,
      '-addext',
      'basicConstraints=CA:FALSE',
    );
    contexts.set(
      host,
      tls.createSecureContext({ key: fs.readFileSync(key), cert: fs.readFileSync(cert) }),
    );
  }
  return contexts.get(host);
}
