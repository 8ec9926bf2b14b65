/*
 * Owns a SQLite handle and turns failed result codes into SqliteError through fail(). open()
 * yields a usable, writable connection or throws, and prepare() makes statements that run on that
 * handle.
 */
#include "engine/store/SqliteConnection.h"

#include <sqlite3.h>

#include "engine/store/SqliteError.h"

namespace eng {

void SqliteConnection::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqliteConnection::SqliteConnection(sqlite3* db, std::filesystem::path path) : db_(db), path_(std::move(path)) {}

SqliteConnection SqliteConnection::open(const std::filesystem::path& path) {
  sqlite3* raw = nullptr;
  // The store object is used from one thread, so SQLite's own per-call mutex is not needed.
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  // SQLite usually returns a handle even when opening fails. Taking ownership before checking rc
  // gets it closed, and lets fail() read its message first.
  SqliteConnection connection(raw, path);
  if (rc != SQLITE_OK) connection.fail(rc);
  // SQLite falls back to read-only when the file's permissions deny writing; writes would fail later.
  if (sqlite3_db_readonly(raw, "main") == 1) {
    throw SqliteError(SQLITE_READONLY, path.string(), "the file is read-only");
  }
  return connection;
}

void SqliteConnection::exec(const char* sql) {
  if (int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr); rc != SQLITE_OK) fail(rc);
}

SqliteStatement SqliteConnection::prepare(const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
  if (rc != SQLITE_OK) fail(rc);
  return SqliteStatement(stmt);
}

std::string SqliteConnection::queryText(const char* sql) {
  SqliteStatement statement = prepare(sql);
  if (!statement.step()) return "";
  std::string text = statement.columnText(0);
  // The text is already copied here; resetting invalidates the memory SQLite returned for the
  // column.
  statement.reset();
  return text;
}

void SqliteConnection::setCheckpointOnClose(bool enabled) {
  // The SQLite option means "no checkpoint", so the flag is inverted: enabled passes 0.
  int rc = sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
  if (rc != SQLITE_OK) fail(rc);
}

void SqliteConnection::checkpoint() {
  int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(rc);
}

void SqliteConnection::fail(int code) const {
  const char* reason = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
  // The low byte is the primary code: extended code 267 becomes 11, SQLITE_CORRUPT, which callers
  // can compare directly. Without a handle, the reason comes from the code alone.
  throw SqliteError(code & 0xff, path_.string(), reason);
}

}  // namespace eng
