/*
 * Stores commands by name for the dispatcher to look up. Merging tables goes through `add`, so a
 * name found in both fails like one defined twice.
 */
#include "bridge/command_table.h"

namespace orvel {

void CommandTable::add(std::string_view name, Command command) {
  if (!commands_.emplace(name, std::move(command)).second)
    fail("the command {} is defined twice", name);
}

void CommandTable::add_all(const CommandTable& other) {
  for (const auto& [name, command] : other.commands_) add(name, command);
}

const Command* CommandTable::find(std::string_view name) const {
  const auto found = commands_.find(name);
  return found == commands_.end() ? nullptr : &found->second;
}

}  // namespace orvel
