#include "engine/audio/ClipLibrary.h"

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

std::shared_ptr<const AudioClip> ClipLibrary::load(const std::string& name) {
  if (!isValidClipName(name)) return silence(name, "the name is not a clip name");
  auto path = folder_ / (name.ends_with(".wav") ? name : name + ".wav");
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec) return silence(name, "no file " + path.string());
  if (size > kMaxFileBytes) return silence(name, path.string() + " is too large");
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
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
