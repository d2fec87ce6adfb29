#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file.h"

struct sqlite3;
struct sqlite3_stmt;

// Reading another program's SQLite database. Failures carry SQLite's own texts.
namespace orvel {

/// A copy of a database and its write-ahead log, in a temporary folder that only the user can
/// enter and that goes with this object. Even to read the original, SQLite would lock it and
/// change the files beside it.
class DatabaseCopy {
 public:
  DatabaseCopy(const fs::path& original, const std::string& name);
  DatabaseCopy(const DatabaseCopy&) = delete;
  DatabaseCopy& operator=(const DatabaseCopy&) = delete;
  ~DatabaseCopy();

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

class Database {
 public:
  explicit Database(const fs::path& file);

 private:
  friend class Query;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

/// The rows of one statement. The database must outlive it.
class Query {
 public:
  Query(const Database& database, const char* statement);

  const std::vector<std::string>& columns() const { return columns_; }
  /// Moves to the next row; false after the last.
  bool next();
  /// Nothing when there is no such column, or its value in this row is not UTF-8 text.
  std::optional<std::string> text(const std::string& column) const;

 private:
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
  std::vector<std::string> columns_;
};

}  // namespace orvel
