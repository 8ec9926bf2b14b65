// What a player meets in the shipped gameplay scenes: the new-shark offer that stays up, the shark
// bought or won drawn in play, the sea's surface in free mode, the free camera and the blood of a bite.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ShippedGame.h"
#include "ads/_AdsManager.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NavMarker.h"
#include "engine/render/NavigationMarkers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "levelgen/SharkLooks.h"
#include "shark/SharkController.h"
#include "state/CashCalculate.h"
#include "state/Constant.h"
#include "world/HumanEatNew.h"

namespace apptest {
namespace {

const std::string kOffer = "/Canvas/NewSharkPanel/Offer";

eng::Color hex(const char* text) {
  unsigned r = 0, g = 0, b = 0;
  std::sscanf(text, "#%02x%02x%02x", &r, &g, &b);
  return eng::Color::fromBytes(r, g, b);
}

class ShippedPlay : public ShippedGame {
 protected:
  bool canPress(const std::string& path) {
    eng::GameObject* o = find(path);
    auto* button = o ? o->getComponent<eng::Button>() : nullptr;
    return button && button->canClick();
  }
  // Every target reached: the level's victory runs as if the shark had taken them.
  void reachEveryTarget() {
    Constant::currentHumanKill = Constant::totalHunmanKill;
    Constant::currentBirdKill = Constant::totalBirdsKill;
    Constant::currentRingCount = Constant::totalRingCount;
    Constant::currentBoatDestroy = Constant::totalBoatDestoy;
    Constant::currentFishesEat = Constant::totalFishesEat;
  }
  // Wins hunting level 5 and waits for the new-shark offer's buttons.
  void winLevel5UpToTheOffer() {
    prefs_->setInt("hLevelComplete", 5);  // level 5 is the highest unlocked
    play("hunting", 5);
    ASSERT_TRUE(press("/Canvas/ObjectivePanel/OkButton"));
    reachEveryTarget();
    for (int i = 0; i < 1000 && !canPress(kOffer + "/WatchButton"); ++i) frames(1);
    ASSERT_TRUE(canPress(kOffer + "/WatchButton")) << "the offer comes up after the victory";
  }
  // The player's shark as it is drawn: the build of its own model file, in its own colours.
  eng::Color skin() { return component<eng::MeshRenderer>("/Player/Model/Body").color(); }
  void expectDrawnAs(int shark) {
    const auto& body = component<eng::MeshRenderer>("/Player/Model/Body");
    EXPECT_EQ(body.model(), "models/shark" + std::to_string(shark) + ".glb");
    EXPECT_EQ(skin(), hex(levelgen::kSharkLooks[shark - 1].skin)) << "shark " << shark;
  }
};

// The offer stays on screen with both buttons for as long as the panel is open: a person who reads it
// for half a second or for three can still press either.
TEST_F(ShippedPlay, TheNewSharkOfferKeepsWatchAndClosePressableUntilClosed) {
  winLevel5UpToTheOffer();
  seconds(0.5);
  EXPECT_TRUE(canPress(kOffer + "/WatchButton"));
  EXPECT_TRUE(canPress(kOffer + "/CloseButton"));
  ASSERT_TRUE(press(kOffer + "/WatchButton")) << "with no video ready the offer stays";
  EXPECT_TRUE(shown("/Canvas/Notice/Box")) << "and says there is no video";
  seconds(2.5);
  EXPECT_TRUE(shown(kOffer + "/Pictures/Shark1")) << "the picture of shark 2";
  EXPECT_TRUE(canPress(kOffer + "/WatchButton"));
  ASSERT_TRUE(canPress(kOffer + "/CloseButton"));
  ASSERT_TRUE(press(kOffer + "/CloseButton"));
  EXPECT_EQ(prefs_->getInt("RewardShark"), 2);
  seconds(10);
  EXPECT_FALSE(shown("/Canvas/NewSharkPanel"));
  EXPECT_TRUE(shown("/Canvas/CompletePanel/NextButton")) << "the level ends and goes on";
  EXPECT_EQ(prefs_->getInt("hLevelComplete"), 6) << "level 6 is unlocked";
}

TEST_F(ShippedPlay, ASharkBoughtInTheShopIsTheOneDrawnInPlay) {
  CashCalculate::SetCash(*prefs_, 12000);
  engine_.scenes().loadNow("SharkSelection");
  seconds(0.5);
  ASSERT_TRUE(press("/Canvas/Right"));
  ASSERT_TRUE(press("/Canvas/Buy"));
  ASSERT_EQ(prefs_->getInt("SharkNumber"), 2);
  play("hunting", 1);
  expectDrawnAs(2);
  EXPECT_NE(skin(), hex(levelgen::kSharkLooks[0].skin)) << "shark 2 does not look like shark 1";
}

// The last reward shark, won through the offer's video, is owned, chosen in the shop and drawn in play.
TEST_F(ShippedPlay, Shark9WonByTheOfferIsChosenInTheShopAndDrawnInPlay) {
  prefs_->setInt("RewardShark", 8);
  winLevel5UpToTheOffer();
  EXPECT_TRUE(shown(kOffer + "/Pictures/Shark8")) << "the picture of shark 9";
  _AdsManager::_rewardedAdReward.raise();  // the video was watched to the end
  EXPECT_TRUE(shown("/Canvas/NewSharkPanel/Success"));
  ASSERT_EQ(prefs_->getInt("SharkNumber"), 9);

  engine_.scenes().loadNow("SharkSelection");
  seconds(0.5);
  EXPECT_TRUE(shown("/Stand/Turntable/Shark9"));
  EXPECT_FALSE(shown("/Canvas/Lock"));
  EXPECT_TRUE(canPress("/Canvas/Next"));
  ASSERT_TRUE(press("/Canvas/Left"));
  frames(1);
  ASSERT_TRUE(press("/Canvas/Right"));
  EXPECT_EQ(prefs_->getInt("SharkNumber"), 9) << "browsing back onto it chooses it again";

  play("hunting", 1);
  expectDrawnAs(9);
}

// Climbing with the up control held, the shark reaches the surface and stays in the sea.
TEST_F(ShippedPlay, FreeModeKeepsAClimbingSharkWithinTheSea) {
  play("free", 0, "FreeMode");
  auto* input = engine_.system<eng::Input>();
  input->setAxis(eng::AxisSource::Touch, "Vertical", 1);
  const eng::GameObject& shark = object("/Player");
  float highest = shark.transform().position().y;
  for (int i = 0; i < 500; ++i) {
    press("/Canvas/MainPanel/Controls/UpDownControls/UpButton");
    frames(1);
    highest = std::max(highest, shark.transform().position().y);
  }
  EXPECT_LE(highest, 92.f) << "the surface is at 90";
  EXPECT_GE(shark.transform().position().y, 88.f) << "it climbed all the way";
}

// After C the free camera orbits the shark: two seconds of swimming and turning keep it in view.
TEST_F(ShippedPlay, TheFreeCameraKeepsTheSharkOnScreenWhileItSteers) {
  play("hunting", 1);
  ASSERT_TRUE(press("/Canvas/ObjectivePanel/OkButton"));
  auto* input = engine_.system<eng::Input>();
  input->pressKey("c");
  frames(1);
  input->releaseKey("c");
  input->setAxis(eng::AxisSource::Touch, "Vertical", 1);
  input->setAxis(eng::AxisSource::Touch, "Mouse X", 1);
  const eng::Transform& camera = object("/Main Camera").transform();
  const eng::Transform& shark = object("/Player").transform();
  const eng::Vec3 startedAt = shark.position();
  constexpr float kHalfView = 30;  // half the camera's vertical field of view
  for (int i = 0; i < 100; ++i) {
    frames(1);
    const eng::Vec3 toShark = glm::normalize(shark.position() - camera.position());
    const float off = std::acos(std::clamp(glm::dot(toShark, camera.forward()), -1.f, 1.f)) * 57.2958f;
    ASSERT_LT(off, kHalfView) << "frame " << i << ": the shark is " << off << " degrees off the view's centre";
  }
  EXPECT_GT(glm::distance(shark.position(), startedAt), 3.f) << "the shark swam";
}

// Biting a swimmer plays the blood of the shark's bite effect.
TEST_F(ShippedPlay, BitingASwimmerStartsTheBloodOfTheBite) {
  play("hunting", 1);
  HumanEatNew* swimmer = engine_.findFirst<HumanEatNew>();
  ASSERT_TRUE(swimmer);
  component<SharkController>("/Player").AttackSharkWhale();
  const eng::GameObject& mouth = object("/Player/MeatDetector");
  auto& blood = component<eng::ParticleSystem>("/Player/MeatDetector/BiteEffect");
  bool bled = false;
  for (int i = 0; i < 10 && !bled; ++i) {
    swimmer->transform().setPosition(mouth.transform().position());
    frames(1);
    bled = blood.isPlaying() && blood.particleCount() > 0;
  }
  EXPECT_TRUE(bled);
}

// A bite takes a swimmer a little off the mouth's line, but not one beside the shark or out of reach.
TEST_F(ShippedPlay, ABiteTakesASwimmerInAShortConeInFrontOfTheMouth) {
  struct Case {
    float metres;
    float degreesOffAxis;
    bool eaten;
  };
  for (const Case& c : {Case{2.5f, 20, true}, Case{1.5f, 0, true}, Case{2.5f, 75, false}, Case{6, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.metres) + " m, " + std::to_string(c.degreesOffAxis) + " degrees");
    play("hunting", 1);
    HumanEatNew* swimmer = engine_.findFirst<HumanEatNew>();
    ASSERT_TRUE(swimmer);
    auto& shark = component<SharkController>("/Player");
    const eng::GameObject& mouth = object("/Player/MeatDetector");
    const int killsBefore = Constant::currentHumanKill;
    seconds(0.5);  // the shark settled into its idle loop, from which it attacks
    shark.Attacking();
    for (int i = 0; i < 75 && !swimmer->wasBittenFlag; ++i) {
      const eng::Vec3 ahead = shark.transform().forward();
      const eng::Vec3 side = glm::normalize(glm::cross(ahead, eng::Vec3(0, 1, 0)));
      const float a = glm::radians(c.degreesOffAxis);
      const eng::Vec3 dir = std::cos(a) * ahead + std::sin(a) * side;
      swimmer->transform().setPosition(mouth.transform().position() + dir * c.metres);
      frames(1);
    }
    EXPECT_EQ(swimmer->wasBittenFlag, c.eaten);
    EXPECT_EQ(Constant::currentHumanKill - killsBefore, c.eaten ? 1 : 0);
  }
}

// A swimmer's marker shows from afar and fades out as the shark closes in on it.
TEST_F(ShippedPlay, ATargetsMarkerFadesOutWithinAFewMetresOfTheShark) {
  play("hunting", 1);
  ASSERT_TRUE(press("/Canvas/ObjectivePanel/OkButton"));
  seconds(12);  // past the intro cut scene, on the player's camera
  auto* nav = engine_.system<eng::NavigationMarkers>();
  ASSERT_TRUE(nav);
  eng::GameObject& swimmer = object("/HuntingLevels/HuntLevel01/Swimmer0");
  const eng::Transform& shark = object("/Player").transform();
  auto opacity = [&](float metres) {
    swimmer.transform().setPosition(shark.position() + shark.forward() * metres);
    for (const eng::MarkerIndicator& m : nav->indicators({1280, 720}))
      if (&m.marker->gameObject() == &swimmer) return m.opacity;
    return 0.0f;
  };
  EXPECT_EQ(opacity(40), 1.0f);
  const float halfWay = opacity(7);
  EXPECT_GT(halfWay, 0.2f);
  EXPECT_LT(halfWay, 0.8f);
  EXPECT_EQ(opacity(3), 0.0f) << "close up the marker is gone";
}

// The top-centre counter belongs to the ring chain: a level without one does not show "0/0".
TEST_F(ShippedPlay, TheKillCounterShowsOnlyInLevelsWithARingChain) {
  struct Case {
    const char* mode;
    int level;
    bool shown;
  };
  for (const Case& c : {Case{"hunting", 1, false}, Case{"hunting", 6, true}, Case{"fun", 1, false}}) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.level));
    play(c.mode, c.level);
    seconds(1.5);
    ASSERT_TRUE(press("/Canvas/ObjectivePanel/OkButton"));
    seconds(12);  // past the intro cut scene
    ASSERT_TRUE(shown("/Canvas/MainPanel"));
    EXPECT_EQ(shown("/Canvas/MainPanel/KillLabel"), c.shown);
  }
}

}  // namespace
}  // namespace apptest
