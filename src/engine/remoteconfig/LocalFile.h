#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/remoteconfig/BodyResult.h"

namespace eng {

// Reads a regular file of at most `maxBytes`. Pipes, devices and folders are refused so that a read
// can never block forever.
BodyResult readLocalFile(const std::filesystem::path& path, size_t maxBytes);

// Replaces `path` with `content` so that a reader sees the old file or the new one, never a part:
// a temp file beside it is written, synced and renamed over it. Returns an empty text or the error.
std::string writeFileAtomically(const std::filesystem::path& path, const std::string& content);

}  // namespace eng
