#pragma once
#include "engine/core/Core.h"

namespace app {

// Blinks a light on a delayed repeating call and announces waves from a timed sequence.
class DemoBeacon : public eng::Component {
 public:
  static constexpr const char* kTypeName = "DemoBeacon";
  static void describe(eng::TypeBuilder<DemoBeacon>& b) {
    b.field("light", &DemoBeacon::light)
        .field("blinkSeconds", &DemoBeacon::blinkSeconds)
        .field("waveSeconds", &DemoBeacon::waveSeconds)
        .op("Blink", &DemoBeacon::blink)
        .sequence("Announce", &DemoBeacon::announce);
  }

  eng::Ref<eng::GameObject> light;
  float blinkSeconds = 0.5f;
  float waveSeconds = 2;

  void started() override;
  void blink();
  eng::Sequence announce();
  int waves() const { return waves_; }

 private:
  int waves_ = 0;
};

}  // namespace app
