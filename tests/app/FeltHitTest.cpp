// A bite and a boat strike in the shipped gameplay scene are felt: the chase camera jolts and the
// pads in the player's hands rumble, a strike harder than a bite.
#include <utility>
#include <vector>

#include "ShippedGame.h"
#include "engine/input/Input.h"
#include "shark/CameraShake.h"
#include "shark/SharkController.h"
#include "world/BoatAttckScript.h"
#include "world/HumanEatNew.h"

namespace {

struct RecordingMotor final : eng::RumbleMotor {
  std::vector<std::pair<float, int>> calls;
  bool rumble(float strength, int milliseconds) override {
    calls.emplace_back(strength, milliseconds);
    return true;
  }
};

class FeltHitTest : public apptest::ShippedGame {
 protected:
  void SetUp() override {
    ShippedGame::SetUp();
    engine_.system<eng::Input>()->setRumbleMotor(&motor);
  }
  void TearDown() override {
    engine_.system<eng::Input>()->setRumbleMotor(nullptr);
    ShippedGame::TearDown();
  }
  // Opens the shark's jaws and holds `prey` just in front of its mouth until `taken` says so.
  template <class Taken>
  void biteInto(eng::GameObject& prey, Taken taken) {
    auto& shark = component<SharkController>("/Player");
    seconds(0.5);  // the shark settled into its idle loop, from which it attacks
    shark.Attacking();
    const eng::Transform& mouth = object("/Player/MeatDetector").transform();
    for (int i = 0; i < 75 && !taken(); ++i) {
      prey.transform().setPosition(mouth.position() + shark.transform().forward() * 1.2f);
      frames(1);
    }
    ASSERT_TRUE(taken());
  }
  CameraShake& shake() { return component<CameraShake>("/Main Camera"); }
  size_t vibrations() const {
    size_t n = 0;
    for (const auto& call : device_->calls()) n += call.kind == eng::DeviceCall::Kind::Vibrate;
    return n;
  }

  RecordingMotor motor;
};

TEST_F(FeltHitTest, ABiteJoltsTheCameraBuzzesTheDeviceAndRumblesThePad) {
  play("hunting", 1);
  HumanEatNew* swimmer = engine_.findFirst<HumanEatNew>();
  ASSERT_TRUE(swimmer);
  ASSERT_FALSE(shake().shaking());
  biteInto(swimmer->gameObject(), [&] { return swimmer->wasBittenFlag; });
  EXPECT_TRUE(shake().shaking());
  EXPECT_EQ(vibrations(), 1u);
  ASSERT_EQ(motor.calls.size(), 1u);
  EXPECT_GT(motor.calls[0].first, 0.3f);
  seconds(0.6);
  EXPECT_FALSE(shake().shaking()) << "settled well within a second";
}

TEST_F(FeltHitTest, ABoatStrikeRumblesHarderAndLongerThanABite) {
  play("hunting", 4);  // attack boats
  BoatAttckScript* boat = engine_.findFirst<BoatAttckScript>();
  ASSERT_TRUE(boat);
  const int wrecked = Constant::currentBoatDestroy;
  biteInto(boat->gameObject(), [&] { return Constant::currentBoatDestroy > wrecked; });
  EXPECT_TRUE(shake().shaking());
  ASSERT_FALSE(motor.calls.empty());
  const auto strike = motor.calls.front();
  EXPECT_GE(strike.first, 0.9f);
  EXPECT_GE(strike.second, 250);
}

}  // namespace
