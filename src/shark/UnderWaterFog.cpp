/*
 * Registers the fog's two fields and finds the fog to draw by a linear search that skips disabled
 * components.
 */
#include "shark/UnderWaterFog.h"

void UnderWaterFog::describe(eng::TypeBuilder<UnderWaterFog>& b) {
  b.field("fogColor", &UnderWaterFog::fogColor).field("height", &UnderWaterFog::height);
}

UnderWaterFog* UnderWaterFog::firstActive(const eng::Engine& engine) {
  for (UnderWaterFog* fog : engine.findAll<UnderWaterFog>())
    if (fog->isEnabled()) return fog;
  return nullptr;
}
