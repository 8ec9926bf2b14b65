/*
 * Turns the member pointers named in a class's describe into type-erased callbacks stored in a
 * TypeInfo. Each callback casts the Component back to T, then reads the field or calls the method.
 * The casts are unchecked, so an entry may be used only on a component that is a T.
 */
#pragma once
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/TypeInfo.h"

namespace eng {

namespace detail {
// Decay drops const and references first, so a const std::string& parameter counts as String. The
// assert depends on P, so it fails only when an unsupported type is used.
template <class P>
constexpr ArgKind argKindFor() {
  using D = std::decay_t<P>;
  if constexpr (std::is_same_v<D, int>)
    return ArgKind::Int;
  else if constexpr (std::is_same_v<D, float>)
    return ArgKind::Float;
  else if constexpr (std::is_same_v<D, bool>)
    return ArgKind::Bool;
  else if constexpr (std::is_same_v<D, std::string>)
    return ArgKind::String;
  else if constexpr (std::is_same_v<D, GameObject*>)
    return ArgKind::Object;
  else if constexpr (std::is_same_v<D, MaybeObject>)
    return ArgKind::OptionalObject;
  else
    static_assert(sizeof(P) == 0,
                  "operations take no argument or one int, float, bool, string, GameObject* or MaybeObject");
}
}  // namespace detail

// Filled in by a component class's `describe`: its serialised fields, operations and sequences.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class M>
  TypeBuilder& field(const char* name, M T::*member) {
    FieldInfo f;
    f.name = name;
    f.read = [member](Component& c, const nlohmann::json& j, FieldReader& r) {
      FieldTraits<M>::read(j, static_cast<T&>(c).*member, r);
    };
    // For fields without references remap stays an empty function, which must be tested before it
    // is called.
    if constexpr (FieldTraits<M>::kRefs) {
      f.remap = [member](Component& c, const RemapTable& t) { FieldTraits<M>::remap(static_cast<T&>(c).*member, t); };
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class R>
  TypeBuilder& op(const char* name, R (T::*fn)()) {
    info_.operations[name] = {ArgKind::None, [fn](Component& c, const Arg&) { (static_cast<T&>(c).*fn)(); }};
    return *this;
  }

  template <class R, class P>
  TypeBuilder& op(const char* name, R (T::*fn)(P)) {
    // The dereference relies on the caller having matched the argument to the kind stored here.
    // Whatever fn returns is dropped.
    info_.operations[name] = {detail::argKindFor<P>(), [fn](Component& c, const Arg& a) {
                                (static_cast<T&>(c).*fn)(*argAs<std::decay_t<P>>(a));
                              }};
    return *this;
  }

  TypeBuilder& sequence(const char* name, Sequence (T::*fn)()) {
    // A coroutine's body does not run yet: Sequence suspends at its start until it is first
    // resumed.
    info_.sequences[name] = {ArgKind::None, [fn](Component& c, const Arg&) { return (static_cast<T&>(c).*fn)(); }};
    return *this;
  }

  template <class P>
  TypeBuilder& sequence(const char* name, Sequence (T::*fn)(P)) {
    info_.sequences[name] = {detail::argKindFor<P>(), [fn](Component& c, const Arg& a) {
                               return (static_cast<T&>(c).*fn)(*argAs<std::decay_t<P>>(a));
                             }};
    return *this;
  }

  // Takes over the fields and operations a base class describes.
  template <class B>
  TypeBuilder& inherit() {
    static_assert(std::is_base_of_v<B, T>);
    // The base writes into the same TypeInfo, so order matters: an op described after this
    // replaces a base op of the same name, while a repeated field is appended and
    // TypeInfo::field() finds the first.
    TypeBuilder<B> base(info_);
    B::describe(base);
    return *this;
  }

 private:
  TypeInfo& info_;
};

}  // namespace eng
