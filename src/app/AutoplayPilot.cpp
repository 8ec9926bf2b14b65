#include "app/AutoplayPilot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "menus/MenuFocus.h"
#include "mission/MissionOutcome.h"
#include "shark/SharkController.h"
#include "state/Constant.h"
#include "world/BoatAttckScript.h"
#include "world/FishKill.h"
#include "world/HumanEat.h"
#include "world/HumanEatNew.h"
#include "world/HumanKill.h"
#include "world/RingCollection.h"

namespace app {

namespace {
constexpr float kDegrees = 180.f / std::numbers::pi_v<float>;
// The shark's yaw command grows by this much per frame of full stick while the pointer is held.
constexpr float kYawPerFrame = 0.1f;
// Heading error (degrees) that asks for a full turn.
constexpr float kFullTurnError = 25.f;
constexpr float kPitchDeadBand = 3.f;
constexpr float kMaxElevation = 40.f;
constexpr float kFullCommand = 0.99f;
// A target that the snout passed this close without taking it is left for a while.
constexpr float kReachDistance = 2.5f;
constexpr float kSnoutAhead = 1.3f;
// Within this distance a smaller heading error already slows the shark, so it turns in tighter.
constexpr float kNearDistance = 8.f;
constexpr double kChaseLimit = 40;
constexpr double kRestTime = 6;
constexpr double kBriefingReadTime = 3;
// The keys style: a turn key is held while the heading is off by more than this, judged on where the
// heading will be a reaction time on (the turn under way carries on meanwhile, as a person allows for).
constexpr float kKeyTurnBand = 4.f;
constexpr float kFullTurnDegreesPerSecond = 120.f;
constexpr float kLookAhead = 0.2f;
// Where the pilot's finger rests: clear of the HUD buttons.
constexpr eng::Vec2 kFingerAt{640, 300};

// Prey that was taken switches its colliders off.
bool canBeTaken(const eng::GameObject& o) {
  for (eng::Collider* c : o.getComponents<eng::Collider>())
    if (c->isEnabled()) return true;
  return false;
}

float wrapDegrees(float a) {
  a = std::fmod(a + 180.f, 360.f);
  if (a < 0) a += 360.f;
  return a - 180.f;
}

template <class T>
void addObjects(const eng::Engine& engine, std::vector<eng::GameObject*>& out, const char* tag = nullptr,
                bool exceptTag = false) {
  for (T* c : engine.findAll<T>()) {
    eng::GameObject& o = c->gameObject();
    if (!o.activeInHierarchy() || o.destroyPending() || !canBeTaken(o)) continue;
    if (tag && (o.compareTag(tag) != !exceptTag)) continue;
    out.push_back(&o);
  }
}
}  // namespace

bool AutoplayPilot::done() const {
  const auto* outcome = engine_.system<MissionOutcome>();
  return outcome && outcome->levelWon();
}

void AutoplayPilot::beforeFrame() {
  if (auto* input = engine_.system<eng::Input>()) hands_.apply(*input, engine_.time().unscaledTime());
  answerPanels();
  SharkController* shark = engine_.findFirst<SharkController>();
  eng::Scene* scene = engine_.activeScene();
  eng::GameObject* hud = scene ? scene->find("/Canvas/MainPanel") : nullptr;
  if (!shark || !hud || !hud->activeInHierarchy() || Constant::isGameComplete) {
    letGo();
    return;
  }
  steer(*shark);
}

void AutoplayPilot::letGo() {
  if (style_ == Style::Touch) {
    holdPointer(false);
    return;
  }
  const double now = engine_.time().unscaledTime();
  for (const char* key : {"w", "a", "d", "q", "e"}) hands_.hold(key, false, now);
}

void AutoplayPilot::answerPanels() {
  readBriefingThenOk();
  if (style_ == Style::Keys) {
    pressByKeys("/Canvas/NewSharkPanel", "CloseButton");
    pressByKeys("/Canvas/RateUsPanel", "LaterButton");
    return;
  }
  answerOffer();
  buttons_.press("/Canvas/RateUsPanel/LaterButton");
}

void AutoplayPilot::answerOffer() {
  constexpr const char* kWatch = "/Canvas/NewSharkPanel/Offer/WatchButton";
  constexpr const char* kClose = "/Canvas/NewSharkPanel/Offer/CloseButton";
  constexpr const char* kOk = "/Canvas/NewSharkPanel/Success/Frame/OkButton";
  constexpr double kVideoWaitSeconds = 20;
  if (!watchOffer_) {
    buttons_.press(kClose);
    return;
  }
  if (buttons_.press(kOk)) {
    offerWon_ = true;
    return;
  }
  const double now = engine_.time().unscaledTime();
  if (!watchPressedAt_) {
    if (buttons_.press(kWatch)) watchPressedAt_ = now;
    return;
  }
  if (now - *watchPressedAt_ > kVideoWaitSeconds) buttons_.press(kClose);
}

// The briefing is typed a second after the panel shows: read it before pressing OK, as a player would.
void AutoplayPilot::readBriefingThenOk() {
  constexpr const char* kOk = "/Canvas/ObjectivePanel/OkButton";
  eng::Scene* scene = engine_.activeScene();
  eng::GameObject* ok = scene ? scene->find(kOk) : nullptr;
  if (!ok || !ok->activeInHierarchy()) {
    briefingShownAt_.reset();
    return;
  }
  const double now = engine_.time().unscaledTime();
  if (!briefingShownAt_) briefingShownAt_ = now;
  if (now - *briefingShownAt_ < kBriefingReadTime) return;
  if (style_ == Style::Keys)
    pressByKeys("/Canvas/ObjectivePanel", "OkButton");
  else
    buttons_.press(kOk);
}

void AutoplayPilot::holdPointer(bool held) {
  auto* input = engine_.system<eng::Input>();
  if (!input || held == pointerHeld_) return;
  if (held) {
    // The pilot plays as a finger on a touch screen, with the on-screen controls that brings up.
    input->touched();
    input->pressPointer(kFingerAt, 0);
  } else
    input->releaseAll();
  pointerHeld_ = held;
}

std::vector<eng::GameObject*> AutoplayPilot::remainingTargets() const {
  std::vector<eng::GameObject*> out;
  if (Constant::currentHumanKill < Constant::totalHunmanKill) {
    addObjects<HumanEatNew>(engine_, out);
    addObjects<HumanEat>(engine_, out, "Bird", true);
    addObjects<HumanKill>(engine_, out);
  }
  if (Constant::currentBirdKill < Constant::totalBirdsKill) addObjects<HumanEat>(engine_, out, "Bird");
  if (Constant::currentRingCount < Constant::totalRingCount) addObjects<RingCollection>(engine_, out);
  if (Constant::currentBoatDestroy < Constant::totalBoatDestoy) addObjects<BoatAttckScript>(engine_, out);
  if (Constant::currentFishesEat < Constant::totalFishesEat) addObjects<FishKill>(engine_, out);
  return out;
}

// The mouth went past the target without taking it: it lies behind the snout and close by.
bool AutoplayPilot::passedBy(const SharkController& shark, const eng::GameObject& target) const {
  const eng::Transform& body = shark.gameObject().transform();
  const eng::Vec3 snout = body.position() + body.forward() * kSnoutAhead;
  const eng::Vec3 toTarget = target.transform().position() - snout;
  return glm::length(toTarget) < kReachDistance && glm::dot(toTarget, body.forward()) < 0;
}

eng::GameObject* AutoplayPilot::nearest(const std::vector<eng::GameObject*>& targets, eng::Vec3 from) const {
  const double now = engine_.time().unscaledTime();
  eng::GameObject* best = nullptr;
  float bestDistance = 0;
  for (eng::GameObject* t : targets) {
    auto rest = resting_.find(t);
    if (rest != resting_.end() && rest->second > now) continue;
    float d = glm::length(t->transform().position() - from);
    if (!best || d < bestDistance) {
      best = t;
      bestDistance = d;
    }
  }
  return best;
}

void AutoplayPilot::steer(SharkController& shark) {
  const eng::Vec3 at = shark.gameObject().transform().position();
  const double now = engine_.time().unscaledTime();
  std::vector<eng::GameObject*> targets = remainingTargets();
  eng::GameObject* current = target_.get();
  bool stillThere = current && std::find(targets.begin(), targets.end(), current) != targets.end();
  if (stillThere && (passedBy(shark, *current) || now - targetSince_ > kChaseLimit)) {
    resting_[current] = now + kRestTime;
    stillThere = false;
  }
  if (!stillThere) {
    current = nearest(targets, at);
    target_ = current;
    targetSince_ = now;
  }
  auto* input = engine_.system<eng::Input>();
  if (!current || !input) {
    letGo();
    return;
  }
  const eng::Vec3 to = current->transform().position();
  if (style_ == Style::Keys) {
    steerByKeys(shark, to);
    return;
  }
  holdPointer(true);
  turnToward(shark, to);
  pitchToward(shark, to);
}

// The pointer is held, so the joystick's "Mouse X" adds to the shark's yaw command each frame: feed
// what closes the gap between the command it has and the one the heading error asks for.
void AutoplayPilot::turnToward(SharkController& shark, eng::Vec3 to) {
  const eng::Vec3 at = shark.gameObject().transform().position();
  const eng::Vec3 ahead = shark.gameObject().transform().forward();
  const float wanted = std::atan2(to.x - at.x, to.z - at.z) * kDegrees;
  const float heading = std::atan2(ahead.x, ahead.z) * kDegrees;
  const float error = wrapDegrees(wanted - heading);
  const float command = std::clamp(error / kFullTurnError, -1.f, 1.f);
  auto* input = engine_.system<eng::Input>();
  input->setAxis(eng::AxisSource::Joystick, "Mouse X", std::clamp((command - shark.yaw) / kYawPerFrame, -1.f, 1.f));
  // Slow down for sharp turns so that a near target does not end up circled forever.
  const bool near = glm::length(to - at) < kNearDistance;
  input->setAxis(eng::AxisSource::Touch, "Vertical", std::abs(error) > (near ? 20 : 60) ? 0.3f : 1.f);
}

// Pitch only comes from the up/down buttons, each setting a full climb or dive: switch between them to
// hold the nose at the elevation that points at the target.
void AutoplayPilot::pitchToward(SharkController& shark, eng::Vec3 to) {
  const eng::Vec3 at = shark.gameObject().transform().position();
  const eng::Vec3 ahead = shark.gameObject().transform().forward();
  const float flat = std::hypot(to.x - at.x, to.z - at.z);
  const float wanted = std::clamp(std::atan2(to.y - at.y, flat) * kDegrees, -kMaxElevation, kMaxElevation);
  const float elevation = std::asin(std::clamp(ahead.y, -1.f, 1.f)) * kDegrees;
  const float error = wanted - elevation;
  if (std::abs(error) < kPitchDeadBand) return;
  // A positive pitch command dives. The command eases back toward zero while the finger is off the
  // screen, so anything short of a full command counts as not yet given.
  const bool climb = error > 0;
  if (climb && shark.pitch > -kFullCommand)
    hud_.press("/Canvas/MainPanel/Controls/UpDownControls/UpButton");
  else if (!climb && shark.pitch < kFullCommand)
    hud_.press("/Canvas/MainPanel/Controls/UpDownControls/DownButton");
}

// A panel's button reached by its focus: Tab until the button has it, then Enter, one key at a time.
bool AutoplayPilot::pressByKeys(const char* panel, const char* button) {
  eng::Scene* scene = engine_.activeScene();
  eng::GameObject* p = scene ? scene->find(panel) : nullptr;
  const MenuFocus* focus = p && p->activeInHierarchy() ? p->getComponent<MenuFocus>() : nullptr;
  if (!focus || hands_.busy()) return false;
  const eng::Button* focused = focus->focused();
  hands_.tap(focused && focused->gameObject().name() == button ? "return" : "tab", engine_.time().unscaledTime());
  return true;
}

void AutoplayPilot::steerByKeys(SharkController& shark, eng::Vec3 to) {
  const double now = engine_.time().unscaledTime();
  const eng::Vec3 at = shark.gameObject().transform().position();
  const eng::Vec3 ahead = shark.gameObject().transform().forward();
  const float turnAhead = kFullTurnDegreesPerSecond * kLookAhead;
  const float error =
      wrapDegrees(std::atan2(to.x - at.x, to.z - at.z) * kDegrees - std::atan2(ahead.x, ahead.z) * kDegrees);
  const float coming = error - shark.yaw * turnAhead;
  hands_.hold("d", coming > kKeyTurnBand, now);
  hands_.hold("a", coming < -kKeyTurnBand, now);
  const bool near = glm::length(to - at) < kNearDistance;
  hands_.hold("w", std::abs(error) <= (near ? 20 : 60), now);

  const float flat = std::hypot(to.x - at.x, to.z - at.z);
  const float wanted = std::clamp(std::atan2(to.y - at.y, flat) * kDegrees, -kMaxElevation, kMaxElevation);
  const float elevation = std::asin(std::clamp(ahead.y, -1.f, 1.f)) * kDegrees;
  // A positive pitch dives: the nose will be lower by then.
  const float climbError = wanted - elevation + shark.pitch * turnAhead;
  hands_.hold("e", climbError > kPitchDeadBand, now);
  hands_.hold("q", climbError < -kPitchDeadBand, now);
}

}  // namespace app
