#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace eng {

class Log;

// Loads clips from "<folder>/<name>.wav" on first use and keeps them. A clip that cannot be loaded is
// reported with one log line and then stands for silence, so the game plays on without it.
class ClipLibrary {
 public:
  static constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

  ClipLibrary(std::filesystem::path folder, Log& log) : folder_(std::move(folder)), log_(log) {}

  // nullptr for an empty name; otherwise a clip, silent when its file is missing or unreadable.
  std::shared_ptr<const AudioClip> get(const std::string& name);

 private:
  std::shared_ptr<const AudioClip> load(const std::string& name);
  std::shared_ptr<const AudioClip> silence(const std::string& name, const std::string& why);

  std::filesystem::path folder_;
  Log& log_;
  std::unordered_map<std::string, std::shared_ptr<const AudioClip>> cache_;
};

}  // namespace eng
