/** What can be copied from one instance into another: `[label, description]` by the backend's key. */
export const COPY_CATEGORIES = new Map([
  ['options', ['Game settings', 'Controls, video and sound options']],
  ['servers', ['Server list', 'The servers of the Multiplayer screen']],
  ['resourcepacks', ['Resource packs', 'The packs in the resourcepacks folder']],
  ['shaders', ['Shader packs', 'With their settings']],
  ['config', ['Mod settings', 'The config folder']],
  ['mods', ['Mods', 'Works only with the same Minecraft version and loader']],
  ['saves', ['Worlds', 'Copies all worlds']],
]);
