#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/SqliteStatement.h"

struct sqlite3;

namespace eng {

// One open SQLite database file. Failures throw SqliteError with a message naming the file.
class SqliteConnection {
 public:
  // Opens read-write, creating the file if needed; a file we may only read is refused.
  static SqliteConnection open(const std::filesystem::path& path);

  void exec(const char* sql);
  SqliteStatement prepare(const char* sql);
  // First column of the first row of a query, "" when there is none.
  std::string queryText(const char* sql);
  // Whether closing folds the write-ahead log into the file; off while a file is still suspect.
  void setCheckpointOnClose(bool enabled);
  // Copies the write-ahead log into the database file, syncs both and empties the log.
  void checkpoint();

  const std::filesystem::path& path() const { return path_; }

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  SqliteConnection(sqlite3* db, std::filesystem::path path);
  [[noreturn]] void fail(int code) const;

  std::unique_ptr<sqlite3, Closer> db_;
  std::filesystem::path path_;
};

}  // namespace eng
