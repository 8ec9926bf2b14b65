#pragma once

namespace eng {
class TypeRegistry;
}

// Registers the scene-loading, new-shark, rating and link components of the menus subsystem.
void registerLoadingTypes(eng::TypeRegistry& types);
