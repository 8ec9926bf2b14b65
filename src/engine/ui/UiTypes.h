#pragma once

namespace eng {

class TypeRegistry;

// The user-interface components scene files may name.
void registerUiTypes(TypeRegistry& types);

}  // namespace eng
