import { once } from 'node:events';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after } from 'node:test';

import { chromium } from 'playwright-core';

import { projectDir } from './backend.js';

const CONTENT_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
};

function serveFile(request, response) {
  const file = path.join(projectDir, 'ui', new URL(request.url, 'http://page').pathname);
  fs.readFile(file, (error, bytes) => {
    if (error) response.writeHead(404).end();
    else response.writeHead(200, { 'content-type': CONTENT_TYPES[path.extname(file)] }).end(bytes);
  });
}

function findOnPath(name) {
  const candidates = process.env.PATH.split(path.delimiter).map((dir) => path.join(dir, name));
  const found = candidates.find((file) => fs.existsSync(file));
  if (!found) throw new Error(`${name} is not on PATH`);
  return found;
}

async function launch() {
  const browser = await chromium.launch({ executablePath: findOnPath('chromium') });
  const server = http.createServer(serveFile);
  await once(server.listen(0, '127.0.0.1').unref(), 'listening');
  return { browser, origin: `http://127.0.0.1:${server.address().port}` };
}

let launched;

/** The one Chromium of this test file, and the origin on which it finds ui/. */
export const sharedBrowser = () => (launched ??= launch());

// Any hook would make a benchmark print a test summary, so those close the browser themselves.
if (process.argv[1].endsWith('.test.js')) after(async () => (await launched)?.browser.close());
