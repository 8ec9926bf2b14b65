/*
 * Plays a recorded session back into the engine. Each beforeFrame either uses up one quiet frame
 * of the current run or takes the next recorded entry, keeps its time for frameTime and feeds its
 * input and then its calls to the engine. The caller reads frameTime after beforeFrame, because
 * the time belongs to the entry just taken.
 */
#include "app/SessionReplay.h"

#include "app/Overloaded.h"
#include "engine/ads/AdsSandbox.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/remoteconfig/RemoteConfig.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

namespace app {

SessionReplay::SessionReplay(eng::Engine& engine, Replay replay) : engine_(engine), replay_(std::move(replay)) {}

bool SessionReplay::beforeFrame() {
  // An entry with count 3 is fed once and sets leftInRun_ to 2; the next two calls only count
  // down, feed nothing and leave micros_ as it is, so all three frames run on the same time.
  if (leftInRun_ > 0) {
    --leftInRun_;
    return true;
  }
  if (next_ >= replay_.frames.size()) return false;
  const ReplayFrame& f = replay_.frames[next_++];
  micros_ = f.micros;
  leftInRun_ = f.count - 1;
  feed(f);
  return true;
}

void SessionReplay::feed(const ReplayFrame& frame) {
  if (auto* input = engine_.system<eng::Input>()) {
    for (const eng::InputEvent& e : frame.input)
      std::visit(Overloaded{
                     [&](const eng::AxisSet& a) { input->setAxis(a.source, a.name, a.value); },
                     [&](const eng::AxisMove& a) { input->moveAxis(a.source, a.name, a.delta); },
                     [&](const eng::KeyPress& k) { input->pressKey(k.key); },
                     [&](const eng::KeyRelease& k) { input->releaseKey(k.key); },
                     [&](const eng::PointerPress& p) { input->pressPointer(p.position, p.button); },
                     [&](const eng::PointerMove& p) { input->movePointer(p.position); },
                     [&](const eng::PointerRelease& p) { input->releasePointer(p.button); },
                     [&](const eng::ReleaseEverything&) { input->releaseAll(); },
                     [&](const eng::TouchSeen&) { input->touched(); },
                 },
                 e);
  }
  // Input and calls are recorded in separate lists, so their order holds within each list but not
  // between the two; here all the input goes in first.
  for (const ReplayCall& c : frame.calls) call(c);
}

void SessionReplay::call(const ReplayCall& c) {
  using Call = eng::UiSystem::PointerCall;
  auto* ui = engine_.system<eng::UiSystem>();
  std::visit(Overloaded{
                 [&](const Call& u) {
                   if (!ui) return;
                   switch (u.kind) {
                     case Call::Move: ui->pointerMove(u.point); break;
                     case Call::Down: ui->pointerDown(u.point); break;
                     case Call::Up: ui->pointerUp(u.point); break;
                     case Call::Click: ui->click(u.nameOrPath); break;
                   }
                 },
                 [&](const AdClick& a) {
                   auto* ads = eng::AdsSandbox::find(engine_);
                   if (!ads) return;
                   if (a.close)
                     ads->clickClose();
                   else
                     ads->clickAd();
                 },
                 [&](const PauseNotice& p) { engine_.notifyPause(p.paused); },
                 [&](const ConfigDelivery& d) {
                   if (auto* rc = engine_.system<eng::RemoteConfig>()) rc->inject(d.response);
                 },
                 [&](const ScreenSize& s) {
                   // Both systems get the size. The recorder notes a changed size ahead of the
                   // pointer call that met it, so the layout is in place when that call is
                   // replayed.
                   if (ui) ui->setScreenSize(s.pixels);
                   if (auto* render = engine_.system<eng::RenderSystem>()) render->setScreenSize(s.pixels);
                 },
             },
             c);
}

}  // namespace app
