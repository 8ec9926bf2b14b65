#include "world/SavedMode.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"

namespace world {

namespace {
int savedInt(const eng::Engine& engine, const std::string& key, int def) {
  const eng::Prefs* prefs = engine.system<eng::Prefs>();
  return prefs ? prefs->getInt(key, def) : def;
}
}  // namespace

bool isHuntingMode(const eng::Engine& engine) { return savedInt(engine, "huntingMode", 0) == 1; }

int huntingLevel(const eng::Engine& engine) { return savedInt(engine, "hLevelSelection", 1); }

bool preyRevealsRings(const eng::Engine& engine) {
  if (!isHuntingMode(engine)) return false;
  const int level = huntingLevel(engine);
  return level == 5 || level == 13;
}

}  // namespace world
