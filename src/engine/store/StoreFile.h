#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/store/SqliteConnection.h"
#include "engine/store/StoreEntry.h"
#include "engine/store/StoreLog.h"

namespace eng {

struct StoreFileContents {
  SqliteConnection db;
  std::unordered_map<std::string, StoreEntry> entries;
};

// Opens the store file, sets its journal up, checks it and reads every entry.
// Throws SqliteError; codes SQLITE_CORRUPT and SQLITE_NOTADB mean the file is unusable as a store
// (damaged, not a database, or a database of another shape).
StoreFileContents readStoreFile(const std::filesystem::path& path, const StoreLog& log);

}  // namespace eng
