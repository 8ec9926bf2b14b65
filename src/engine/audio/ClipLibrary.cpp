/*
 * Loads WAV files from one folder by clip name and caches both the clips and the list of takes for
 * each name. A file that cannot be used becomes a silent clip with a logged reason, so callers get
 * null only for an empty name.
 */
#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/ClipRef.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"

namespace eng {

std::shared_ptr<const AudioClip> ClipLibrary::get(const std::string& name) {
  if (name.empty()) return nullptr;
  auto it = cache_.find(name);
  if (it != cache_.end()) return it->second;
  auto clip = load(name);
  cache_.emplace(name, clip);
  return clip;
}

// Take 1 is the plain name; take 2 of "hit.wav" is "hit_2.wav" and of "hit" is "hit_2".
std::string ClipLibrary::takeName(const std::string& name, int take) {
  if (take <= 1) return name;
  const bool wav = name.ends_with(".wav");
  const std::string stem = wav ? name.substr(0, name.size() - 4) : name;
  return stem + "_" + std::to_string(take) + (wav ? ".wav" : "");
}

// For the name "hit", "hit_12" is a take, but "hit_" and "hit_big" are not: at least one digit
// must follow the underscore, and nothing else.
bool ClipLibrary::isTakeOf(std::string_view played, std::string_view name) {
  if (played == name) return true;
  if (played.size() < name.size() + 2 || !played.starts_with(name) || played[name.size()] != '_') return false;
  const std::string_view number = played.substr(name.size() + 1);
  return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

const std::vector<std::shared_ptr<const AudioClip>>& ClipLibrary::takes(const std::string& name) {
  auto it = takes_.find(name);
  if (it != takes_.end()) return it->second;
  std::vector<std::shared_ptr<const AudioClip>> found;
  if (auto first = get(name)) {
    found.push_back(std::move(first));
    // Further takes are optional: probe for them quietly and stop at the first gap.
    for (int take = 2; take <= kMaxTakes && isValidClipName(name); ++take) {
      const std::string next = takeName(name, take);
      std::error_code ec;
      // Checking for the file first matters, since get would log a missing take and return
      // silence. With takes 2 and 4 present, only 2 is found.
      if (!std::filesystem::is_regular_file(folder_ / (next.ends_with(".wav") ? next : next + ".wav"), ec)) break;
      found.push_back(get(next));
    }
  }
  return takes_.emplace(name, std::move(found)).first->second;
}

std::shared_ptr<const AudioClip> ClipLibrary::load(const std::string& name) {
  // The name is checked before it becomes part of a path.
  if (!isValidClipName(name)) return silence(name, "the name is not a clip name");
  auto path = folder_ / (name.ends_with(".wav") ? name : name + ".wav");
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec) return silence(name, "no file " + path.string());
  // The size is tested before the buffer for the whole file is allocated.
  if (size > kMaxFileBytes) return silence(name, path.string() + " is too large");
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // Reading fewer bytes than the measured size counts as a failure, so a partial file is not
  // decoded.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    return silence(name, "cannot read " + path.string());
  std::string why;
  auto wav = decodeWav(bytes, why);
  if (!wav) return silence(name, path.string() + ": " + why);
  return std::make_shared<const AudioClip>(name, wav->sampleRate, wav->channels, std::move(wav->samples));
}

std::shared_ptr<const AudioClip> ClipLibrary::silence(const std::string& name, const std::string& why) {
  log_.line("Audio clip \"" + name + "\" plays as silence: " + why);
  return AudioClip::silent(name);
}

}  // namespace eng
