#pragma once

namespace eng {
class TypeRegistry;
}

// Registers the ads components for scene files and code.
void registerAdsTypes(eng::TypeRegistry& types);
