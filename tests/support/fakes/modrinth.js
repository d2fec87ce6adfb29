import { digest, reply, sha1 } from '../services.js';
import { zip } from '../zip.js';

export const MODRINTH_API = 'https://api.modrinth.com/v2';
export const MODRINTH_CDN = 'https://cdn.modrinth.com';

const PROJECT_TYPES = {
  mod: { ending: 'jar', loaders: ['fabric'] },
  plugin: { ending: 'jar', loaders: ['paper'] },
  resourcepack: { ending: 'zip', loaders: ['minecraft'] },
  shader: { ending: 'zip', loaders: ['iris'] },
  datapack: { ending: 'zip', loaders: ['datapack'] },
  modpack: { ending: 'mrpack', loaders: ['fabric'] },
};

const parseList = (text) => text && JSON.parse(text);
const overlaps = (offered, wanted) => !wanted || wanted.some((one) => offered.includes(one));
const orNotFound = (answer) => answer ?? reply(404);

/** A dependency on a project, for `addVersion`. */
export const dependsOn = (project_id, dependency_type = 'required') => ({
  version_id: null,
  project_id,
  dependency_type,
});

/** The entry of a pack's index that puts a version's first file into `folder`. */
export function packFile(version, folder = 'mods') {
  const [{ url, filename, hashes, size }] = version.files;
  return { path: `${folder}/${filename}`, hashes, downloads: [url], fileSize: size };
}

/** A modpack archive. `overrides` is { path: content }; `entries` are added as `zip` takes them. */
export function mrpack({ overrides = {}, entries = [], ...fields } = {}) {
  const index = {
    formatVersion: 1,
    game: 'minecraft',
    versionId: '1.0.0',
    name: 'Pack',
    files: [],
    dependencies: { minecraft: '1.21.1', 'fabric-loader': '0.16.10' },
    ...fields,
  };
  return zip([
    { name: 'modrinth.index.json', content: JSON.stringify(index) },
    ...Object.entries(overrides).map(([path, content]) => ({ name: `overrides/${path}`, content })),
    ...entries,
  ]);
}

/**
 * Modrinth's API and file host, over a catalogue that the test fills. The projects and versions
 * that it gives are the very records that it serves, so a test may change them afterwards.
 */
export class Modrinth {
  projects = [];
  /** The newest first. */
  versions = [];
  #services;

  constructor(services) {
    this.#services = services;
    const get = (path, answer) => services.get(new RegExp(`^${MODRINTH_API}${path}$`), answer);
    get('/search', ({ query }) => this.#search(query));
    get('/project/([^/]+)', ({ match }) => orNotFound(this.#project(match[1])));
    get('/projects', ({ query }) => parseList(query.ids).flatMap((id) => this.#project(id) ?? []));
    get('/project/([^/]+)/version', ({ match, query }) => {
      const project = this.#project(match[1]);
      const [loaders, gameVersions] = [query.loaders, query.game_versions].map(parseList);
      return orNotFound(project && this.#versionsOf(project.id, loaders, gameVersions));
    });
    get('/version/([^/]+)', ({ match }) =>
      orNotFound(this.versions.find(({ id }) => id === match[1])),
    );
    services.post(`${MODRINTH_API}/version_files`, (request) =>
      this.#byHashes(request.json(), (owner) => owner),
    );
    services.post(`${MODRINTH_API}/version_files/update`, (request) => {
      const body = request.json();
      const newest = (owner) =>
        this.#versionsOf(owner.project_id, body.loaders, body.game_versions)[0];
      return this.#byHashes(body, newest);
    });
  }

  /** Adds a project without versions. `fields` are those of the API, such as `project_type`. */
  addProject(id, fields = {}) {
    const project = {
      id,
      slug: id.toLowerCase(),
      project_type: 'mod',
      title: id[0].toUpperCase() + id.slice(1),
      description: `All about ${id}.`,
      author: 'someone',
      icon_url: null,
      categories: [],
      client_side: 'optional',
      server_side: 'optional',
      downloads: 0,
      followers: 0,
      ...fields,
    };
    this.projects.push(project);
    return project;
  }

  /**
   * Publishes a project's newest version, adding the project as a mod if it is missing. `fields`
   * are those of the API, such as `loaders` and `dependencies`. It has one file, unless `files`
   * lists several: each { filename, content, primary }.
   */
  addVersion(projectId, number = '1.0', { filename, content, files, ...fields } = {}) {
    const project = this.#project(projectId) ?? this.addProject(projectId);
    const { ending, loaders } = PROJECT_TYPES[project.project_type];
    const id = fields.id ?? `${project.id}-${number}`.replaceAll(/[^\w-]/g, '_');
    filename ??= `${project.slug}-${number}.${ending}`;
    const version = {
      id,
      project_id: project.id,
      name: `${project.title} ${number}`,
      version_number: number,
      version_type: 'release',
      date_published: new Date(Date.UTC(2025, 0, 1 + this.versions.length, 12)).toISOString(),
      game_versions: ['1.21.1'],
      loaders,
      dependencies: [],
      files: (files ?? [{ filename, content, primary: true }]).map((file) =>
        this.#host(`${MODRINTH_CDN}/data/${project.id}/versions/${id}`, file),
      ),
      ...fields,
    };
    this.versions.unshift(version);
    return version;
  }

  /** Publishes a modpack's newest version. `pack` is for `mrpack`, `fields` for `addVersion`. */
  addPackVersion(projectId, number, pack = {}, fields = {}) {
    const project =
      this.#project(projectId) ?? this.addProject(projectId, { project_type: 'modpack' });
    const content = mrpack({ name: project.title, versionId: number, ...pack });
    return this.addVersion(projectId, number, { content, ...fields });
  }

  /** A file's content is its own address, unless the test gives one. */
  #host(folder, { filename, content, primary = false }) {
    const url = `${folder}/${encodeURIComponent(filename)}`;
    const bytes = Buffer.from(content ?? url);
    this.#services.get(url, bytes);
    const hashes = { sha1: sha1(bytes), sha512: digest('sha512', bytes) };
    return { url, filename, primary, hashes, size: bytes.length };
  }

  #project(name) {
    return this.projects.find(({ id, slug }) => id === name || slug === name);
  }

  #versionsOf(projectId, loaders, gameVersions) {
    return this.versions.filter(
      (version) =>
        version.project_id === projectId &&
        overlaps(version.loaders, loaders) &&
        overlaps(version.game_versions, gameVersions),
    );
  }

  #byHashes({ hashes, algorithm }, choose) {
    const answerFor = (hash) => {
      const owner = this.versions.find(({ files }) =>
        files.some((file) => file.hashes[algorithm] === hash),
      );
      return [hash, owner && choose(owner)];
    };
    return Object.fromEntries(hashes.map(answerFor));
  }

  #hit({ id, followers, ...project }) {
    const versions = this.#versionsOf(id);
    const gathered = (key) => [...new Set(versions.flatMap((version) => version[key]))];
    return {
      ...project,
      project_id: id,
      follows: followers,
      categories: [...project.categories, ...gathered('loaders')],
      versions: gathered('game_versions'),
      date_created: versions.at(-1)?.date_published ?? '',
      date_modified: versions[0]?.date_published ?? '',
    };
  }

  /** The most relevant project is the one that was added first. */
  #search({ query = '', facets = '[]', index = 'relevance', limit = 10, offset = 0 }) {
    const hasFacet = (hit, facet) => {
      const [key, value] = facet.split(':');
      // A mod that also comes as a data pack is found as one.
      if (key === 'project_type' && hit.categories.includes(value)) return true;
      return [hit[key]].flat().includes(value);
    };
    const hits = this.projects
      .map((project) => this.#hit(project))
      .filter((hit) =>
        `${hit.title} ${hit.description}`.toLowerCase().includes(query.toLowerCase()),
      )
      .filter((hit) =>
        JSON.parse(facets).every((group) => group.some((facet) => hasFacet(hit, facet))),
      );
    const key = { newest: 'date_created', updated: 'date_modified' }[index] ?? index;
    hits.sort((a, b) => (a[key] < b[key]) - (a[key] > b[key]));
    [offset, limit] = [Number(offset), Number(limit)];
    return { hits: hits.slice(offset, offset + limit), offset, limit, total_hits: hits.length };
  }
}
