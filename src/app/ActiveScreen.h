#pragma once
#include <string>

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace app {

// The active scene as a player sees it: objects by scene path, whether they show, and the buttons on
// them, pressed through the UI.
class ActiveScreen {
 public:
  explicit ActiveScreen(eng::Engine& engine) : engine_(engine) {}

  // "/Canvas/Panel/Button" in the active scene, shown or not; null when there is none.
  eng::GameObject* find(const std::string& path) const;
  bool shown(const std::string& path) const;
  // Shown, with a button that would click.
  bool canPress(const std::string& path) const;
  // False, and nothing pressed, when it cannot be pressed.
  bool press(const std::string& path) const;

 private:
  eng::Engine& engine_;
};

}  // namespace app
