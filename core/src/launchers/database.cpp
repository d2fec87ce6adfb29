/*
 * Reads a foreign SQLite file through a private copy, one row at a time. `DatabaseCopy` provides
 * the file, `Database` opens it, and `Query` prepares a statement and steps through its rows. They
 * must be destroyed in the reverse order: `sqlite3_close` refuses to close a connection that still
 * has an unfinalized statement.
 */
#include "launchers/database.h"

#include <sqlite3.h>

#include <algorithm>

#include "base/scope_exit.h"
#include "base/stop.h"
#include "base/text.h"
#include "io/files.h"

namespace orvel {

DatabaseCopy::DatabaseCopy(const fs::path& original, const std::string& name)
    : path_(unique_temporary_path(fs::absolute(fs::temp_directory_path())) / name) {
  const fs::path folder = path_.parent_path();
  fs::create_directory(folder);
  // A constructor that throws runs no destructor, so this guard removes the folder until both
  // copies are done.
  ScopeExit undo([&] { remove_tree_quietly(folder); });
  // The database may hold the other program's sign-in tokens.
  fs::permissions(folder, fs::perms::owner_all);
  copy_regular_file(original, path_);
  // SQLite looks for the log under the database's name plus "-wal", and the newest commits may be
  // in it alone. It need not exist, so its copy is only attempted.
  attempt([&] { copy_regular_file(original.string() + "-wal", path_.string() + "-wal"); });
  undo.dismiss();
}

DatabaseCopy::~DatabaseCopy() { remove_tree_quietly(path_.parent_path()); }

Database::Database(const fs::path& file) : connection_(nullptr, sqlite3_close) {
  constexpr int FLAGS =
      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &connection, FLAGS, nullptr);
  // SQLite usually hands out a connection even when opening fails. Taking ownership before the
  // check closes it on that path too.
  connection_.reset(connection);
  if (result != SQLITE_OK) throw Error(sqlite3_errmsg(connection));
}

Query::Query(const Database& database, const char* statement)
    : statement_(nullptr, sqlite3_finalize) {
  sqlite3* connection = database.connection_.get();
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(connection, statement, -1, &prepared, nullptr) != SQLITE_OK) {
    throw Error(sqlite3_errmsg(connection));
  }
  statement_.reset(prepared);
  for (int i = 0; i < sqlite3_column_count(prepared); ++i)
    columns_.emplace_back(sqlite3_column_name(prepared, i));
}

bool Query::next() {
  // Checked before every step, so a long read can end between rows.
  throw_if_stopped();
  const int result = sqlite3_step(statement_.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE)
    throw Error(sqlite3_errmsg(sqlite3_db_handle(statement_.get())));
  return result == SQLITE_ROW;
}

std::optional<std::string> Query::text(const std::string& column) const {
  const auto found = std::ranges::find(columns_, column);
  const auto index = static_cast<int>(found - columns_.begin());
  sqlite3_stmt* row = statement_.get();
  // For an unknown column the index is one past the end, so `found` is tested first. The type is
  // tested before `sqlite3_column_text`, which would convert a number to text.
  if (found == columns_.end() || sqlite3_column_type(row, index) != SQLITE_TEXT)
    return std::nullopt;
  const unsigned char* bytes = sqlite3_column_text(row, index);
  // The byte count is asked for after the text and keeps any embedded zero bytes.
  std::string value(bytes, bytes + sqlite3_column_bytes(row, index));
  if (!is_utf8(value)) return std::nullopt;
  return value;
}

}  // namespace orvel
