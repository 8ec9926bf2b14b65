#pragma once

namespace eng {
class TypeRegistry;
}

// Registers the components of the player-shark subsystem for scene files.
void registerSharkTypes(eng::TypeRegistry& types);
