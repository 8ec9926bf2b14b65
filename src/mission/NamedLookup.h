#pragma once
#include <string>

namespace eng {
class Component;
class Engine;
}  // namespace eng

// Scene-wide lookups of components whose classes live in subsystems this one does not link against
// (the shark's input bridge, the level set-up, the new-shark panel). A class is known by its registered
// type name only, so a class that is not registered, or not in any loaded scene, simply reads as none.

// The first component of that type on an object active in the hierarchy: the active scene first, then
// the objects kept across loads, each depth-first in scene order.
eng::Component* findFirstNamed(eng::Engine& engine, const std::string& typeName);

// Calls the operation, which takes no argument, on that first component. False when there is none;
// an operation the class does not have is logged as an error line.
bool callFirstNamed(eng::Engine& engine, const std::string& typeName, const std::string& op);
