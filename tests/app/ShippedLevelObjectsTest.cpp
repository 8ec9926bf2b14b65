// The object kinds of the shipped levels and free mode, played in the shipped scenes: touched by the
// shark's head or struck by its open mouth as in play.
#include <set>

#include "ShippedGame.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Text3D.h"
#include "mission/GamePlayController.h"
#include "shark/SharkController.h"
#include "state/CameraFadeNew.h"
#include "world/BoatScript.h"
#include "world/CollectCoinBags.h"
#include "world/ColliderWithShark.h"
#include "world/DemagePopup.h"
#include "world/DrownToSwim.h"
#include "world/HumanEatNew.h"
#include "world/HumanKill.h"
#include "world/Level4Script.h"
#include "world/RingCalaculate.h"
#include "world/SwimingGirlKill.h"
#include "world/WaypointController.h"
#include "world/WoodenChestOpen.h"
#include "world/baloonScript.h"

namespace apptest {
namespace {

// Contact is made by moving things onto the shark, not by steering it, so a test depends on
// neither the controls nor the route.
class ShippedLevelObjects : public ShippedGame {
 protected:
  SharkController& shark() { return component<SharkController>("/Player"); }
  eng::GameObject& head() { return object("/Player/Head"); }
  eng::GameObject& mouth() { return object("/Player/MeatDetector"); }

  // The first active object carrying a T: the level group of the level played is the only one active.
  template <class T>
  eng::GameObject& first() {
    T* c = engine_.findFirst<T>();
    if (!c) throw std::runtime_error(std::string("no active ") + T::kTypeName);
    return c->gameObject();
  }
  // Ends any attack first, so the contact is a touch and not a bite; the two frames let the engine
  // see the new position and report the contact.
  void ontoHead(eng::GameObject& target, eng::Vec3 offset = eng::Vec3(0)) {
    shark().DisableAttack();
    target.transform().setPosition(head().transform().position() + offset);
    frames(2);
  }
  void intoMouth(eng::GameObject& target, eng::Vec3 offset = eng::Vec3(0)) {
    // Starts the attack before the target arrives, so the contact finds the mouth already
    // striking.
    shark().AttackSharkWhale();
    target.transform().setPosition(mouth().transform().position() + offset);
    frames(2);
  }
  void awayAndBack(eng::GameObject& target) {
    const eng::Vec3 at = target.transform().position();
    // A second strike needs a new contact, so the target spends two frames 60 units off before it
    // comes back; left in place it would still be in the old one.
    target.transform().setPosition(at + eng::Vec3(0, 0, 60));
    frames(2);
    intoMouth(target);
  }
  std::string popupText() {
    // Empty both when there is no popup and when it is hidden.
    eng::GameObject* popup = GamePlayController::Instance->scoreTxt.get();
    return popup && popup->activeSelf() ? popup->getComponent<eng::Text>()->text() : "";
  }
  // Counts the scene's root objects only, and leaves out those already marked for destruction.
  size_t copies(const std::string& templateName) {
    size_t n = 0;
    for (const auto& root : engine_.activeScene()->roots())
      n += root->name() == templateName + "(Clone)" && !root->destroyPending();
    return n;
  }
};

TEST_F(ShippedLevelObjects, AChestOpensAndPaysACoinBagSparklesOnTheSharkAndAPlainOneLeavesAnEffectThatClearsItself) {
  play("hunting", 3);
  eng::GameObject& chest = first<WoodenChestOpen>();
  // The Ref turns false once the object is destroyed, which the plain reference chest cannot show.
  const eng::Ref<eng::GameObject> opened(&chest);
  ontoHead(chest);
  EXPECT_TRUE(chest.getComponent<eng::Animator>()->getBool("Open"));
  EXPECT_TRUE(chest.child(chest.childCount() - 1)->activeSelf()) << "the sparkle shows";
  EXPECT_EQ(popupText(), "+15");
  seconds(2.3);
  EXPECT_FALSE(opened) << "the chest goes";

  // Bags tagged coin play the shark's own effect and leave no copy; the others leave a CoinEffect
  // copy. The two lists keep the cases apart.
  std::vector<eng::GameObject*> tagged, plain;
  for (CollectCoinBags* bag : engine_.findAll<CollectCoinBags>())
    (bag->gameObject().compareTag("coin") ? tagged : plain).push_back(&bag->gameObject());
  ASSERT_FALSE(tagged.empty());
  ontoHead(*tagged.front());
  EXPECT_EQ(popupText(), "+10");
  EXPECT_TRUE(object("/Player").child(0)->getComponent<eng::ParticleSystem>()->isPlaying())
      << "the shark's own pick-up effect sparkles";
  EXPECT_EQ(copies("CoinEffect"), 0u);

  play("hunting", 4);
  // The load replaced the scene, so pointers gathered in the previous level must not be used
  // again.
  plain.clear();
  for (CollectCoinBags* bag : engine_.findAll<CollectCoinBags>())
    if (!bag->gameObject().compareTag("coin")) plain.push_back(&bag->gameObject());
  ASSERT_FALSE(plain.empty()) << "even levels hold plain bags";
  ontoHead(*plain.front());
  EXPECT_EQ(copies("CoinEffect"), 1u);
  seconds(1.8);
  EXPECT_EQ(copies("CoinEffect"), 0u) << "gone once its sparks are out, before any timed removal";
}

TEST_F(ShippedLevelObjects, ABalloonIgnoresTheHeadAndTheOpenMouthLaunchesIt) {
  play("hunting", 11);
  eng::GameObject& balloon = first<baloonScript>();
  const auto& body = *balloon.getComponent<eng::Rigidbody>();
  // The touch comes first, while gravity is still off, so the later change can come from the
  // strike alone.
  ontoHead(balloon);
  EXPECT_FALSE(body.useGravity());
  intoMouth(balloon);
  EXPECT_EQ(popupText(), "+20");
  EXPECT_TRUE(body.useGravity());
  EXPECT_GT(body.velocity().y, 5) << "launched upward";
}

// Two strikes break a crate or a hull; each shows its damage as a number, the second frees the diver.
TEST_F(ShippedLevelObjects, CratesAndHullsBreakOnTheSecondStrikeShowTheDamageAndFreeTheirDiver) {
  struct Case {
    const char* mode;
    int level;
    const char* holder;  // the breakable's parent, found by the start of its name
  };
  for (const Case& c :
       {Case{"hunting", 5, "DiverCrate"}, Case{"hunting", 6, "DiverHull"}, Case{"free", 0, "DiverCrate"}}) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.level) + " " + c.holder);
    // A level of 0 picks the FreeMode scene; play() stores no level for that mode.
    play(c.mode, c.level, c.level ? "Level1" : "FreeMode");
    ColliderWithShark* breakable = nullptr;
    // rfind(text, 0) == 0 means the name starts with text, so a numbered holder such as
    // DiverCrate2 would match too; with several, the last one found is used.
    for (ColliderWithShark* b : engine_.findAll<ColliderWithShark>())
      if (b->gameObject().parent()->name().rfind(c.holder, 0) == 0) breakable = b;
    ASSERT_TRUE(breakable);
    eng::GameObject& holder = *breakable->gameObject().parent();
    // The diver is the holder's second child, and its waypoint swimming stays off until the break
    // sets it free.
    eng::GameObject& diver = *holder.child(1);
    auto& swim = *diver.getComponent<WaypointController>();
    ASSERT_FALSE(swim.isEnabled());

    intoMouth(breakable->gameObject());
    // The first strike shows 60 and leaves 40; another of the same size would leave -20, which is
    // why the later check asks for zero or less.
    EXPECT_FLOAT_EQ(breakable->tHealth, 40);
    const auto popups = engine_.findAll<DemagePopup>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups.front()->gameObject().getComponent<eng::Text3D>()->text(), "60");
    // The number must be gone before the second strike, so the count of 1 after it can only be a
    // new number.
    seconds(1.5);
    EXPECT_TRUE(engine_.findAll<DemagePopup>().empty()) << "the number fades and goes";

    awayAndBack(breakable->gameObject());
    EXPECT_LE(breakable->tHealth, 0);
    EXPECT_EQ(engine_.findAll<DemagePopup>().size(), 1u);
    EXPECT_TRUE(swim.isEnabled());
    // Taken once the diver is free, so the distance measured is its own swimming.
    const eng::Vec3 freed = diver.transform().position();
    seconds(1);
    EXPECT_GT(glm::length(diver.transform().position() - freed), 1) << "the diver swims away";
    EXPECT_EQ(copies(std::string(c.holder) == "DiverCrate" ? "CratePieces" : "HullPieces"), 1u);
  }
}

TEST_F(ShippedLevelObjects, AnAudienceBoatSailsAndStruckItSinksWithItsGirlsOnDeck) {
  play("hunting", 4);
  eng::GameObject& boat = first<BoatScript>();
  const BoatScript& script = *boat.getComponent<BoatScript>();
  // The boat carries two sets of people: tempAudience is hidden by the strike, and girlsAudience,
  // hidden until then, takes its place.
  for (const auto& girl : script.girlsAudience) EXPECT_FALSE(girl->activeSelf());
  const eng::Vec3 start = boat.transform().position();
  seconds(2);
  EXPECT_GT(glm::length(boat.transform().position() - start), 3) << "it sails its loop";

  intoMouth(boat);
  for (const auto& fan : script.tempAudience) EXPECT_FALSE(fan->activeSelf());
  for (const auto& girl : script.girlsAudience) EXPECT_TRUE(girl->activeSelf());
  // Measured after the strike, so the drop of more than 1 unit happens in the three seconds that
  // follow.
  const float struckAt = boat.transform().position().y;
  seconds(3);
  EXPECT_LT(boat.transform().position().y, struckAt - 1) << "it sinks";
}

TEST_F(ShippedLevelObjects, ABoatOfSpectatorsComesOutAfterTheThirdPersonIsEaten) {
  play("hunting", 8);
  eng::GameObject& watcher = first<Level4Script>();
  eng::GameObject& late = *watcher.getComponent<Level4Script>()->boatObj;
  // The boat is checked before each bite, with 0, 1 and 2 eaten, so one that came out early would
  // fail.
  for (int eaten = 0; eaten < 3; ++eaten) {
    EXPECT_FALSE(late.activeSelf()) << eaten << " eaten";
    intoMouth(first<HumanEatNew>());
    frames(3);
  }
  EXPECT_EQ(Constant::currentHumanKill, 3);
  EXPECT_TRUE(late.activeInHierarchy());
}

TEST_F(ShippedLevelObjects, DiversAndTheSwimmingGirlDieOnContactWithoutCountingAsTargets) {
  struct Case {
    int level;
    std::string name;  // the start of the name of the victim's holder
    bool bleeds;       // a blood copy; a "human" one bleeds through the shark's head effect
  };
  for (const Case& c : {Case{5, "ScubaDiver", true}, Case{1, "SwimmingGirl", true}, Case{10, "Snorkeler", false}}) {
    SCOPED_TRACE(c.name);
    play("hunting", c.level);
    eng::GameObject* victim = nullptr;
    eng::Ref<eng::GameObject> removed;  // what goes after 2.2 s
    for (HumanKill* k : engine_.findAll<HumanKill>())
      if (k->gameObject().parent()->name().rfind(c.name, 0) == 0) removed = victim = &k->gameObject();
    for (SwimingGirlKill* k : engine_.findAll<SwimingGirlKill>())
      if (k->gameObject().parent()->name().rfind(c.name, 0) == 0) {
        // HumanKill's own object is removed, while for SwimingGirlKill it is the parent, so
        // removed has to follow a different object in each case.
        victim = &k->gameObject();
        removed = victim->parent();
      }
    ASSERT_TRUE(victim);
    ontoHead(*victim);
    // It is 1 for each of the three victims, so the count has to start again at 0 with each
    // play().
    EXPECT_EQ(Constant::RingCount, 1);
    EXPECT_EQ(Constant::currentHumanKill, 0) << "not one of the level's people";
    EXPECT_EQ(copies("BloodEffect"), c.bleeds ? 1u : 0u);
    if (!c.bleeds) {
      EXPECT_TRUE(head().child(0)->getComponent<eng::ParticleSystem>()->isPlaying()) << "the head effect bleeds";
    }
    if (c.name == "ScubaDiver") {
      for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(victim->child(i)->activeSelf()) << "child " << i;
    }
    seconds(2.3);
    EXPECT_FALSE(removed);
    EXPECT_EQ(copies("BloodEffect"), 0u);
  }
}

TEST_F(ShippedLevelObjects, InTheDiverLevelsEachEatenDiverRevealsABonusRing) {
  play("hunting", 13);
  RingCalaculate& chain = *engine_.findFirst<RingCalaculate>();
  // Five frames run before the chain's list is read.
  seconds(0.1);
  ASSERT_EQ(chain.ringCollections.size(), 3u);
  EXPECT_TRUE(chain.ringCollections[0]->activeSelf());
  EXPECT_FALSE(chain.ringCollections[1]->activeSelf());
  // One diver eaten moves the chain on by one: ring 0 was already showing, and now ring 1 appears.
  intoMouth(first<HumanEatNew>());
  frames(2);
  EXPECT_TRUE(chain.ringCollections[1]->activeSelf());
}

// Every pose of the eleven is struck by someone in the hunting levels.
TEST_F(ShippedLevelObjects, TheBeachesShowEverySwimmerPose) {
  const std::vector<std::string> poses = {"IsSwimming",  "SwimmingInside", "SwimmingTop", "TubeSwimming",
                                          "TubeSitting", "JetSki",         "Ideal",       "Shivering",
                                          "IsDrowing",   "IsWaving",       "IsSitting"};
  // Poses are gathered across the levels listed, so each needs just one person in one of them, and
  // a level that holds the only user of a pose cannot be dropped.
  std::set<std::string> seen;
  size_t drowning = 0;
  for (int level : {2, 8, 9, 10, 12, 14, 15, 16, 19, 20}) {
    play("hunting", level);
    // Thirty frames for the people to take up their poses.
    seconds(0.6);
    for (HumanEatNew* prey : engine_.findAll<HumanEatNew>())
      for (const auto& pose : poses)
        if (prey->anim && prey->anim->getBool(pose)) seen.insert(pose);
    for (DrownToSwim* d : engine_.findAll<DrownToSwim>()) drowning += d->anim && d->anim->getBool("IsDrowing");
  }
  for (const auto& pose : poses) EXPECT_TRUE(seen.count(pose)) << pose;
  EXPECT_GT(drowning, 0u) << "the drowning swimmers carry DrownToSwim with their animator";
}

TEST_F(ShippedLevelObjects, FreeModeHoldsEveryKind) {
  play("free", 0, "FreeMode");
  EXPECT_FALSE(engine_.findAll<HumanKill>().empty());
  EXPECT_FALSE(engine_.findAll<SwimingGirlKill>().empty());
  EXPECT_FALSE(engine_.findAll<baloonScript>().empty());
  EXPECT_FALSE(engine_.findAll<WoodenChestOpen>().empty());
  EXPECT_FALSE(engine_.findAll<CollectCoinBags>().empty());
  EXPECT_FALSE(engine_.findAll<BoatScript>().empty());
  EXPECT_GE(engine_.findAll<ColliderWithShark>().size(), 2u) << "a crate and a hull";
  // Two frames after the touch the opened chest is still in the scene, so the second first() finds
  // it again.
  ontoHead(first<WoodenChestOpen>());
  EXPECT_TRUE(first<WoodenChestOpen>().getComponent<eng::Animator>()->getBool("Open"));
}

// OK on the briefing fades the screen in from black: the full-screen image and the camera's cover.
TEST_F(ShippedLevelObjects, PlayBeginsWithAFadeFromBlack) {
  for (const char* mode : {"hunting", "fun"}) {
    SCOPED_TRACE(mode);
    play(mode, 2);
    seconds(1.5);
    EXPECT_FLOAT_EQ(CameraFadeNew::Alpha(), 1) << "the view waits covered behind the briefing";
    EXPECT_FALSE(shown("/Canvas/ScreenFade/Image"));
    ASSERT_TRUE(press("/Canvas/ObjectivePanel/OkButton"));
    frames(1);
    EXPECT_TRUE(shown("/Canvas/ScreenFade/Image"));
    // Counted from the press, 0.52 seconds have passed after this step and 1.22 by the last
    // checks, so the fade must be partway at the first and over by the second.
    seconds(0.5);
    EXPECT_GT(CameraFadeNew::Alpha(), 0.2f);
    EXPECT_LT(CameraFadeNew::Alpha(), 0.8f);
    seconds(0.7);
    EXPECT_FALSE(shown("/Canvas/ScreenFade/Image"));
    EXPECT_FLOAT_EQ(CameraFadeNew::Alpha(), 0);
  }
}

// The complete panel shows one of its two promotion cards by the level's parity; each opens its page.
TEST_F(ShippedLevelObjects, TheCompletePanelPromotesOneGameByTheLevelsParity) {
  const std::string cards = "/Canvas/CompletePanel/PromotionCards";
  for (int level : {7, 8}) {
    play("hunting", level);
    // The panel is opened directly, so the level need not be won to see its cards.
    object("/Canvas/CompletePanel").setActive(true);
    frames(1);
    const bool odd = level % 2;
    EXPECT_EQ(shown(cards + "/Featured"), odd) << level;
    EXPECT_EQ(shown(cards + "/MoreGames"), !odd) << level;
    ASSERT_TRUE(press(cards + (odd ? "/Featured/Open" : "/MoreGames/Open")));
  }
  // The device keeps its calls across the two loads, so a count of 1 shows that each page was
  // opened once over both levels.
  EXPECT_EQ(urlsOpened("https://play.google.com/store/apps/details?id=com.saltmarshgames.reefracer"), 1u);
  EXPECT_EQ(urlsOpened("https://play.google.com/store/apps/developer?id=Saltmarsh+Games"), 1u);
}

}  // namespace
}  // namespace apptest
