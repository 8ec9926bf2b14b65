/*
 * Keeps settings in a map that mirrors a SQLite table. Opening checks the location, takes the
 * lock, reads the file or replaces a corrupt one, and then prepares the statements. A change goes
 * to SQLite first and to entries_ only if that succeeded, while journal_ records what a
 * transaction must restore. depth_ counts nested transactions, and spoiled_ makes the outermost
 * commit undo everything.
 */
#include "engine/store/Store.h"

#include <bit>
#include <cmath>
#include <sqlite3.h>
#include <utility>

#include "engine/store/CorruptStoreFile.h"
#include "engine/store/SqliteError.h"
#include "engine/store/StoreFile.h"

namespace eng {

namespace {

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// The lock has its own file, "x.db.lock" for "x.db", so it stays in place when the store file
// itself is moved aside.
std::filesystem::path lockFileOf(const std::filesystem::path& path) { return path.string() + ".lock"; }

StoreError openError(const std::filesystem::path& path, const std::string& reason) {
  return StoreError("cannot open settings store " + quoted(path) + ": " + reason);
}

StoreLockedError lockedError(const std::filesystem::path& path) {
  return StoreLockedError("settings store " + quoted(path) + " is in use by another running copy of the game");
}

void checkLocation(const std::filesystem::path& path) {
  // A bare file name has no parent path, so the current folder is checked instead.
  std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) throw openError(path, "folder " + quoted(folder) + " does not exist");
  if (std::filesystem::is_directory(path, ec)) throw openError(path, "it is a folder, not a file");
}

FileLock lockStore(const std::filesystem::path& path) {
  std::optional<FileLock> lock;
  try {
    lock = FileLock::tryAcquire(lockFileOf(path));
  } catch (const StoreError& e) {
    throw openError(path, e.what());
  }
  if (!lock) throw lockedError(path);
  // FileLock cannot be copied, and *lock is an lvalue, so it has to be moved out explicitly.
  return std::move(*lock);
}

bool isUnusableFile(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

bool isHeldBySomeoneElse(int code) { return code == SQLITE_BUSY || code == SQLITE_LOCKED; }

[[noreturn]] void throwOpenFailure(const std::filesystem::path& path, const SqliteError& e) {
  // Covers a process that has the database locked without holding the side lock file.
  if (isHeldBySomeoneElse(e.code())) throw lockedError(path);
  throw openError(path, e.reason());
}

std::filesystem::path moveAside(const std::filesystem::path& path, const std::string& problem) {
  try {
    return moveCorruptStoreAside(path);
  } catch (const StoreError& e) {
    throw openError(path, "it is corrupt (" + problem + ") and " + e.what());
  }
}

// Tries to read at most twice. Only a corrupt or non-database file is moved aside; a busy file or
// an I/O error leaves it where it is. If the second read fails with a SqliteError, that error is
// reported whatever its code, so one open never moves more than one store.
StoreFileContents readOrRecover(const std::filesystem::path& path, const StoreLog& log) {
  std::string problem;
  try {
    return readStoreFile(path, log);
  } catch (const SqliteError& e) {
    if (!isUnusableFile(e.code())) throwOpenFailure(path, e);
    // Copied because the exception is gone once the catch block ends, and the reason is still
    // needed for the log line and for a failed move.
    problem = e.reason();
  }
  std::filesystem::path backup = moveAside(path, problem);
  if (log) {
    log("Store: settings file " + quoted(path) + " is corrupt (" + problem + "); moved it to " + quoted(backup) +
        " and started a fresh store");
  }
  try {
    return readStoreFile(path, log);
  } catch (const SqliteError& e) {
    throwOpenFailure(path, e);
  }
}

bool sameStored(const StoreEntry& a, const StoreEntry& b) {
  // Int 1 and float 1 count as different, so a change of type alone is still written.
  if (a.type != b.type) return false;
  // Bitwise for floats: -0 must replace 0, and a NaN equals itself.
  if (a.type == StoreType::Float) {
    return std::bit_cast<uint32_t>(std::get<float>(a.value)) == std::bit_cast<uint32_t>(std::get<float>(b.value));
  }
  return a.value == b.value;
}

// The type must match the alternative held by the variant, or std::get throws. Text is bound
// without a copy, so the entry has to stay unchanged until the statement has run.
void bindValue(SqliteStatement& statement, int index, const StoreEntry& entry) {
  switch (entry.type) {
    case StoreType::Int: statement.bindInt(index, std::get<int32_t>(entry.value)); break;
    case StoreType::Float: {
      // A float widens to a double exactly, so it reads back bit for bit; SQLite turns NaN into NULL.
      float value = std::get<float>(entry.value);
      if (std::isnan(value)) {
        statement.bindNull(index);
      } else {
        statement.bindDouble(index, value);
      }
      break;
    }
    case StoreType::String: statement.bindText(index, std::get<std::string>(entry.value)); break;
  }
}

}  // namespace

std::unique_ptr<Store> Store::open(const std::filesystem::path& path, LogLine log) {
  checkLocation(path);
  // Locked before SQLite touches the file: a store in use is never taken for a corrupt one.
  FileLock lock = lockStore(path);
  StoreFileContents contents = readOrRecover(path, log);
  // The constructor is private, so make_unique cannot reach it. If a step above throws, the local
  // lock is released on the way out.
  return std::unique_ptr<Store>(new Store(std::move(lock), std::move(contents.db), std::move(contents.entries)));
}

// Members are built in the order the class declares them, so db_ is ready before the statements
// are prepared on it, and they are finalized before it closes. Preparing the upsert needs the
// prefs table to exist with a unique key column.
Store::Store(FileLock lock, SqliteConnection db, std::unordered_map<std::string, StoreEntry> entries)
    : lock_(std::move(lock)),
      db_(std::move(db)),
      upsert_(db_.prepare("INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                          "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value")),
      delete_(db_.prepare("DELETE FROM prefs WHERE key = ?1")),
      deleteAll_(db_.prepare("DELETE FROM prefs")),
      begin_(db_.prepare("BEGIN")),
      commit_(db_.prepare("COMMIT")),
      rollback_(db_.prepare("ROLLBACK")),
      entries_(std::move(entries)) {}

// A transaction still open here was never committed: it leaves nothing behind.
Store::~Store() {
  if (depth_ > 0) rollback();
}

bool Store::has(const std::string& key) const { return entries_.contains(key); }

// Returns null both for a missing key and for one stored with another type, which is how the
// getters fall back to their default.
const StoreEntry* Store::find(const std::string& key, StoreType type) const {
  auto it = entries_.find(key);
  if (it == entries_.end() || it->second.type != type) return nullptr;
  return &it->second;
}

int32_t Store::getInt(const std::string& key, int32_t def) const {
  const StoreEntry* entry = find(key, StoreType::Int);
  return entry ? std::get<int32_t>(entry->value) : def;
}

float Store::getFloat(const std::string& key, float def) const {
  const StoreEntry* entry = find(key, StoreType::Float);
  return entry ? std::get<float>(entry->value) : def;
}

std::string Store::getString(const std::string& key, const std::string& def) const {
  const StoreEntry* entry = find(key, StoreType::String);
  return entry ? std::get<std::string>(entry->value) : def;
}

void Store::setInt(const std::string& key, int32_t value) { write(key, StoreEntry{StoreType::Int, value}); }

void Store::setFloat(const std::string& key, float value) { write(key, StoreEntry{StoreType::Float, value}); }

void Store::setString(const std::string& key, const std::string& value) {
  write(key, StoreEntry{StoreType::String, value});
}

void Store::statement(std::string_view what) {
  if (beforeStatement_) beforeStatement_(what);
}

// Must run before entries_ changes. If a transaction sets a key from 5 to 7 and then to 9, the
// first call records 5 and the second returns early, so undoing restores 5. An empty optional
// means the key did not exist.
void Store::journal(const std::string& key) {
  if (depth_ == 0 || journal_.contains(key)) return;
  auto it = entries_.find(key);
  journal_.emplace(key, it == entries_.end() ? std::nullopt : std::optional<StoreEntry>(it->second));
}

void Store::undoJournal() {
  for (auto& [key, before] : journal_) {
    if (before) {
      entries_.insert_or_assign(key, std::move(*before));
    } else {
      entries_.erase(key);
    }
  }
  journal_.clear();
}

// At depth 0 the failed statement stood alone, so there is no transaction to spoil.
void Store::fail(const std::string& message) {
  if (depth_ > 0) spoiled_ = true;
  throw StoreError(message);
}

void Store::write(const std::string& key, StoreEntry entry) {
  auto it = entries_.find(key);
  // Rewriting the value already on disk would change nothing.
  if (it != entries_.end() && sameStored(it->second, entry)) return;
  statement("write");
  try {
    upsert_.bindText(1, key);
    upsert_.bindInt(2, static_cast<int>(entry.type));
    bindValue(upsert_, 3, entry);
    upsert_.run();
  } catch (const SqliteError& e) {
    fail("cannot write key '" + key + "' to settings store " + quoted(db_.path()) + ": " + e.reason());
  }
  // Outside a transaction memory follows disk only once the commit succeeded; inside one the journal
  // can take it back.
  journal(key);
  // The entry is moved only now, because the upsert was bound to its text until it finished
  // running.
  entries_.insert_or_assign(key, std::move(entry));
}

void Store::remove(const std::string& key) {
  if (!entries_.contains(key)) return;
  statement("remove");
  try {
    delete_.bindText(1, key);
    delete_.run();
  } catch (const SqliteError& e) {
    fail("cannot remove key '" + key + "' from settings store " + quoted(db_.path()) + ": " + e.reason());
  }
  journal(key);
  entries_.erase(key);
}

void Store::removeAll() {
  statement("clear");
  try {
    deleteAll_.run();
  } catch (const SqliteError& e) {
    fail("cannot clear settings store " + quoted(db_.path()) + ": " + e.reason());
  }
  // Keys the transaction removed earlier are no longer in entries_, but the journal already holds
  // their old values. Outside a transaction these calls do nothing.
  for (const auto& [key, entry] : entries_) journal(key);
  entries_.clear();
}

void Store::begin() {
  if (depth_ == 0) {
    statement("begin");
    try {
      begin_.run();
    } catch (const SqliteError& e) {
      throw StoreError("cannot start a transaction in settings store " + quoted(db_.path()) + ": " + e.reason());
    }
    spoiled_ = false;
  }
  // Raised only after BEGIN succeeded, so a begin() that throws needs no matching rollback().
  ++depth_;
}

void Store::commit() {
  if (depth_ == 0) throw StoreError("commit without a transaction in settings store " + quoted(db_.path()));
  if (--depth_ > 0) return;
  if (spoiled_) {
    // rollback() does nothing at depth 0, so the level just taken off is put back: depth goes 1,
    // 0, 1, and rollback() ends it at 0.
    ++depth_;
    rollback();
    throw StoreError("settings store " + quoted(db_.path()) + ": a failed write undid the whole transaction");
  }
  statement("commit");
  try {
    commit_.run();
  } catch (const SqliteError& e) {
    // Restores the depth for rollback() as above, so memory returns to its state before the
    // transaction.
    ++depth_;
    rollback();
    throw StoreError("cannot commit to settings store " + quoted(db_.path()) + ": " + e.reason());
  }
  journal_.clear();
}

void Store::rollback() {
  // Makes a rollback() after a failed outermost commit harmless, since that commit has already
  // undone the transaction.
  if (depth_ == 0) return;
  if (depth_ > 1) {
    // An inner rollback undoes nothing yet: depth goes from 2 to 1, and reads still see the inner
    // writes until the outermost level ends.
    --depth_;
    spoiled_ = true;  // the outer commit will undo everything
    return;
  }
  // SQLite may already have rolled back on its own (a full disk can do that); then there is nothing
  // left to undo on disk.
  try {
    rollback_.run();
  } catch (const SqliteError&) {}
  // Runs even when ROLLBACK failed, so the map drops the transaction's writes in either case.
  undoJournal();
  depth_ = 0;
  spoiled_ = false;
}

void Store::sync() {
  try {
    db_.checkpoint();
  } catch (const SqliteError& e) {
    throw StoreError("cannot sync settings store " + quoted(db_.path()) + ": " + e.reason());
  }
}

// Builds a separate copy sorted by key, which includes writes of a transaction still open.
std::map<std::string, StoreEntry> Store::all() const { return {entries_.begin(), entries_.end()}; }

}  // namespace eng
