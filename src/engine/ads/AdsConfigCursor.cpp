/*
 * Checks parsed JSON values and turns them into plain C++ ones. find and at step into a member,
 * with child extending the pointer, and the typed readers check the kind before they convert. A
 * failed check throws through fail, so the code after it can rely on what was checked. A cursor
 * only points at its JSON value, so the document must outlive it.
 */
#include "engine/ads/AdsConfigCursor.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// std::to_string gives six decimals, so 0.5 arrives as "0.500000" and leaves as "0.5". For 3600
// the zeros are stripped back to "3600." and the dot then goes too.
std::string describe(double v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

// Escapes the key as JSON Pointer requires: "a/b" below "/units" gives "/units/a~1b", which can't
// be mistaken for two levels.
std::string AdsConfigCursor::child(std::string_view key) const {
  std::string out = pointer_ + "/";
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else if (static_cast<unsigned char>(c) < 0x20)
      out += '?';  // keeps the message on one line
    else
      out += c;
  }
  return out;
}

void AdsConfigCursor::expectObject() const {
  if (!value_->is_object()) fail("expected an object");
}

void AdsConfigCursor::expectObject(std::initializer_list<std::string_view> allowed) const {
  expectObject();
  for (const auto& [key, value] : value_->items()) {
    if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
    std::string known;
    for (auto k : allowed) known += (known.empty() ? "" : ", ") + std::string(k);
    // Fails through a cursor on the member, so the error points at the unknown key and not at its
    // parent.
    AdsConfigCursor(value, child(key)).fail("unknown key; the keys here are " + known);
  }
}

std::optional<AdsConfigCursor> AdsConfigCursor::find(std::string_view key) const {
  expectObject();
  auto it = value_->find(key);
  if (it == value_->end()) return std::nullopt;
  return AdsConfigCursor(*it, child(key));
}

AdsConfigCursor AdsConfigCursor::at(std::string_view key) const {
  // No return is needed after this, because fail never returns.
  if (auto c = find(key)) return *c;
  fail("missing key \"" + std::string(key) + "\"");
}

double AdsConfigCursor::number(double min, double max) const {
  if (!value_->is_number()) fail("expected a number");
  double v = value_->get<double>();
  // NaN would pass both comparisons, hence the separate isfinite test.
  if (!std::isfinite(v) || v < min || v > max) fail("expected a number from " + describe(min) + " to " + describe(max));
  return v;
}

int64_t AdsConfigCursor::integer(int64_t min, int64_t max) const {
  // Goes by how the number is written: 5 passes, while 5.0 is stored as floating point and fails.
  if (!value_->is_number_integer()) fail("expected a whole number");
  // Must come before the conversion, which would wrap: 18446744073709551615 would turn into -1 and
  // could pass the range check.
  if (value_->is_number_unsigned() && value_->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
    fail("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
  int64_t v = value_->get<int64_t>();
  if (v < min || v > max) fail("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
  return v;
}

std::string AdsConfigCursor::text() const {
  if (!value_->is_string()) fail("expected a string");
  return value_->get<std::string>();
}

bool AdsConfigCursor::boolean() const {
  if (!value_->is_boolean()) fail("expected true or false");
  return value_->get<bool>();
}

}  // namespace eng
