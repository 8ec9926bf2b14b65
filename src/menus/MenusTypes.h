#pragma once

namespace eng {
class TypeRegistry;
}

// Registers the components of the menus subsystem for scene files.
void registerMenusTypes(eng::TypeRegistry& types);
