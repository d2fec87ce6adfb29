/** Puts an instance on a machine's disk. Gives its whole `record`, its `folder` and its `game` folder. */
export function writeInstance(machine, id, fields = {}) {
  const record = {
    id,
    name: id,
    mc_version: '1.21.1',
    loader: 'vanilla',
    loader_version: null,
    min_mem_mb: 512,
    max_mem_mb: 2048,
    extra_jvm_args: [],
    played_secs: 0,
    last_played: null,
    modpack: null,
    ...fields,
  };
  const folder = machine.data.folder(`instances/${id}`);
  folder.write('instance.json', record);
  return { id, record, folder, game: folder.folder('game') };
}
