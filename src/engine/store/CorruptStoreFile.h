#pragma once

#include <filesystem>

namespace eng {

// Moves a store file that cannot be used, with its -wal and -shm files, to
// "<name>.corrupt-YYYYMMDD-HHMMSS" (local time) beside it, so that it is kept for inspection.
// A name already taken gets "-1", "-2"... appended. Returns the new name of the main file.
std::filesystem::path moveCorruptStoreAside(const std::filesystem::path& store);

}  // namespace eng
