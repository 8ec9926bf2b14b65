#pragma once
#include "engine/core/Core.h"

namespace eng {
class Engine;
}

// The intro cut scene of one hunting level, on that level's object group. From the moment the group
// exists the navigation markers and the ring chain are off; the cut scene shows the level through its
// own camera for `time` seconds and then hands over to the HUD.
class CreateTimeLine : public eng::Component {
 public:
  static constexpr const char* kTypeName = "CreateTimeLine";
  static void describe(eng::TypeBuilder<CreateTimeLine>& b);

  eng::Ref<eng::GameObject> Camera;  // the cut-scene camera, with its own animation; may be empty
  float time = 0;                    // seconds the cut scene lasts

  void created() override;

  eng::Sequence OnSetAnimation();

  // The end of every intro: markers and ring chain back on, the HUD shown.
  static void handOverToHud(eng::Engine& engine);

 private:
  static void setRingChainEnabled(eng::Engine& engine, bool on);
  static void setMarkersEnabled(eng::Engine& engine, bool on);
};
