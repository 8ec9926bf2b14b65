/*
 * Loads a config file into a JSON document in three steps, each run only if the one before
 * succeeded: a size-capped read, a nesting check on the raw text, then the parse. Every failure
 * ends as an empty result with the reason in the caller's error string.
 */
#include "engine/ads/AdsConfigFile.h"

#include <fstream>
#include <string_view>
#include <system_error>

#include "engine/core/JsonDepth.h"

namespace eng {

namespace {

std::optional<std::string> readCapped(const std::filesystem::path& file, std::string& why) {
  std::error_code ec;
  // The error_code overload doesn't throw; a failed query counts as not a regular file.
  if (!std::filesystem::is_regular_file(file, ec)) {
    why = "cannot open the file: it does not exist or is not a regular file";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    why = "cannot open the file";
    return std::nullopt;
  }
  std::string text;
  char chunk[16 * 1024];
  // Read in chunks rather than trusting the size on disk: the file may grow while we read it.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    // The last read usually comes up short and sets the fail state, yet gcount still holds its
    // bytes. The read after it gets none and ends the loop.
    text.append(chunk, static_cast<size_t>(in.gcount()));
    // Checked after each chunk, so the text passes the limit by at most one chunk. A file of
    // exactly kMaxBytes is accepted.
    if (text.size() > AdsConfigLimits::kMaxBytes) {
      why = "the file is larger than the limit of " + std::to_string(AdsConfigLimits::kMaxBytes >> 10) + " KiB";
      return std::nullopt;
    }
  }
  // Reaching the end sets only the eof and fail bits; bad means a real read error.
  if (in.bad()) {
    why = "cannot read the file";
    return std::nullopt;
  }
  return text;
}

}  // namespace

std::optional<nlohmann::json> readAdsConfigJson(const std::filesystem::path& file, std::string& error) {
  auto failed = [&](const std::string& why) {
    error = file.string() + ": (root): " + why;
    return std::nullopt;
  };
  std::string why;
  auto text = readCapped(file, why);
  if (!text) return failed(why);
  // Has to precede the parse, so that too deep a document never reaches the parser.
  if (auto at = firstTooDeep(*text, AdsConfigLimits::kMaxNesting))
    return failed("nesting deeper than " + std::to_string(AdsConfigLimits::kMaxNesting) + " levels at byte " +
                  std::to_string(*at));
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& e) {
    return failed("invalid JSON at byte " + std::to_string(e.byte));
  } catch (const std::exception& e) {
    return failed(std::string("invalid JSON: ") + e.what());
  }
}

}  // namespace eng
