#pragma once

namespace eng {

class TypeRegistry;

// The rendering components scene files may name.
void registerRenderTypes(TypeRegistry& types);

}  // namespace eng
