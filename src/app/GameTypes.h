#pragma once

namespace eng {
class TypeRegistry;
}

namespace app {

// Every component class that scene files may name.
void registerGameTypes(eng::TypeRegistry& types);

}  // namespace app
