#include "state/StateTypes.h"

#include "engine/core/TypeRegistry.h"
#include "state/VariableIntilize.h"

void registerStateTypes(eng::TypeRegistry& types) { types.add<VariableIntilize>(); }
