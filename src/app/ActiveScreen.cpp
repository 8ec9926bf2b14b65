#include "app/ActiveScreen.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

namespace app {

eng::GameObject* ActiveScreen::find(const std::string& path) const {
  eng::Scene* scene = engine_.activeScene();
  return scene ? scene->find(path) : nullptr;
}

bool ActiveScreen::shown(const std::string& path) const {
  eng::GameObject* o = find(path);
  return o && o->activeInHierarchy();
}

bool ActiveScreen::canPress(const std::string& path) const {
  eng::GameObject* o = find(path);
  eng::Button* button = o ? o->getComponent<eng::Button>() : nullptr;
  return button && button->canClick();
}

// Checked first so that a button that is not there yet costs no error line in the log.
bool ActiveScreen::press(const std::string& path) const {
  auto* ui = engine_.system<eng::UiSystem>();
  return ui && canPress(path) && ui->click(path);
}

}  // namespace app
