#include "menus/SelectedScene.h"

#include "state/SelectedMode.h"

const char* sceneOfSelectedMode(const eng::Engine& engine) {
  switch (selectedMode(engine)) {
    case SelectedMode::Hunting:
    case SelectedMode::Fun: return "Level1";  // hunting and fun mode share the gameplay scene
    case SelectedMode::Free: return "FreeMode";
    case SelectedMode::None: break;
  }
  return "";
}
