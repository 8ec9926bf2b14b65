#pragma once
#include "engine/core/Core.h"

class SharkController;

// Bridge between the player's controls and the shark: the on-screen up/down and sprint controls call
// its operations, and each frame it turns the bound keys and pad buttons into the same calls. A key
// does only what its on-screen control may: where the level hides the up/down or the sprint control
// (its own active flag is off), that key does nothing either. The mission controller also uses it to
// stop the shark when a level is won.
class InputControl : public eng::Component {
 public:
  static constexpr const char* kTypeName = "InputControl";
  static void describe(eng::TypeBuilder<InputControl>& b);

  // Filled by a scene-wide search when empty.
  eng::Ref<SharkController> sharkControl;
  // The on-screen controls whose switching by the level the keys follow; empty means always allowed.
  eng::Ref<eng::GameObject> upDownControls;
  eng::Ref<eng::GameObject> sprintControl;

  void started() override;
  void update() override;

  // Without a shark this only searches for one: the value is dropped, the next call takes effect.
  void OnMoveUpDown(float val);
  // Writes forward = 2 on press and on release; the shark reads its stick again once the sprint ends.
  void OnSprint(bool boolValue);
  void OnStopSharkOnComplete();

 private:
  void findShark();
  void readKeys();
  static bool allowed(const eng::Ref<eng::GameObject>& control);

  bool keyDiving_ = false;
  bool keySprinting_ = false;
  bool invertClimb_ = false;
};
