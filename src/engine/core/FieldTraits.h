#pragma once
#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/Math.h"

namespace eng {

// How one C++ field type is read from scene JSON and how the references it holds follow a template copy.
template <class T, class Enable = void>
struct FieldTraits;

// An integer within [lo, hi]; anything else (floats, unsigned values past the range) is refused.
inline long long readInteger(const nlohmann::json& j, FieldReader& r, long long lo, long long hi) {
  if (!j.is_number_integer()) r.fail("expected an integer");
  if (j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(hi))
    r.fail("integer out of range");
  long long v = j.get<long long>();
  if (v < lo || v > hi) r.fail("integer out of range");
  return v;
}

namespace detail {
inline std::vector<float> readFloats(const nlohmann::json& j, size_t minN, size_t maxN, FieldReader& r) {
  if (!j.is_array() || j.size() < minN || j.size() > maxN)
    r.fail("expected an array of " + std::to_string(minN) + (minN == maxN ? "" : "-" + std::to_string(maxN)) +
           " numbers");
  std::vector<float> out;
  for (const auto& v : j) {
    if (!v.is_number()) r.fail("expected an array of numbers");
    float f = v.get<float>();
    if (!std::isfinite(f)) r.fail("expected finite numbers");
    out.push_back(f);
  }
  return out;
}
}  // namespace detail

template <>
struct FieldTraits<bool> {
  static void read(const nlohmann::json& j, bool& v, FieldReader& r) {
    if (!j.is_boolean()) r.fail("expected true or false");
    v = j.get<bool>();
  }
  static void remap(bool&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void read(const nlohmann::json& j, T& v, FieldReader& r) {
    v = static_cast<T>(readInteger(j, r, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  }
  static void remap(T&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void read(const nlohmann::json& j, T& v, FieldReader& r) {
    if (!j.is_number()) r.fail("expected a number");
    v = j.get<T>();
    if (!std::isfinite(v)) r.fail("expected a finite number");
  }
  static void remap(T&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
  static void read(const nlohmann::json& j, T& v, FieldReader& r) {
    v = static_cast<T>(readInteger(j, r, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  static void remap(T&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

template <>
struct FieldTraits<std::string> {
  static void read(const nlohmann::json& j, std::string& v, FieldReader& r) {
    if (!j.is_string()) r.fail("expected a string");
    v = j.get<std::string>();
  }
  static void remap(std::string&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

template <>
struct FieldTraits<Vec2> {
  static void read(const nlohmann::json& j, Vec2& v, FieldReader& r) {
    auto f = detail::readFloats(j, 2, 2, r);
    v = {f[0], f[1]};
  }
  static void remap(Vec2&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

template <>
struct FieldTraits<Vec3> {
  static void read(const nlohmann::json& j, Vec3& v, FieldReader& r) {
    auto f = detail::readFloats(j, 3, 3, r);
    v = {f[0], f[1], f[2]};
  }
  static void remap(Vec3&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldTraits<Quat> {
  static void read(const nlohmann::json& j, Quat& v, FieldReader& r) {
    auto f = detail::readFloats(j, 3, 3, r);
    v = fromEuler({f[0], f[1], f[2]});
  }
  static void remap(Quat&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

// Colours as [r, g, b] or [r, g, b, a] floats in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldTraits<Color> {
  static void read(const nlohmann::json& j, Color& v, FieldReader& r) {
    if (j.is_string()) {
      auto s = j.get<std::string>();
      unsigned bytes[4] = {0, 0, 0, 255};
      bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
      for (size_t i = 0; ok && i * 2 + 1 < s.size(); ++i) {
        ok = std::isxdigit(static_cast<unsigned char>(s[1 + i * 2])) &&
             std::isxdigit(static_cast<unsigned char>(s[2 + i * 2]));
        if (ok) bytes[i] = static_cast<unsigned>(std::stoul(s.substr(1 + i * 2, 2), nullptr, 16));
      }
      if (!ok) r.fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
      v = Color::fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
      return;
    }
    auto f = detail::readFloats(j, 3, 4, r);
    v = Color{f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.f};
  }
  static void remap(Color&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

template <>
struct FieldTraits<Ref<GameObject>> {
  static void read(const nlohmann::json& j, Ref<GameObject>& v, FieldReader& r) {
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    r.object(j, [&v](GameObject* o) { v = o; });
  }
  static void remap(Ref<GameObject>& v, const RemapTable& t) { v = t.map(v.get()); }
  static constexpr bool kRefs = true;
};

template <class T>
struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void read(const nlohmann::json& j, Ref<T>& v, FieldReader& r) {
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    r.component(
        j, T::kTypeName, [](GameObject& o) -> Component* { return o.getComponent<T>(); },
        [&v](Component* c) { v = static_cast<T*>(c); });
  }
  static void remap(Ref<T>& v, const RemapTable& t) { v = static_cast<T*>(t.map(static_cast<Component*>(v.get()))); }
  static constexpr bool kRefs = true;
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static void read(const nlohmann::json& j, std::vector<T>& v, FieldReader& r) {
    if (!j.is_array()) r.fail("expected an array");
    v.clear();
    v.resize(j.size());  // sized first: deferred reference assignments keep pointing at live elements
    for (size_t i = 0; i < j.size(); ++i) {
      r.pushPath(std::to_string(i));
      FieldTraits<T>::read(j[i], v[i], r);
      r.popPath();
    }
  }
  static void remap(std::vector<T>& v, const RemapTable& t) {
    for (auto& e : v) FieldTraits<T>::remap(e, t);
  }
  static constexpr bool kRefs = FieldTraits<T>::kRefs;
};

// A field type that is a plain struct of its own declares `static void describeFields(StructFields<S>&)`.
template <class S>
class StructFields {
 public:
  StructFields(S& target, const nlohmann::json& j, FieldReader& r) : target_(&target), json_(&j), reader_(&r) {}
  explicit StructFields(S& target, const RemapTable& t) : target_(&target), table_(&t) {}

  template <class M>
  StructFields& field(const char* name, M S::*member) {
    if (table_) {
      FieldTraits<M>::remap(target_->*member, *table_);
    } else if (auto it = json_->find(name); it != json_->end()) {
      reader_->pushPath(name);
      FieldTraits<M>::read(*it, target_->*member, *reader_);
      reader_->popPath();
      known_.push_back(name);
    }
    return *this;
  }

  // Every key of the object must be a field of the struct.
  void rejectUnknownKeys() const {
    if (known_.size() == json_->size()) return;
    for (const auto& [key, value] : json_->items())
      if (std::find(known_.begin(), known_.end(), key) == known_.end()) reader_->fail("unknown field \"" + key + "\"");
  }

 private:
  S* target_;
  const nlohmann::json* json_ = nullptr;
  FieldReader* reader_ = nullptr;
  const RemapTable* table_ = nullptr;
  std::vector<std::string> known_;
};

template <class S>
struct FieldTraits<S, std::void_t<decltype(S::describeFields(std::declval<StructFields<S>&>()))>> {
  static void read(const nlohmann::json& j, S& v, FieldReader& r) {
    if (!j.is_object()) r.fail("expected an object");
    StructFields<S> f(v, j, r);
    S::describeFields(f);
    f.rejectUnknownKeys();
  }
  static void remap(S& v, const RemapTable& t) {
    StructFields<S> f(v, t);
    S::describeFields(f);
  }
  static constexpr bool kRefs = true;
};

}  // namespace eng
