/*
 * Switches the scene between two states, cut scene and play, by turning the camera, the navigation
 * markers and the ring chain on or off. Creation sets up the waiting state with the camera off as
 * well, and the OnSetAnimation sequence turns the camera on, waits, and ends in the hand-over.
 */
#include "world/CreateTimeLine.h"

#include "engine/render/NavigationMarkers.h"
#include "mission/GamePlayController.h"
#include "mission/NamedLookup.h"

namespace {
// The ring chain belongs to the pick-ups; it is reached by its registered name.
constexpr const char* kRingChain = "RingCalaculate";
}  // namespace

void CreateTimeLine::describe(eng::TypeBuilder<CreateTimeLine>& b) {
  b.field("Camera", &CreateTimeLine::Camera).field("time", &CreateTimeLine::time);
  b.sequence("OnSetAnimation", &CreateTimeLine::OnSetAnimation);
}

void CreateTimeLine::created() {
  setRingChainEnabled(engine(), false);
  if (Camera) Camera->setActive(false);
  setMarkersEnabled(engine(), false);
}

eng::Sequence CreateTimeLine::OnSetAnimation() {
  if (Camera) Camera->setActive(true);
  co_await eng::wait(time);
  if (Camera) Camera->setActive(false);
  handOverToHud(engine());
}

// Static and given only the engine, so an intro without this component can end the same way. Each
// target is looked up at the call and skipped when absent.
void CreateTimeLine::handOverToHud(eng::Engine& engine) {
  setMarkersEnabled(engine, true);
  setRingChainEnabled(engine, true);
  if (GamePlayController* mission = GamePlayController::Instance.get())
    if (mission->mainPanel) mission->mainPanel->setActive(true);
}

void CreateTimeLine::setRingChainEnabled(eng::Engine& engine, bool on) {
  if (eng::Component* chain = findFirstNamed(engine, kRingChain)) chain->setEnabled(on);
}

void CreateTimeLine::setMarkersEnabled(eng::Engine& engine, bool on) {
  if (auto* markers = engine.system<eng::NavigationMarkers>()) markers->setEnabled(on);
}
