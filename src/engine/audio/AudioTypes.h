#pragma once

namespace eng {

class TypeRegistry;

// The audio components scene files may name.
void registerAudioTypes(TypeRegistry& types);

}  // namespace eng
