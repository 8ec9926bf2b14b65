#include "engine/render/RenderTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

void registerRenderTypes(TypeRegistry& types) {
  types.add<Camera>();
  types.add<MeshRenderer>();
  types.add<Light>();
}

}  // namespace eng
