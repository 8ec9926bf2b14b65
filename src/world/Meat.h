#pragma once
#include "shark/EdibleMeat.h"
#include "world/Edible.h"

// A piece of meat scattered by a shark that died. The mouth pulls it in like prey; the shark's jaw, when
// it touches a piece tagged "Meat", heals its shark by `meatPoint`.
class Meat : public Edible, public EdibleMeat {
 public:
  static constexpr const char* kTypeName = "Meat";
  static void describe(eng::TypeBuilder<Meat>& b);

  int healthPoints() const override { return meatPoint; }

  void started() override { takeBody(); }
  void triggerEnter(eng::Component& otherCollider) override { takeBite(otherCollider); }
};
