/*
 * Adds each rendering component class to the type registry; a new one needs its own add line here
 * before scene files can name it.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NavMarker.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/StillSea.h"
#include "engine/render/Text3D.h"

namespace eng {

void registerRenderTypes(TypeRegistry& types) {
  types.add<Camera>();
  types.add<MeshRenderer>();
  types.add<Light>();
  types.add<ParticleSystem>();
  types.add<Text3D>();
  types.add<NavMarker>();
  types.add<StillSea>();
}

}  // namespace eng
