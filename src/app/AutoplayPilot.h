#pragma once
#include <map>
#include <optional>
#include <vector>

#include "app/ButtonReaction.h"
#include "app/KeyHands.h"
#include "engine/core/Core.h"

class SharkController;

namespace app {

// Plays the gameplay scene like a player would: it only touches the input feed and the on-screen
// buttons. The Game calls it before each frame, so what it feeds is seen in that frame. In the keys
// style it plays as a person at a keyboard: key presses only (no pointer, no on-screen control, menus
// by their focus), each a reaction time after what it saw.
class AutoplayPilot {
 public:
  enum class Style { Touch, Keys };

  explicit AutoplayPilot(eng::Engine& engine, Style style = Style::Touch)
      : engine_(engine), buttons_(engine), hud_(engine), style_(style) {}

  void beforeFrame();
  // The level was won and its tally credited.
  bool done() const;
  // At the new-shark offer, watch the video for the shark (then press OK on the success panel) instead
  // of declining; an offer whose video does not come is declined after a while.
  void watchTheOffer() { watchOffer_ = true; }
  // The offer's video was watched to its end and the shark granted.
  bool offerWon() const { return offerWon_; }

 private:
  void answerPanels();
  void readBriefingThenOk();
  void answerOffer();
  void steer(SharkController& shark);
  std::vector<eng::GameObject*> remainingTargets() const;
  bool passedBy(const SharkController& shark, const eng::GameObject& target) const;
  eng::GameObject* nearest(const std::vector<eng::GameObject*>& targets, eng::Vec3 from) const;
  void turnToward(SharkController& shark, eng::Vec3 to);
  void pitchToward(SharkController& shark, eng::Vec3 to);
  void holdPointer(bool held);
  // The keys style: panels by their focus, steering by the bound keys.
  bool pressByKeys(const char* panel, const char* button);
  void steerByKeys(SharkController& shark, eng::Vec3 to);
  void letGo();

  eng::Engine& engine_;
  // Panel buttons wait for a person's reaction; the HUD's up and down controls are held all level.
  ButtonReaction buttons_;
  ActiveScreen hud_;
  Style style_;
  KeyHands hands_;
  bool pointerHeld_ = false;
  std::optional<double> briefingShownAt_;
  bool watchOffer_ = false;
  bool offerWon_ = false;
  std::optional<double> watchPressedAt_;
  eng::Ref<eng::GameObject> target_;
  double targetSince_ = 0;
  // Targets given up on for a while (reached but not taken, or chased too long), by when they expire.
  std::map<const eng::GameObject*, double> resting_;
};

}  // namespace app
