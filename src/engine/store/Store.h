#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/store/FileLock.h"
#include "engine/store/SqliteConnection.h"
#include "engine/store/SqliteStatement.h"
#include "engine/store/StoreEntry.h"
#include "engine/store/StoreError.h"
#include "engine/store/StoreLockedError.h"
#include "engine/store/StoreLog.h"

namespace eng {

// The game's settings: typed values under case-sensitive keys, in one SQLite file.
// A write outside a transaction is committed before it returns, so a killed process loses nothing it
// wrote; the writes of a transaction are committed together, so a killed process keeps all or none.
// Reads are served from memory; the store holds the file exclusively, so memory and disk agree.
// Use from one thread.
class Store {
 public:
  using LogLine = StoreLog;

  // Opens (creating if needed) the store at `path`; its folder must exist.
  // An unusable file (not a database, failing its integrity check, or of another shape) is moved
  // aside with its -wal and -shm files as "<name>.corrupt-YYYYMMDD-HHMMSS", one line is logged,
  // and a fresh store is used.
  // Throws StoreLockedError when another running copy holds the store, and StoreError naming the
  // path for anything else (missing or unwritable folder, read-only file...).
  static std::unique_ptr<Store> open(const std::filesystem::path& path, LogLine log);

  // $XDG_DATA_HOME/<appFolder>, else $HOME/.local/share/<appFolder>. Throws StoreError when neither
  // variable names a home, or when `appFolder` is not one plain folder name.
  static std::filesystem::path defaultDataDir(const std::string& appFolder);
  // Creates the folder (and its parents) and checks that files can be created in it.
  // Throws StoreError naming the folder otherwise.
  static void ensureWritableDir(const std::filesystem::path& dir);

  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store();

  bool has(const std::string& key) const;
  // A key stored with another type reads as the default; the stored value is left alone.
  int32_t getInt(const std::string& key, int32_t def = 0) const;
  float getFloat(const std::string& key, float def = 0.f) const;
  std::string getString(const std::string& key, const std::string& def = "") const;

  // A write replaces both value and type. Throws StoreError when it cannot be committed; the
  // previous value then stays in place.
  void setInt(const std::string& key, int32_t value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);
  void remove(const std::string& key);
  void removeAll();

  // Writes between begin() and the matching commit() form one transaction: reads see them at once,
  // and the file gets all of them or none. Transactions nest; an inner one joins the outer one, and
  // only the outermost commit writes to disk.
  void begin();
  // Throws StoreError when the outermost commit fails, or when a write or an inner rollback already
  // spoiled the transaction; every write of it is then undone, in memory too.
  void commit();
  // Ends the innermost transaction without committing it. The outermost one undoes every write of the
  // transaction, in memory too; an inner one leaves that to the outer commit, which then throws.
  void rollback();
  bool inTransaction() const { return depth_ > 0; }

  // Called with "begin", "write", "remove", "clear" or "commit" before each such statement; lets a
  // test stop the process at every point between statements.
  void setBeforeStatement(std::function<void(std::string_view)> hook) { beforeStatement_ = std::move(hook); }

  // Moves the log into the main file and syncs both to disk; call when the app pauses or quits.
  void sync();

  std::map<std::string, StoreEntry> all() const;

 private:
  Store(FileLock lock, SqliteConnection db, std::unordered_map<std::string, StoreEntry> entries);

  const StoreEntry* find(const std::string& key, StoreType type) const;
  void write(const std::string& key, StoreEntry entry);
  void statement(std::string_view what);
  // Remembers a key's value from before the transaction, the first time the transaction touches it.
  void journal(const std::string& key);
  void undoJournal();
  // A failed statement inside a transaction spoils all of it.
  [[noreturn]] void fail(const std::string& message);

  FileLock lock_;  // declared first so that it is released last, after the database is closed
  SqliteConnection db_;
  SqliteStatement upsert_;
  SqliteStatement delete_;
  SqliteStatement deleteAll_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  std::unordered_map<std::string, StoreEntry> entries_;
  int depth_ = 0;
  bool spoiled_ = false;
  std::unordered_map<std::string, std::optional<StoreEntry>> journal_;
  std::function<void(std::string_view)> beforeStatement_;
};

}  // namespace eng
