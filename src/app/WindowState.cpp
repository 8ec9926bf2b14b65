/*
 * Reads and writes the window's place as one flat JSON object. Loading takes the file whole or not
 * at all: the six keys must be present, of the right type and in range before a placement is
 * built. Saving writes the same six keys without a range check, so a placement outside the limits
 * is saved but refused at the next load.
 */
#include "app/WindowState.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace app {

namespace {
constexpr int kSmallest = 64, kLargest = 16384, kFarthest = 1 << 20;
constexpr std::uintmax_t kMostBytes = 4096;

bool wholeIn(const nlohmann::json& j, const char* key, int lo, int hi) {
  // The key is looked up first because a const json must not be indexed with a key it lacks.
  // Reading as int64 lets 5000000000 be refused instead of being cut down to an int.
  return j.contains(key) && j[key].is_number_integer() && j[key].get<int64_t>() >= lo && j[key].get<int64_t>() <= hi;
}
}  // namespace

std::optional<eng::WindowPlacement> loadWindowPlacement(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  auto bytes = std::filesystem::file_size(file, ec);
  std::ifstream in(file);
  // With exceptions off, bad JSON comes back as a discarded value, and an unreadable or oversized
  // file becomes null. Neither is an object, so the one check below covers these cases too.
  nlohmann::json j = ec || bytes > kMostBytes || !in ? nlohmann::json() : nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object() || !wholeIn(j, "x", -kFarthest, kFarthest) || !wholeIn(j, "y", -kFarthest, kFarthest) ||
      !wholeIn(j, "width", kSmallest, kLargest) || !wholeIn(j, "height", kSmallest, kLargest) ||
      !wholeIn(j, "display", 0, 63) || !j.contains("fullscreen") || !j["fullscreen"].is_boolean()) {
    error = "the saved window place " + file.string() + " is not usable; the window opens at its default place";
    return std::nullopt;
  }
  return eng::WindowPlacement{j["x"], j["y"], j["width"], j["height"], j["display"], j["fullscreen"]};
}

bool saveWindowPlacement(const std::filesystem::path& file, const eng::WindowPlacement& p, std::string& error) {
  nlohmann::ordered_json j{{"x", p.x},
                           {"y", p.y},
                           {"width", p.width},
                           {"height", p.height},
                           {"display", p.display},
                           {"fullscreen", p.fullscreen}};
  // Written aside and renamed over, so that a crash mid-write leaves the old file.
  std::filesystem::path part = file;
  part += ".part";
  {
    std::ofstream out(part, std::ios::trunc);
    out << j.dump() << "\n";
    if (!out) {
      error = "cannot save the window place to " + file.string();
      return false;
    }
  }
  std::error_code ec;
  // The block above has ended, so the stream is closed before its file is renamed.
  std::filesystem::rename(part, file, ec);
  if (ec) error = "cannot save the window place to " + file.string() + ": " + ec.message();
  return !ec;
}

}  // namespace app
