#pragma once

namespace eng {
class TypeRegistry;
}

// Registers the components of the game-state subsystem for scene files.
void registerStateTypes(eng::TypeRegistry& types);
