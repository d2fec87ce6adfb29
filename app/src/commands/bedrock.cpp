/*
 * Registers the Bedrock commands, each under the name of its handler, which comes from the bedrock
 * headers. The table is built with error_text, as in import_commands, while the other tables shown
 * use the default constructor. The keys must stay in the order of the handlers' parameters.
 */
#include "bedrock/details.h"
#include "bedrock/operations.h"
#include "bedrock/state.h"
#include "commands/commands.h"

namespace orvel {

CommandTable bedrock_commands() {
  CommandTable commands(error_text);
  commands.add_sync("bedrock_state", bedrock_state);
  commands.add_sync("bedrock_open_folder", bedrock_open_folder, {"id"});
  commands.add_async("bedrock_details", bedrock_details, {"id"});
  commands.add_async("bedrock_create", bedrock_create, {"name"});
  commands.add_async("bedrock_rename", bedrock_rename, {"id", "name"});
  commands.add_async("bedrock_duplicate", bedrock_duplicate, {"id"});
  commands.add_async("bedrock_delete", bedrock_delete, {"id"});
  commands.add_async("bedrock_play", bedrock_play, {"id"});
  commands.add_async("bedrock_import_file", bedrock_import_file, {"id", "path"});
  commands.add_async("bedrock_restore", bedrock_restore);
  return commands;
}

}  // namespace orvel
