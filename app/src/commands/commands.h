#pragma once

#include "bridge/command_table.h"

namespace orvel {

/// Every command of the launcher.
CommandTable all_commands();

// One table for each file of this folder.
CommandTable account_commands();
CommandTable bedrock_commands();
CommandTable content_commands();
CommandTable import_commands();
CommandTable instance_commands();
CommandTable instance_file_commands();
CommandTable modpack_commands();
CommandTable play_commands();
CommandTable skin_commands();
CommandTable server_commands();
CommandTable system_commands();
CommandTable ui_settings_commands();

}  // namespace orvel
