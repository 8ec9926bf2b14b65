#pragma once

namespace eng {
class TypeRegistry;
}

// The prey and world-object components, and the level set-up, that scene files may name.
void registerWorldTypes(eng::TypeRegistry& types);
