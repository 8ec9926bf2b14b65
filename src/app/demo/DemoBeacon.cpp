/*
 * Starts a repeating call that toggles a light and an endless sequence that counts and logs waves,
 * both by the names given in describe().
 */
#include "app/demo/DemoBeacon.h"

namespace app {

void DemoBeacon::started() {
  log().line("Demo scene running");
  callRepeating("Blink", blinkSeconds, blinkSeconds);
  startSequence("Announce");
}

void DemoBeacon::blink() {
  if (eng::GameObject* l = light.get()) l->setActive(!l->activeSelf());
}

eng::Sequence DemoBeacon::announce() {
  for (;;) {
    co_await eng::wait(waveSeconds);
    ++waves_;
    log().line("Demo wave " + std::to_string(waves_));
  }
}

}  // namespace app
