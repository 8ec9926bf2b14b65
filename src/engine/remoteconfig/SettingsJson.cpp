/*
 * Converts between a flat JSON object of booleans and a map. Parsing feeds events to a reader that
 * remembers only whether it is inside the object and which key came last, so no document tree is
 * built. On failure the values collected so far are dropped, and the error is a phrase without a
 * subject, such as "is not valid JSON", for the caller to complete.
 */
#include "engine/remoteconfig/SettingsJson.h"

#include <nlohmann/json.hpp>

namespace eng {

namespace {

constexpr size_t kMaxKeyInLog = 64;

// Keys come from outside: only printable ASCII reaches the log, and not much of it.
std::string printableKey(const std::string& key) {
  std::string out;
  for (char c : key.substr(0, kMaxKeyInLog)) out += (c >= 0x20 && c < 0x7f && c != '"') ? c : '?';
  if (key.size() > kMaxKeyInLog) out += "...";
  return out;
}

// Accepts `{ "key": bool, ... }` and stops at the first event that does not fit.
class BoolObjectReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  BoolSettings values;
  std::string error;

  bool null() override { return notBoolean(); }
  bool boolean(bool v) override {
    if (depth_ != 1) return notObject();
    // A repeated key overwrites the earlier one: {"a":true,"a":false} leaves false.
    values[key_] = v;
    return true;
  }
  bool number_integer(number_integer_t) override { return notBoolean(); }
  bool number_unsigned(number_unsigned_t) override { return notBoolean(); }
  bool number_float(number_float_t, const string_t&) override { return notBoolean(); }
  bool string(string_t&) override { return notBoolean(); }
  bool binary(binary_t&) override { return notBoolean(); }
  bool start_object(std::size_t) override {
    // An object at depth 1 is the value of the current key, so the depth does not pass 1.
    if (depth_ == 1) return notBoolean();
    depth_ = 1;
    return true;
  }
  bool key(string_t& k) override {
    key_ = k;
    return true;
  }
  bool end_object() override {
    depth_ = 0;
    return true;
  }
  bool start_array(std::size_t) override { return notBoolean(); }
  bool end_array() override { return false; }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    error = "is not valid JSON (error at byte " + std::to_string(position) + ")";
    return false;
  }

 private:
  bool notObject() {
    error = "is not a JSON object";
    return false;
  }
  bool notBoolean() {
    // At depth 0 the misfit is the document itself: 5 or [1] is "not a JSON object", while {"a":1}
    // names the key a.
    if (depth_ != 1) return notObject();
    error = "has a non-boolean value for \"" + printableKey(key_) + "\"";
    return false;
  }

  int depth_ = 0;
  std::string key_;
};

}  // namespace

SettingsParse parseSettingsJson(std::string_view text) {
  BoolObjectReader reader;
  SettingsParse out;
  bool ok = false;
  try {
    // Returns false when a handler does, and also for text after the closing brace.
    ok = nlohmann::json::sax_parse(text, &reader);
  } catch (const std::exception&) {
    reader.error = "is not valid JSON";
  }
  if (ok) {
    out.values = std::move(reader.values);
  } else {
    out.error = reader.error.empty() ? "is not valid JSON" : reader.error;
  }
  return out;
}

std::string settingsToJson(const BoolSettings& values) {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [key, value] : values) j[key] = value;
  // Invalid UTF-8 in a key is written as a replacement character; the default handler would throw.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace eng
