#include "engine/store/StoreFile.h"

#include <limits>
#include <sqlite3.h>
#include <vector>

#include "engine/store/SqliteError.h"

namespace eng {

namespace {

void say(const StoreLog& log, const std::string& line) {
  if (log) log(line);
}

void setUpJournal(SqliteConnection& db, const StoreLog& log) {
  std::string mode = db.queryText("PRAGMA journal_mode = WAL");
  if (mode != "wal") {
    say(log, "Store: write-ahead log unavailable for '" + db.path().string() + "', using journal mode " + mode);
  }
  // With WAL, NORMAL keeps every commit through a killed process; the log is synced at checkpoints.
  db.exec("PRAGMA synchronous = NORMAL");
}

// SQLite's report spans several lines and can be long; the log gets one short line.
std::string summary(const std::string& report) {
  const size_t limit = 160;
  std::string line;
  for (char c : report) {
    bool control = static_cast<unsigned char>(c) < 0x20;
    if (control && !line.empty() && line.back() != ' ') line += "; ";
    if (!control) line += c;
  }
  if (line.size() > limit) line = line.substr(0, limit) + "...";
  return line;
}

void checkIntegrity(SqliteConnection& db) {
  std::string verdict = db.queryText("PRAGMA quick_check");
  if (verdict != "ok") {
    throw SqliteError(SQLITE_CORRUPT, db.path().string(), "integrity check failed: " + summary(verdict));
  }
}

// A missing table is fine (new store); one of another shape means this is some other database.
void checkTableShape(SqliteConnection& db) {
  SqliteStatement columns = db.prepare("SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
  std::vector<std::string> names;
  while (columns.step()) names.push_back(columns.columnText(0));
  if (!names.empty() && names != std::vector<std::string>{"key", "type", "value"}) {
    throw SqliteError(SQLITE_NOTADB, db.path().string(), "not a settings store (table prefs has other columns)");
  }
}

// BETWEEN rather than IN: SQLite checks an IN list through a temporary table, built on every write.
void createTable(SqliteConnection& db) {
  db.exec(
      "CREATE TABLE IF NOT EXISTS prefs ("
      "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL CHECK (type BETWEEN 0 AND 2), value"
      ") WITHOUT ROWID");
}

float readFloat(const SqliteStatement& row) {
  // SQLite stores NaN as NULL.
  if (row.columnIsNull(2)) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(row.columnDouble(2));
}

StoreEntry readEntry(const SqliteStatement& row, const std::filesystem::path& path) {
  switch (row.columnInt(1)) {
    case static_cast<int>(StoreType::Int): return {StoreType::Int, static_cast<int32_t>(row.columnInt(2))};
    case static_cast<int>(StoreType::Float): return {StoreType::Float, readFloat(row)};
    case static_cast<int>(StoreType::String): return {StoreType::String, row.columnText(2)};
  }
  // The table's CHECK rules this out, so the file was damaged or edited by hand.
  throw SqliteError(SQLITE_CORRUPT, path.string(), "entry '" + row.columnText(0) + "' has an unknown type");
}

std::unordered_map<std::string, StoreEntry> readEntries(SqliteConnection& db) {
  std::unordered_map<std::string, StoreEntry> entries;
  SqliteStatement rows = db.prepare("SELECT key, type, value FROM prefs");
  while (rows.step()) entries.emplace(rows.columnText(0), readEntry(rows, db.path()));
  return entries;
}

}  // namespace

StoreFileContents readStoreFile(const std::filesystem::path& path, const StoreLog& log) {
  SqliteConnection db = SqliteConnection::open(path);
  // Only a tool outside the game can hold SQLite's own locks (the game's copies are kept apart by
  // the lock file), so waiting briefly for it is enough.
  db.exec("PRAGMA busy_timeout = 200");
  // Keep SQLite's file lock for the whole session: no lock calls per write, and no outside tool can
  // change the file behind the in-memory copy of the entries.
  db.exec("PRAGMA locking_mode = EXCLUSIVE");
  // Nothing is written until the file passed its checks, so a corrupt one is kept as it was found.
  db.setCheckpointOnClose(false);
  checkIntegrity(db);
  checkTableShape(db);
  db.setCheckpointOnClose(true);
  setUpJournal(db, log);
  createTable(db);
  auto entries = readEntries(db);
  return StoreFileContents{std::move(db), std::move(entries)};
}

}  // namespace eng
