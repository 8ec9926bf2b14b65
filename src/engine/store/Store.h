#pragma once

#include "engine/store/FileLock.h"
#include "engine/store/SqliteConnection.h"
#include "engine/store/SqliteStatement.h"
#include "engine/store/StoreEntry.h"
#include "engine/store/StoreError.h"
#include "engine/store/StoreLockedError.h"
#include "engine/store/StoreLog.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace eng {

// The game's settings: typed values under case-sensitive keys, in one SQLite file.
// Every write is committed before it returns, so a killed process loses nothing it wrote.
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

  // $XDG_DATA_HOME/sharkgame, else $HOME/.local/share/sharkgame.
  static std::filesystem::path defaultDataDir();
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

  // Moves the log into the main file and syncs both to disk; call when the app pauses or quits.
  void sync();

  std::map<std::string, StoreEntry> all() const;

 private:
  Store(FileLock lock, SqliteConnection db, std::unordered_map<std::string, StoreEntry> entries);

  const StoreEntry* find(const std::string& key, StoreType type) const;
  void write(const std::string& key, StoreEntry entry);

  FileLock lock_;  // declared first so that it is released last, after the database is closed
  SqliteConnection db_;
  SqliteStatement upsert_;
  SqliteStatement delete_;
  SqliteStatement deleteAll_;
  std::unordered_map<std::string, StoreEntry> entries_;
};

}  // namespace eng
