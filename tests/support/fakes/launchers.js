import { execFileSync } from 'node:child_process';
import fs from 'node:fs';

// Other launchers' data, laid out as they do it. Each function that adds an instance takes the
// launcher's folder and { name, version, loader, loaderVersion, files }, and gives the game folder.

/** Where each launcher keeps its data when no Windows variable is set. */
export const launcherFolders = (machine) => ({
  modrinth: machine.home.folder('.local/share/ModrinthApp'),
  prism: machine.home.folder('.local/share/PrismLauncher'),
  polymc: machine.home.folder('.local/share/PolyMC'),
  curseforge: machine.home.folder('curseforge/minecraft/Instances'),
  official: machine.home.folder('.minecraft'),
});

const COMPONENTS = {
  fabric: 'net.fabricmc.fabric-loader',
  quilt: 'org.quiltmc.quilt-loader',
  forge: 'net.minecraftforge',
  neoforge: 'net.neoforged',
};

function gameFolder(folder, files = {}) {
  fs.mkdirSync(folder.path(), { recursive: true });
  folder.writeAll(files);
  return folder;
}

/** Prism Launcher, PolyMC and MultiMC. */
export function addMultiMcInstance(root, { name, version, loader, loaderVersion, files }) {
  const folder = root.folder(`instances/${name}`);
  const components = [
    { uid: 'org.lwjgl3', version: '3.3.3' },
    { uid: 'net.minecraft', version },
  ];
  if (loader) components.push({ uid: COMPONENTS[loader], version: loaderVersion });
  folder.write('mmc-pack.json', { components, formatVersion: 1 });
  folder.write('instance.cfg', `[General]\nInstanceType=OneSix\nname=${name}\n`);
  return gameFolder(folder.folder('minecraft'), files);
}

export function addCurseForgeInstance(root, { name, version, loader, loaderVersion, files }) {
  const suffix = loader === 'fabric' || loader === 'quilt' ? `-${version}` : '';
  const baseModLoader = loader ? { name: `${loader}-${loaderVersion}${suffix}` } : null;
  root.write(`${name}/minecraftinstance.json`, { name, gameVersion: version, baseModLoader });
  return gameFolder(root.folder(name), files);
}

/** The profiles share `root` as their game folder. */
export function addOfficialProfile(root, { name, version, loader, loaderVersion, files }) {
  const lastVersionId = {
    vanilla: version,
    fabric: `fabric-loader-${loaderVersion}-${version}`,
    quilt: `quilt-loader-${loaderVersion}-${version}`,
    forge: `${version}-forge-${loaderVersion}`,
    neoforge: `neoforge-${loaderVersion}`,
  }[loader ?? 'vanilla'];
  if (loader)
    root.write(`versions/${lastVersionId}/${lastVersionId}.json`, { inheritsFrom: version });
  const file = 'launcher_profiles.json';
  const profiles = root.exists(file) ? root.json(file).profiles : {};
  root.write(file, { profiles: { ...profiles, [name]: { name, lastVersionId } } });
  return gameFolder(root, files);
}

export const MODRINTH_TABLE = `CREATE TABLE IF NOT EXISTS profiles
  (path TEXT, install_stage TEXT, name TEXT, game_version TEXT, mod_loader TEXT, mod_loader_version TEXT);`;

/** Changes `app.db` as the running app does: the changes stay in the write-ahead log. */
export function runModrinthSql(root, sql) {
  fs.mkdirSync(root.path(), { recursive: true });
  execFileSync('sqlite3', ['-bail', root.path('app.db')], {
    input: `.dbconfig no_ckpt_on_close on\nPRAGMA journal_mode = WAL;\n${sql}`,
  });
}

export function addModrinthProfile(
  root,
  { name, version, loader = 'vanilla', loaderVersion, files },
) {
  const row = [name, 'installed', name, version, loader, loaderVersion].map((value) =>
    value === undefined ? 'NULL' : `'${value.replaceAll("'", "''")}'`,
  );
  runModrinthSql(root, `${MODRINTH_TABLE} INSERT INTO profiles VALUES (${row.join()});`);
  return gameFolder(root.folder(`profiles/${name}`), files);
}
