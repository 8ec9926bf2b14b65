#pragma once

namespace eng {
class TypeRegistry;
}

// Registers the components of the mission subsystem for scene files.
void registerMissionTypes(eng::TypeRegistry& types);
