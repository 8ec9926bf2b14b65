#pragma once
#include <optional>
#include <string>
#include <variant>

namespace eng {

class GameObject;

// The single optional argument of an operation called by name (delayed calls, messages, button events).
using Arg = std::variant<std::monostate, int, float, bool, std::string, GameObject*>;

enum class ArgKind { None, Int, Float, Bool, String, Object };

const char* argKindName(ArgKind k);
ArgKind argKindOf(const Arg& a);
// Whether an operation taking `wanted` accepts an argument of kind `given`: the same kind, or an int
// where a float is wanted.
bool argFits(ArgKind wanted, ArgKind given);

// Converts an argument to what an operation takes; ints widen to floats, nothing else converts.
template <class P>
std::optional<P> argAs(const Arg& a);

}  // namespace eng
