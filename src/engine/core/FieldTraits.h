#pragma once
#include <algorithm>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/JsonAccess.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/Math.h"

namespace eng {

// How one C++ field type is read from scene JSON and how the references it holds follow a template copy.
// The readers of concrete types live in .cpp files; templates here reach the JSON only through
// JsonAccess.h.
template <class T, class Enable = void>
struct FieldTraits;

// An integer within [lo, hi]; anything else (floats, unsigned values past the range) is refused.
long long readInteger(const nlohmann::json& j, FieldReader& r, long long lo, long long hi);

namespace detail {
// Between minN and maxN finite numbers.
std::vector<float> readFloats(const nlohmann::json& j, size_t minN, size_t maxN, FieldReader& r);
}  // namespace detail

// The readers of the plain value types, in FieldTraits.cpp.
void readField(const nlohmann::json& j, bool& v, FieldReader& r);
void readField(const nlohmann::json& j, float& v, FieldReader& r);
void readField(const nlohmann::json& j, double& v, FieldReader& r);
void readField(const nlohmann::json& j, std::string& v, FieldReader& r);
void readField(const nlohmann::json& j, Vec2& v, FieldReader& r);
void readField(const nlohmann::json& j, Vec3& v, FieldReader& r);
// Rotations are written as Euler angles in degrees.
void readField(const nlohmann::json& j, Quat& v, FieldReader& r);
// Colours as [r, g, b] or [r, g, b, a] floats in 0..1, or "#rrggbb" / "#rrggbbaa".
void readField(const nlohmann::json& j, Color& v, FieldReader& r);

// A value type with a readField overload and no references to remap.
template <class T>
struct PlainFieldTraits {
  static void read(const nlohmann::json& j, T& v, FieldReader& r) { readField(j, v, r); }
  static void remap(T&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

template <>
struct FieldTraits<bool> : PlainFieldTraits<bool> {};
template <>
struct FieldTraits<float> : PlainFieldTraits<float> {};
template <>
struct FieldTraits<double> : PlainFieldTraits<double> {};
template <>
struct FieldTraits<std::string> : PlainFieldTraits<std::string> {};
template <>
struct FieldTraits<Vec2> : PlainFieldTraits<Vec2> {};
template <>
struct FieldTraits<Vec3> : PlainFieldTraits<Vec3> {};
template <>
struct FieldTraits<Quat> : PlainFieldTraits<Quat> {};
template <>
struct FieldTraits<Color> : PlainFieldTraits<Color> {};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void read(const nlohmann::json& j, T& v, FieldReader& r) {
    v = static_cast<T>(readInteger(j, r, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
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
struct FieldTraits<Ref<GameObject>> {
  static void read(const nlohmann::json& j, Ref<GameObject>& v, FieldReader& r);
  static void remap(Ref<GameObject>& v, const RemapTable& t) { v = t.map(v.get()); }
  static constexpr bool kRefs = true;
};

template <class T>
struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void read(const nlohmann::json& j, Ref<T>& v, FieldReader& r) {
    if (isJsonNull(j)) {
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
    const size_t size = readArraySize(j, r);
    v.clear();
    v.resize(size);  // sized first: deferred reference assignments keep pointing at live elements
    for (size_t i = 0; i < size; ++i) {
      r.pushPath(std::to_string(i));
      FieldTraits<T>::read(jsonElement(j, i), v[i], r);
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
    } else if (const nlohmann::json* value = jsonMember(*json_, name)) {
      reader_->pushPath(name);
      FieldTraits<M>::read(*value, target_->*member, *reader_);
      reader_->popPath();
      known_.push_back(name);
    }
    return *this;
  }

  // Every key of the object must be a field of the struct.
  void rejectUnknownKeys() const {
    if (known_.size() == jsonSize(*json_)) return;
    for (const auto& key : jsonKeys(*json_))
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
    requireJsonObject(j, r);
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
