/*
 * Checks the JSON type of a value before converting it and reports a mismatch through the reader.
 * The code after a failed check assumes the check held, so the reader's fail must throw rather
 * than return.
 */
#include "engine/scene/JsonValues.h"

#include <cmath>

namespace eng {

namespace {
// Counted in bytes, not characters.
constexpr size_t kQuotedMax = 80;
}  // namespace

std::string quoteText(std::string_view text) {
  bool cut = text.size() > kQuotedMax;
  if (cut) text = text.substr(0, kQuotedMax);
  // The cut may split a multi-byte character; the replace handler substitutes it, where the
  // default would throw.
  std::string out = nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // Inserted before the closing quote, so the result still ends as a quoted string.
  if (cut) out.insert(out.size() - 1, "...");
  return out;
}

void requireObject(const nlohmann::json& j, FieldReader& r) {
  if (!j.is_object()) r.fail("expected an object");
}

void requireArray(const nlohmann::json& j, FieldReader& r) {
  if (!j.is_array()) r.fail("expected an array");
}

bool readBool(const nlohmann::json& j, FieldReader& r) {
  if (!j.is_boolean()) r.fail("expected true or false");
  return j.get<bool>();
}

std::string readString(const nlohmann::json& j, FieldReader& r) {
  if (!j.is_string()) r.fail("expected a string");
  return j.get<std::string>();
}

Vec3 readVec3(const nlohmann::json& j, FieldReader& r) {
  if (!j.is_array() || j.size() != 3) r.fail("expected an array of 3 numbers");
  Vec3 v;
  for (int i = 0; i < 3; ++i) {
    const auto& n = j[static_cast<size_t>(i)];
    if (!n.is_number()) r.fail("expected an array of 3 numbers");
    v[i] = n.get<float>();
    // 1e39 is a valid JSON number but becomes infinite as a float, so the check follows the
    // conversion.
    if (!std::isfinite(v[i])) r.fail("expected finite numbers that fit a float");
  }
  return v;
}

void rejectUnknownKeys(const nlohmann::json& object, std::initializer_list<std::string_view> known, FieldReader& r) {
  for (const auto& [key, value] : object.items()) {
    bool ok = false;
    for (auto k : known) ok = ok || k == key;
    if (ok) continue;
    std::string list;
    for (auto k : known) list += (list.empty() ? "" : ", ") + std::string(k);
    // Makes the failure point at the unknown key itself rather than at its object.
    PathStep step(r, key);
    r.fail("unknown key " + quoteText(key) + " (expected one of: " + list + ")");
  }
}

// Returns a reference into the object, valid only while that object lives and keeps the key.
const nlohmann::json& requireKey(const nlohmann::json& object, const char* key, FieldReader& r) {
  auto it = object.find(key);
  if (it == object.end()) r.fail("missing " + quoteText(key));
  return *it;
}

}  // namespace eng
