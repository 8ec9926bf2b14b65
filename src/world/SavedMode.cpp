/*
 * Tests the mode before the level, so level 5 of fun mode gives false.
 */
#include "world/SavedMode.h"

#include "state/SelectedMode.h"

namespace world {

bool preyRevealsRings(const eng::Engine& engine) {
  if (selectedMode(engine) != SelectedMode::Hunting) return false;
  const int level = selectedLevel(engine, SelectedMode::Hunting);
  return level == 5 || level == 13;
}

}  // namespace world
