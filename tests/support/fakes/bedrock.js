import { spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import net from 'node:net';
import { setTimeout as pause } from 'node:timers/promises';

/**
 * Every backend on the computer sees the stand-in game among the processes, so the tests that use
 * Bedrock take turns. The lock is a socket's name, which goes with the process that holds it.
 */
async function takeTurn(machine) {
  for (;;) {
    const lock = net.createServer().listen('\0orvel-bedrock-tests');
    try {
      await once(lock, 'listening');
      return machine.onEnd(() => lock.close());
    } catch (error) {
      if (error.code !== 'EADDRINUSE') throw error;
      await pause(20);
    }
  }
}

/** The files of a world, for `writeAll` on a profile's folder. */
export const bedrockWorld = (folder, name, user = 'Shared') => ({
  [`${user}/games/com.mojang/minecraftWorlds/${folder}/levelname.txt`]: name,
});

/** The files of a pack of the kind "resource" or "behavior". */
export const bedrockPack = (kind, folder, name, user = 'Shared') => ({
  [`${user}/games/com.mojang/${kind}_packs/${folder}/manifest.json`]: { header: { name } },
});

/** Bedrock Edition in a Wine prefix. Its own data holds one world. Call it before the backend starts. */
export async function installBedrock(machine) {
  await takeTurn(machine);
  const appData = machine.home.folder('prefix/AppData/Roaming');
  machine.env.APPDATA = appData.path();
  const data = appData.folder('Minecraft Bedrock');
  const users = data.folder('Users');
  users.writeAll(bedrockWorld('own', 'My World'));

  return {
    data,
    users,
    profiles: data.folder('orvel-profiles'),

    /** Where `Users` leads; null unless it is a link. */
    get link() {
      const status = fs.lstatSync(users.path(), { throwIfNoEntry: false });
      return status?.isSymbolicLink() ? fs.readlinkSync(users.path()) : null;
    },

    /** Starts a process that passes for the game. Resolves with the function that ends it. */
    async runGame(argv0 = 'C:\\XboxGames\\Minecraft\\Minecraft.Windows.exe') {
      const game = spawn('cat', { argv0 });
      const ended = once(game, 'exit');
      const close = () => (game.kill(), ended);
      machine.onEnd(close);
      // Its echo shows that it has taken on its name.
      game.stdin.write('\n');
      await once(game.stdout, 'data');
      return close;
    },
  };
}
