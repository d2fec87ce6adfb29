/*
 * Joins the tables of the separate command files into the one table of the launcher. A new command
 * file must have its table added here, or its commands are absent from the result.
 */
#include "commands/commands.h"

namespace orvel {

CommandTable all_commands() {
  CommandTable commands;
  commands.add_all(account_commands());
  commands.add_all(bedrock_commands());
  commands.add_all(content_commands());
  commands.add_all(import_commands());
  commands.add_all(instance_commands());
  commands.add_all(instance_file_commands());
  commands.add_all(modpack_commands());
  commands.add_all(play_commands());
  commands.add_all(skin_commands());
  commands.add_all(server_commands());
  commands.add_all(system_commands());
  commands.add_all(ui_settings_commands());
  return commands;
}

}  // namespace orvel
