/*
 * Turns JSON values into the plain field types, refusing a wrong type, a wrong count or a number
 * that does not fit. Numbers and vectors pass through shared helpers, so the finite and range
 * checks are the same for each field that uses them. Failures go to FieldReader::fail, and the
 * code after a check relies on that call not returning.
 */
#include "engine/core/FieldTraits.h"

#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

namespace eng {

long long readInteger(const nlohmann::json& j, FieldReader& r, long long lo, long long hi) {
  if (!j.is_number_integer()) r.fail("expected an integer");
  // Compared as unsigned before the conversion below: 18446744073709551615 would otherwise turn
  // into -1 and pass as an ordinary int.
  if (j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(hi))
    r.fail("integer out of range");
  long long v = j.get<long long>();
  if (v < lo || v > hi) r.fail("integer out of range");
  return v;
}

std::vector<float> detail::readFloats(const nlohmann::json& j, size_t minN, size_t maxN, FieldReader& r) {
  // The message names one count when both limits agree, as "3", and otherwise a range, as "3-4".
  if (!j.is_array() || j.size() < minN || j.size() > maxN)
    r.fail("expected an array of " + std::to_string(minN) + (minN == maxN ? "" : "-" + std::to_string(maxN)) +
           " numbers");
  std::vector<float> out;
  for (const auto& v : j) {
    if (!v.is_number()) r.fail("expected an array of numbers");
    float f = v.get<float>();
    // A value such as 1e39 is finite as a double but becomes infinity as a float, so the test
    // follows the conversion.
    if (!std::isfinite(f)) r.fail("expected finite numbers");
    out.push_back(f);
  }
  return out;
}

namespace {
// Checked in the field's own type: a double that overflows a float is refused, not read as infinity.
template <class T>
void readNumber(const nlohmann::json& j, T& v, FieldReader& r) {
  if (!j.is_number()) r.fail("expected a number");
  v = j.get<T>();
  if (!std::isfinite(v)) r.fail("expected a finite number");
}
}  // namespace

void readField(const nlohmann::json& j, bool& v, FieldReader& r) {
  if (!j.is_boolean()) r.fail("expected true or false");
  v = j.get<bool>();
}

void readField(const nlohmann::json& j, float& v, FieldReader& r) { readNumber(j, v, r); }

void readField(const nlohmann::json& j, double& v, FieldReader& r) { readNumber(j, v, r); }

void readField(const nlohmann::json& j, std::string& v, FieldReader& r) {
  if (!j.is_string()) r.fail("expected a string");
  v = j.get<std::string>();
}

void readField(const nlohmann::json& j, Vec2& v, FieldReader& r) {
  auto f = detail::readFloats(j, 2, 2, r);
  v = {f[0], f[1]};
}

void readField(const nlohmann::json& j, Vec3& v, FieldReader& r) {
  auto f = detail::readFloats(j, 3, 3, r);
  v = {f[0], f[1], f[2]};
}

void readField(const nlohmann::json& j, Quat& v, FieldReader& r) {
  // Exactly three angles are accepted; four quaternion components are refused.
  auto f = detail::readFloats(j, 3, 3, r);
  v = fromEuler({f[0], f[1], f[2]});
}

void readField(const nlohmann::json& j, Color& v, FieldReader& r) {
  if (j.is_string()) {
    auto s = j.get<std::string>();
    // Alpha starts at 255, so the six-digit form is opaque.
    unsigned bytes[4] = {0, 0, 0, 255};
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
    // Reads one pair of digits per step: "#ff8000" gives 255, 128, 0 from positions 1, 3 and 5,
    // then stops at 7. The nine-character form takes a fourth step for alpha.
    for (size_t i = 0; ok && i * 2 + 1 < s.size(); ++i) {
      // Both digits are tested first because stoul alone would accept a sign or leading space. The
      // cast is needed as isxdigit is undefined for negative char values.
      ok = std::isxdigit(static_cast<unsigned char>(s[1 + i * 2])) &&
           std::isxdigit(static_cast<unsigned char>(s[2 + i * 2]));
      if (ok) bytes[i] = static_cast<unsigned>(std::stoul(s.substr(1 + i * 2, 2), nullptr, 16));
    }
    if (!ok) r.fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    v = Color::fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return;
  }
  auto f = detail::readFloats(j, 3, 4, r);
  // Components are taken as written, without clamping; three numbers give an alpha of 1.
  v = Color{f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.f};
}

void FieldTraits<Ref<GameObject>>::read(const nlohmann::json& j, Ref<GameObject>& v, FieldReader& r) {
  if (j.is_null()) {
    v = nullptr;
    return;
  }
  // The callback keeps a reference to v, so the field must stay at its address until the callback
  // has run.
  r.object(j, [&v](GameObject* o) { v = o; });
}

}  // namespace eng
