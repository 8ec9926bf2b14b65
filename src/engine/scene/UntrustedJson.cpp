#include "engine/scene/UntrustedJson.h"

#include <fstream>
#include <string>
#include <system_error>

#include "engine/scene/SceneLimits.h"

namespace eng {

namespace {

std::string readCapped(const std::filesystem::path& path, FieldReader& r) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) r.fail("cannot open the file: it does not exist");
  if (!std::filesystem::is_regular_file(status)) r.fail("cannot open the file: it is not a regular file");
  constexpr size_t cap = SceneLimits::kMaxFileBytes;
  const std::string tooLarge = "the file is larger than the limit of " + std::to_string(cap >> 20) + " MiB";
  if (auto size = std::filesystem::file_size(path, ec); !ec && size > cap) r.fail(tooLarge);
  std::ifstream in(path, std::ios::binary);
  if (!in) r.fail("cannot open the file");
  std::string text;
  // Read in chunks rather than trusting the size on disk: the file may change while we read it.
  char chunk[64 * 1024];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<size_t>(in.gcount()));
    if (text.size() > cap) r.fail(tooLarge);
  }
  if (in.bad()) r.fail("cannot read the file");
  return text;
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the tag says nothing to a reader.
std::string withoutTag(const char* what) {
  std::string s = what;
  if (auto end = s.find("] "); !s.empty() && s.front() == '[' && end != std::string::npos) s.erase(0, end + 2);
  return s;
}

}  // namespace

nlohmann::json readUntrustedJson(const std::filesystem::path& path, FieldReader& r) {
  std::string text = readCapped(path, r);
  if (auto at = firstTooDeep(text, SceneLimits::kMaxNesting))
    r.fail("nesting deeper than " + std::to_string(SceneLimits::kMaxNesting) + " levels at byte offset " +
           std::to_string(*at));
  nlohmann::json doc;
  std::string why;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // nlohmann counts the bytes read, the offending one included; we report its offset.
    why = "invalid JSON at byte offset " + std::to_string(e.byte > 0 ? e.byte - 1 : 0) + ": " + withoutTag(e.what());
  } catch (const nlohmann::json::exception& e) {
    why = "invalid JSON: " + withoutTag(e.what());
  }
  if (!why.empty()) r.fail(why);
  return doc;
}

}  // namespace eng
