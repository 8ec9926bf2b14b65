#pragma once
#include <optional>
#include <string>
#include <variant>

namespace eng {

class GameObject;

// The single optional argument of an operation called by name (delayed calls, messages, button events).
using Arg = std::variant<std::monostate, int, float, bool, std::string, GameObject*>;

// The first six follow the alternatives of Arg; OptionalObject is what an operation may take: an object,
// or no argument at all.
enum class ArgKind { None, Int, Float, Bool, String, Object, OptionalObject };

// The parameter of an operation that scene data may call with an object or with nothing (null then).
struct MaybeObject {
  GameObject* object = nullptr;
};

const char* argKindName(ArgKind k);
ArgKind argKindOf(const Arg& a);
// Whether an operation taking `wanted` accepts an argument of kind `given`: the same kind, an int
// where a float is wanted, or an object or nothing where an optional object is wanted.
bool argFits(ArgKind wanted, ArgKind given);

// Converts an argument to what an operation takes; ints widen to floats, nothing else converts.
template <class P>
std::optional<P> argAs(const Arg& a);

}  // namespace eng
