// Meat pieces: the mouth pulls them in like prey; only the jaw heals the shark, and only with meat
// tagged "Meat".
#include "PreyWorld.h"
#include "shark/PlayerStats.h"

namespace preytest {
namespace {

class MeatPiece : public PreyWorld {
 protected:
  int health() const { return component<PlayerStats>("/Shark").CurrentHealt; }
  eng::Vec3 jawAt() const { return object("/Shark/Jaw").transform().position(); }
};

struct MeatCase {
  const char* path;
  bool jawOpen;  // the bite window (jaw and mouth) rather than the mouth alone
  int healed;
};

TEST_F(MeatPiece, PulledInAndRemovedByTheMouthHealingOnlyThroughTheJaw) {
  const MeatCase cases[] = {
      {"/Meat", false, 0},    // the mouth alone eats it but heals nothing
      {"/Meat", true, 5},     // the jaw closes on it: meatPoint
      {"/Gristle", true, 0},  // not tagged "Meat": eaten, no heal
  };
  for (const MeatCase& c : cases) {
    SCOPED_TRACE(std::string(c.path) + (c.jawOpen ? " jaw" : " mouth"));
    play(Mode::Hunting, 3, "prey_scene.json");
    const int before = health();
    const size_t buzzes = vibrations();
    ASSERT_FALSE(sharkAttacks());
    eng::GameObject& meat = object(c.path);
    shark().DisableAttack();
    if (c.jawOpen) {
      shark().AttackEvent();
      meat.transform().setPosition(jawAt());
    } else {
      shark().AttackSharkWhale();
      meat.transform().setPosition(mouth().transform().position() + eng::Vec3(0, 0, 0.4));
    }
    frames(1);
    EXPECT_TRUE(component<Meat>(c.path).wasBittenFlag);
    EXPECT_TRUE(sharkAttacks());
    EXPECT_TRUE(effect("/Shark/MeatDetector/BiteEffect").isPlaying());
    frames(3);
    EXPECT_FALSE(exists(c.path));
    EXPECT_EQ(health() - before, c.healed);
    EXPECT_EQ(countLogged("One peace of meath detected"), c.healed ? 1u : 0u);
    EXPECT_EQ(vibrations(), buzzes) << "meat gives no buzz";
    EXPECT_FALSE(popupShown()) << "nor a pop-up";
    engine.log().clearCapture();
  }
}

TEST_F(MeatPiece, FloatsWhereItWasScatteredUntilBitten) {
  play(Mode::Hunting, 3, "prey_scene.json");
  const eng::Vec3 at = object("/Meat").transform().position();
  seconds(1);
  const eng::Rigidbody& body = component<eng::Rigidbody>("/Meat");
  EXPECT_FALSE(body.useGravity());
  EXPECT_FLOAT_EQ(body.drag(), 1);
  EXPECT_TRUE(near(object("/Meat").transform().position(), at));
}

}  // namespace
}  // namespace preytest
