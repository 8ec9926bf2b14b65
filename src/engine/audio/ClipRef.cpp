/*
 * Reads a clip reference from scene JSON, where null clears the value, and leaves the rule for
 * what a name may contain to the shared asset-path check.
 */
#include "engine/audio/ClipRef.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/AssetPath.h"

namespace eng {

bool isValidClipName(std::string_view name) { return isConfinedAssetPath(name); }

void FieldTraits<ClipRef>::read(const nlohmann::json& j, ClipRef& v, FieldReader& r) {
  if (j.is_null()) {
    v = {};
    return;
  }
  if (!j.is_string()) r.fail("expected a clip name (a string) or null");
  auto name = j.get<std::string>();
  // The empty string skips the check because it means no clip, as null does.
  if (!name.empty() && !isValidClipName(name))
    r.fail("a clip name is a relative path of letters, digits, ' ', '_', '-' and '.', without \"..\"");
  v.name = std::move(name);
}

}  // namespace eng
