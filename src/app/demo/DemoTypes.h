/*
 * Declares the demo types' registration; a forward declaration of the registry is enough.
 */
#pragma once

namespace eng {
class TypeRegistry;
}

namespace app {

void registerDemoTypes(eng::TypeRegistry& types);

}  // namespace app
