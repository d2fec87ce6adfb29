/*
 * Builds the table of commands for the page's settings, themes, backgrounds and backups. The
 * operations take a const UiState, and Handler turns each into a function that the table can call,
 * with or without holding the file lock.
 */
#include "commands/commands.h"
#include "ui_settings/backgrounds.h"
#include "ui_settings/backup.h"
#include "ui_settings/settings_store.h"
#include "ui_settings/themes.h"

namespace orvel {
namespace {

/// The handlers for an operation on the page's folder.
template <auto operation>
struct Handler;

// Takes the operation's type apart, so that both wrappers get its exact result and arguments. A
// function whose first parameter is not a const UiState& finds no definition and does not compile.
template <class Result, class... Arguments, Result (*operation)(const UiState&, Arguments...)>
struct Handler<operation> {
  static Result unlocked(UiState& ui, Arguments... arguments) {
    return operation(ui, arguments...);
  }

  // The lock lasts until the operation returns or throws, so calls made this way on one UiState
  // run one after another.
  static Result locked(UiState& ui, Arguments... arguments) {
    const std::scoped_lock lock(ui.file_lock);
    return operation(ui, arguments...);
  }
};

}  // namespace

CommandTable ui_settings_commands() {
  CommandTable commands(error_text);
  // Loading is locked too, so it cannot run in the middle of a save made through this table.
  commands.add_sync("load_ui_settings", Handler<load_settings_file>::locked);
  commands.add_sync("save_ui_settings", Handler<save_settings_file>::locked, {"settings"});

  commands.add_sync("list_themes", Handler<list_themes>::unlocked);
  commands.add_sync("save_theme", Handler<write_theme>::locked, {"theme"});
  commands.add_sync("delete_theme", Handler<delete_theme_file>::locked, {"id"});
  commands.add_sync("import_theme", Handler<read_theme_file>::locked, {"path"});
  commands.add_sync("export_theme", export_theme, {"theme", "path"});

  commands.add_sync("import_background", Handler<import_background_file>::locked, {"path"});
  commands.add_sync("get_background", Handler<get_background>::unlocked, {"name"});
  commands.add_sync("prune_backgrounds", Handler<prune_background_files>::locked, {"keep"});

  commands.add_sync("export_backup", Handler<export_backup>::unlocked, {"settings", "path"});
  commands.add_sync("import_backup", Handler<import_backup_file>::locked, {"path"});
  return commands;
}

}  // namespace orvel
