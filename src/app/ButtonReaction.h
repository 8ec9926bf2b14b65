#pragma once
#include <map>
#include <string>

#include "app/ActiveScreen.h"

namespace eng {
class Engine;
}

namespace app {

// Presses on-screen buttons as a person does: no sooner than a reaction time after the button could
// first be pressed. Asked every frame while a button is awaited, it notices when the button shows.
class ButtonReaction {
 public:
  static constexpr double kReactionSeconds = 0.5;

  explicit ButtonReaction(eng::Engine& engine) : engine_(engine), screen_(engine) {}

  // Presses `path` once it has been pressable for the reaction time; false while it has not.
  bool press(const std::string& path);

 private:
  eng::Engine& engine_;
  ActiveScreen screen_;
  // Unscaled time at which each awaited button became pressable.
  std::map<std::string, double> pressableSince_;
};

}  // namespace app
