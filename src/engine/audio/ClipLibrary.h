#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

class Log;

// Loads clips from "<folder>/<name>.wav" on first use and keeps them. A clip that cannot be loaded is
// reported with one log line and then stands for silence, so the game plays on without it. A clip may
// come in takes: "<name>_2.wav", "<name>_3.wav" and so on beside the first sound the same cue a little
// differently, so that a cue heard often does not repeat itself.
class ClipLibrary {
 public:
  static constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

  ClipLibrary(std::filesystem::path folder, Log& log) : folder_(std::move(folder)), log_(log) {}

  // nullptr for an empty name; otherwise a clip, silent when its file is missing or unreadable.
  std::shared_ptr<const AudioClip> get(const std::string& name);
  // The clip and its further takes, in order; empty for an empty name.
  const std::vector<std::shared_ptr<const AudioClip>>& takes(const std::string& name);

  static constexpr int kMaxTakes = 8;
  // "<name>_<take>" (before any ".wav"); take 1 is the clip itself.
  static std::string takeName(const std::string& name, int take);
  // Whether `played` is the clip `name` or one of its takes.
  static bool isTakeOf(std::string_view played, std::string_view name);

 private:
  std::shared_ptr<const AudioClip> load(const std::string& name);
  std::shared_ptr<const AudioClip> silence(const std::string& name, const std::string& why);

  std::filesystem::path folder_;
  Log& log_;
  std::unordered_map<std::string, std::shared_ptr<const AudioClip>> cache_;
  std::unordered_map<std::string, std::vector<std::shared_ptr<const AudioClip>>> takes_;
};

}  // namespace eng
