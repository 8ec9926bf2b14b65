#pragma once
#include "engine/core/Core.h"

class SharkController;

// Bridge between the on-screen up/down and sprint controls and the player's shark: the controls never
// talk to the shark directly. The mission controller also uses it to stop the shark when a level is won.
class InputControl : public eng::Component {
 public:
  static constexpr const char* kTypeName = "InputControl";
  static void describe(eng::TypeBuilder<InputControl>& b);

  // Filled by a scene-wide search when empty.
  eng::Ref<SharkController> sharkControl;

  void started() override;

  // Without a shark this only searches for one: the value is dropped, the next call takes effect.
  void OnMoveUpDown(float val);
  // Writes forward = 2 on press and on release; the shark reads its stick again once the sprint ends.
  void OnSprint(bool boolValue);
  void OnStopSharkOnComplete();

 private:
  void findShark();
};
