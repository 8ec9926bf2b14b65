/*
 * Wraps a prepared statement in a cycle of bind, step and reset. Parameter indexes start at 1 and
 * column indexes at 0. Finishing or failing resets the statement, so it can be bound again at
 * once.
 */
#include "engine/store/SqliteStatement.h"

#include <sqlite3.h>

#include "engine/store/SqliteError.h"

namespace eng {

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

SqliteStatement::SqliteStatement(sqlite3_stmt* stmt) : stmt_(stmt) {}

void SqliteStatement::bindInt(int index, int64_t value) {
  if (int rc = sqlite3_bind_int64(stmt_.get(), index, value); rc != SQLITE_OK) fail(rc);
}

void SqliteStatement::bindDouble(int index, double value) {
  if (int rc = sqlite3_bind_double(stmt_.get(), index, value); rc != SQLITE_OK) fail(rc);
}

void SqliteStatement::bindNull(int index) {
  if (int rc = sqlite3_bind_null(stmt_.get(), index); rc != SQLITE_OK) fail(rc);
}

void SqliteStatement::bindText(int index, std::string_view text) {
  // Explicit length keeps embedded NUL bytes; SQLITE_STATIC avoids a copy per write.
  int rc = sqlite3_bind_text64(stmt_.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (rc != SQLITE_OK) fail(rc);
}

bool SqliteStatement::step() {
  int rc = sqlite3_step(stmt_.get());
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) fail(rc);
  // SQLite refuses new bindings on a statement that was stepped and not reset. The reset also
  // clears the old bindings, so each run must bind its parameters again.
  reset();
  return false;
}

void SqliteStatement::run() {
  while (step()) {}
}

void SqliteStatement::reset() {
  sqlite3_reset(stmt_.get());
  sqlite3_clear_bindings(stmt_.get());
}

bool SqliteStatement::columnIsNull(int column) const { return sqlite3_column_type(stmt_.get(), column) == SQLITE_NULL; }

int64_t SqliteStatement::columnInt(int column) const { return sqlite3_column_int64(stmt_.get(), column); }

double SqliteStatement::columnDouble(int column) const { return sqlite3_column_double(stmt_.get(), column); }

std::string SqliteStatement::columnText(int column) const {
  auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), column));
  // The size is asked for after the text, because fetching the text may convert the value and
  // change its byte count. A NULL column gives an empty string.
  int size = sqlite3_column_bytes(stmt_.get(), column);
  return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

void SqliteStatement::fail(int code) {
  sqlite3* db = sqlite3_db_handle(stmt_.get());
  const char* file = sqlite3_db_filename(db, "main");
  // The message is copied into the error before reset(), since later SQLite calls may overwrite
  // the connection's message.
  SqliteError error(code & 0xff, file ? file : "", sqlite3_errmsg(db));
  reset();
  throw error;
}

}  // namespace eng
