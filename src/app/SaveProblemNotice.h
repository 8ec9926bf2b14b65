#pragma once
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace eng {
class Engine;
class GameObject;
class Prefs;
}  // namespace eng

namespace app {

// Tells the player once per session, on screen over every scene, that progress cannot be saved and
// why (a full disk, a folder gone read-only); the game keeps playing on what it holds in memory.
class SaveProblemNotice final : public eng::EngineSystem {
 public:
  static constexpr double kShownSeconds = 8;
  static constexpr const char* kObjectName = "SaveProblemNotice";

  SaveProblemNotice(eng::Engine& engine, eng::Prefs& prefs) : engine_(engine), prefs_(prefs) {}

  // The sentence shown for a store's failure message.
  static std::string sentence(const std::string& problem);

  void endFrame() override;

 private:
  void show();

  eng::Engine& engine_;
  eng::Prefs& prefs_;
  bool shown_ = false;
  double shownAt_ = 0;
  eng::Ref<eng::GameObject> notice_;
};

}  // namespace app
