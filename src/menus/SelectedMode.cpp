/*
 * Turns the three saved mode keys into one enum value, and that value into a scene name, reading
 * the store afresh on each call.
 */
#include "menus/SelectedMode.h"

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"

SelectedMode selectedMode(const eng::Engine& engine) {
  const eng::Prefs* prefs = engine.system<eng::Prefs>();
  if (!prefs) return SelectedMode::None;
  // Just the value 1 counts as chosen; with several keys at 1, the earlier test wins.
  if (prefs->getInt("huntingMode") == 1) return SelectedMode::Hunting;
  if (prefs->getInt("funMode") == 1) return SelectedMode::Fun;
  if (prefs->getInt("freeMode") == 1) return SelectedMode::Free;
  return SelectedMode::None;
}

const char* sceneOfSelectedMode(const eng::Engine& engine) {
  switch (selectedMode(engine)) {
    case SelectedMode::Hunting:
    case SelectedMode::Fun: return "Level1";
    case SelectedMode::Free: return "FreeMode";
    case SelectedMode::None: break;
  }
  return "";
}
