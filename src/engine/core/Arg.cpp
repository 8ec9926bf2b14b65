/*
 * Classifies and unpacks the one argument that an operation called by name can carry. argFits and
 * the argAs specializations accept the same pairs, so an argument that passed the first is sure to
 * convert with the second; a change to one needs the matching change to the other.
 */
#include "engine/core/Arg.h"

namespace eng {

const char* argKindName(ArgKind k) {
  switch (k) {
    case ArgKind::None: return "none";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::Bool: return "bool";
    case ArgKind::String: return "string";
    case ArgKind::Object: return "object";
    case ArgKind::OptionalObject: return "an object or nothing";
  }
  return "?";
}

bool argFits(ArgKind wanted, ArgKind given) {
  if (wanted == ArgKind::OptionalObject) return given == ArgKind::Object || given == ArgKind::None;
  return wanted == given || (wanted == ArgKind::Float && given == ArgKind::Int);
}

// The cast relies on the first six enumerators keeping the order of the variant's alternatives:
// index 0, the empty state, gives None and index 4, the string, gives String.
ArgKind argKindOf(const Arg& a) { return static_cast<ArgKind>(a.index()); }

template <>
std::optional<int> argAs<int>(const Arg& a) {
  if (auto* v = std::get_if<int>(&a)) return *v;
  return {};
}
template <>
std::optional<float> argAs<float>(const Arg& a) {
  if (auto* v = std::get_if<float>(&a)) return *v;
  if (auto* v = std::get_if<int>(&a)) return static_cast<float>(*v);
  return {};
}
template <>
std::optional<bool> argAs<bool>(const Arg& a) {
  if (auto* v = std::get_if<bool>(&a)) return *v;
  return {};
}
template <>
std::optional<std::string> argAs<std::string>(const Arg& a) {
  if (auto* v = std::get_if<std::string>(&a)) return *v;
  return {};
}
template <>
std::optional<GameObject*> argAs<GameObject*>(const Arg& a) {
  if (auto* v = std::get_if<GameObject*>(&a)) return *v;
  return {};
}

// An empty argument yields a present MaybeObject holding null, while an int yields an empty
// optional, so "no object" stays distinct from "wrong kind".
template <>
std::optional<MaybeObject> argAs<MaybeObject>(const Arg& a) {
  if (std::holds_alternative<std::monostate>(a)) return MaybeObject{};
  if (auto* v = std::get_if<GameObject*>(&a)) return MaybeObject{*v};
  return {};
}

}  // namespace eng
