#pragma once
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Core.h"

// A simple keyboard mover for set-ups without the shark controller: letter keys swim, turn, climb, dive
// and attack, each cross-fading to its legacy clip.
class SharkMovement : public eng::Component {
 public:
  static constexpr const char* kTypeName = "SharkMovement";
  static void describe(eng::TypeBuilder<SharkMovement>& b);

  float m_moveSpeed = 5;   // fast swim, units per second; also the climb/dive rate in degrees per second
  float n_moveSpeed = 30;  // turning rate, degrees per second
  float moveSpeed = 0.5f;  // slow swim, units per second
  eng::Ref<eng::LegacyAnimation> animation;  // taken at start

  void started() override;
  // Runs the operation of the first held key of i, j, l, o, p, k, m, n; at most one per frame.
  void update() override;

  void moveFast();
  void moveSlow();
  void moveRight();
  void moveLeft();
  void moveUp();
  void moveDown();
  void moveAttack1();
  void moveAttack2();
  void moveAttack3();

 private:
  float frameTime() const;
  void fadeTo(const char* clip, float fade = 0.2f);
};
