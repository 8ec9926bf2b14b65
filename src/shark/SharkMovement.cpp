/*
 * Polls the keyboard each frame and lets the first held key of a fixed table move the object's own
 * transform and choose a clip. The table holds pointers to the same methods that describe()
 * registers as operations, so scene data can trigger the moves by name too. Swims and turns scale
 * their speed by frameTime(), and every move ends in fadeTo(), which does nothing until started()
 * has found an animation component.
 */
#include "shark/SharkMovement.h"

#include <array>
#include <utility>

#include "engine/input/Input.h"

void SharkMovement::describe(eng::TypeBuilder<SharkMovement>& b) {
  b.field("m_moveSpeed", &SharkMovement::m_moveSpeed)
      .field("n_moveSpeed", &SharkMovement::n_moveSpeed)
      .field("moveSpeed", &SharkMovement::moveSpeed)
      .op("moveFast", &SharkMovement::moveFast)
      .op("moveSlow", &SharkMovement::moveSlow)
      .op("moveRight", &SharkMovement::moveRight)
      .op("moveLeft", &SharkMovement::moveLeft)
      .op("moveUp", &SharkMovement::moveUp)
      .op("moveDown", &SharkMovement::moveDown)
      .op("moveAttack1", &SharkMovement::moveAttack1)
      .op("moveAttack2", &SharkMovement::moveAttack2)
      .op("moveAttack3", &SharkMovement::moveAttack3);
}

void SharkMovement::started() {
  time().setTimeScale(1);
  animation = gameObject().getComponent<eng::LegacyAnimation>();
}

void SharkMovement::update() {
  using Move = void (SharkMovement::*)();
  // The order is the priority: with i and j both held only moveFast runs, so the shark swims on
  // without turning. moveSlow has no key and is reached as an operation.
  static constexpr std::array<std::pair<const char*, Move>, 8> kKeys{{
      {"i", &SharkMovement::moveFast},
      {"j", &SharkMovement::moveLeft},
      {"l", &SharkMovement::moveRight},
      {"o", &SharkMovement::moveUp},
      {"p", &SharkMovement::moveDown},
      {"k", &SharkMovement::moveAttack1},
      {"m", &SharkMovement::moveAttack2},
      {"n", &SharkMovement::moveAttack3},
  }};
  const eng::Input* input = engine().system<eng::Input>();
  if (!input) return;
  for (const auto& [key, move] : kKeys) {
    if (input->key(key)) {
      (this->*move)();
      return;
    }
  }
}

float SharkMovement::frameTime() const { return static_cast<float>(time().deltaTime()); }

void SharkMovement::fadeTo(const char* clip, float fade) {
  if (eng::LegacyAnimation* clips = animation.get()) clips->crossFade(clip, fade);
}

void SharkMovement::moveFast() {
  transform().translate({0, 0, m_moveSpeed * frameTime()});
  fadeTo("FastSwim");
}

void SharkMovement::moveSlow() {
  transform().translate({0, 0, moveSpeed * frameTime()});
  fadeTo("SlowSwim");
}

void SharkMovement::moveRight() {
  eng::Transform& t = transform();
  // The pivot lies 2 units to the right, so the shark swims an arc instead of spinning on the
  // spot. At 30 degrees per second a full circle takes 12 seconds.
  t.rotateAround(t.position() + t.right() * 2.0f, {0, 1, 0}, n_moveSpeed * frameTime());
  fadeTo("RT");
}

void SharkMovement::moveLeft() {
  eng::Transform& t = transform();
  // Pivot side and axis are both mirrored, so a positive n_moveSpeed still means a turn to the
  // left.
  t.rotateAround(t.position() - t.right() * 2.0f, {0, -1, 0}, n_moveSpeed * frameTime());
  fadeTo("LT");
}

// A turn about the own right axis: negative lifts the nose.
void SharkMovement::moveUp() {
  transform().rotate({1, 0, 0}, -m_moveSpeed * frameTime());
  fadeTo("DiveOut");
}

void SharkMovement::moveDown() {
  transform().rotate({1, 0, 0}, m_moveSpeed * frameTime());
  fadeTo("DiveIn");
}

void SharkMovement::moveAttack1() { fadeTo("Attack1"); }

void SharkMovement::moveAttack2() {
  log().line("Calling Me....");
  fadeTo("Attack2");
}

void SharkMovement::moveAttack3() { fadeTo("Attack3", 0.8f); }
