/*
 * Holds two tables, one of the components a scene must contain and one of what a component needs
 * set, and checks a loaded scene against them. The small templates at the top turn a member
 * pointer or a lambda into a table row that works on a plain component. The checker walks the
 * scene's objects and the kept ones, noting the types it meets, running the rows filed under the
 * component's type name and testing the calls bound to buttons. Only after that walk can it tell
 * which required types are absent. Problems are collected as text, so one bad object does not stop
 * the check.
 */
#include "app/SceneContract.h"

#include <map>
#include <set>

#include "ads/AdsCounter.h"
#include "ads/AdsShownRandem.h"
#include "engine/core/Core.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "menus/GameUrl.h"
#include "menus/LoadLevelOnClick.h"
#include "menus/Loading.h"
#include "menus/LoadingScreen1.h"
#include "menus/LoadingScreen2.h"
#include "menus/NewSharkUnlock.h"
#include "menus/PlayerSelection.h"
#include "mission/FreeModeScript.h"
#include "mission/GamePlayController.h"
#include "shark/FogControl.h"
#include "shark/InputControl.h"
#include "shark/PlayerStats.h"
#include "shark/SetSharkModel.h"
#include "shark/SetSharkTexture.h"
#include "shark/SetYPostionScript.h"
#include "shark/SharkController.h"
#include "shark/SimpleFixedCamera.h"
#include "shark/SimpleFreeCamera.h"
#include "state/CameraFade.h"
#include "world/BoatScript.h"
#include "world/CollectCoinBags.h"
#include "world/CreateTimeLine.h"
#include "world/DemagePopup.h"
#include "world/Destructible.h"
#include "world/FishKill.h"
#include "world/HumanKill.h"
#include "world/Level4Script.h"
#include "world/LevelController.h"
#include "world/RingCalaculate.h"
#include "world/RingCollection.h"
#include "world/StrikePopup.h"
#include "world/SwimingGirlKill.h"
#include "world/WaypointController.h"
#include "world/WoodenChestOpen.h"

namespace app {
namespace {

// The least length of the lists that hold one entry per shark; longer lists pass as well.
constexpr size_t kSharks = 9;
constexpr size_t kLevels = 20;

// The scenes that receive both shared groups of types in buildPresenceTable.
const char* const kGameplay[] = {"Level1", "FreeMode"};

template <class C>
const C* as(const eng::Component& c) {
  // Gives null when the component is not a C, which rule() relies on.
  return dynamic_cast<const C*>(&c);
}

// A rule on the whole component.
template <class C>
ReferenceRule rule(const std::string& field, std::function<std::string(const C&)> check) {
  // The row is filed under C's own type name, which must equal what the component's typeName()
  // returns, or the checker will not find it. A component that turns out not to be a C yields an
  // empty text and so counts as having no problem.
  return {C::kTypeName, field, true, "", [check](const eng::Component& c) {
            const C* self = as<C>(c);
            return self ? check(*self) : std::string();
          }};
}

// A single reference that must be set.
template <class C, class T>
ReferenceRule one(const std::string& field, eng::Ref<T> C::*member) {
  // C is deduced from the member pointer. For a member inherited from a base class the language
  // deduces the base, and the row would then be filed under the base's type name. The field name
  // is captured by value because the check outlives this call.
  return rule<C>(field, [field, member](const C& c) { return (c.*member) ? "" : field + " is not set"; });
}

// With 7 entries where 9 are needed, the field "models" gives "models holds 7 of the 9 entries
// needed"; 9 or more give an empty text.
std::string tooShort(const std::string& field, size_t n, size_t count) {
  return n >= count ? ""
                    : field + " holds " + std::to_string(n) + " of the " + std::to_string(count) + " entries needed";
}

// A list of at least `count` references, every one set.
template <class C, class T>
ReferenceRule every(const std::string& field, std::vector<eng::Ref<T>> C::*member, size_t count = 1) {
  // The length is tested first, then the whole list, also past `count`: a UIImage list of three
  // whose last entry is empty fails with "UIImage entry 2 is not set" although two would do. The
  // default count of 1 makes an empty list a problem.
  return rule<C>(field, [field, member, count](const C& c) -> std::string {
    const auto& list = c.*member;
    if (list.size() < count) return tooShort(field, list.size(), count);
    for (size_t i = 0; i < list.size(); ++i)
      if (!list[i]) return field + " entry " + std::to_string(i) + " is not set";
    return "";
  });
}

// A list of at least `count` entries, which may be empty references.
template <class C, class T>
ReferenceRule entries(const std::string& field, std::vector<T> C::*member, size_t count) {
  // Looks at the length alone, so the code using such a list must still expect empty entries.
  return rule<C>(field, [field, member, count](const C& c) { return tooShort(field, (c.*member).size(), count); });
}

template <class C>
ReferenceRule optional(const std::string& field, const std::string& why) {
  // The check is an empty function, and calling it would throw. Passing false for `required` keeps
  // the row out of the checker's map, so it is not called there.
  return {C::kTypeName, field, false, why, nullptr};
}

// An effect point: an object whose particle system the game plays.
std::string effectProblem(const eng::GameObject* point, const std::string& what) {
  // The particle system must sit on the point itself; one on a child does not count here, unlike
  // in effectTemplate.
  if (!point) return what + " is missing";
  return point->getComponent<eng::ParticleSystem>() ? "" : what + " /" + point->name() + " has no particle system";
}

// An effect template copied into the scene: it must have particles of its own.
template <class C>
ReferenceRule effectTemplate(const std::string& field, eng::Ref<eng::GameObject> C::*member) {
  return rule<C>(field, [field, member](const C& c) -> std::string {
    const eng::GameObject* effect = (c.*member).get();
    if (!effect) return field + " is not set";
    return effect->getComponentInChildren<eng::ParticleSystem>(true) ? "" : field + " has no particle system";
  });
}

// The shark's effect points: the pick-up effect (own first child), the head's effect, and the bite and
// strike effects (the mouth's first two children).
std::string sharkEffectProblems(const SharkController& shark) {
  // The four texts are all built before the loop starts, and the first one that is not empty is
  // returned. A shark with several bad effect points therefore shows one at a time, and the next
  // appears once the first is put right. An unset meatDetector also shows up here, as a missing
  // bite effect, besides the row of its own.
  const eng::GameObject& self = shark.gameObject();
  const eng::GameObject* head = self.findChild("Head");
  const eng::GameObject* mouth = shark.meatDetector.get();
  for (const std::string& problem : {effectProblem(self.child(0), "the pick-up effect"),
                                     effectProblem(head ? head->child(0) : nullptr, "the head effect"),
                                     effectProblem(mouth ? mouth->child(0) : nullptr, "the bite effect"),
                                     effectProblem(mouth ? mouth->child(1) : nullptr, "the strike effect")})
    if (!problem.empty()) return problem;
  return "";
}

bool inside(const eng::GameObject* object, const eng::GameObject* ancestor) {
  // The walk starts at the object itself, so an object counts as inside itself. If either pointer
  // is null the result is false, which leaves unset references to their own rows.
  for (const eng::GameObject* o = object; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

// Rows may stand in any order, but those of one type are run, and their problems listed, in the
// order given here. An `optional` row names its class outright, as it has no member pointer to
// deduce it from.
std::vector<ReferenceRule> buildReferenceTable() {
  return {
      // The shark and its cameras.
      one("biteDetector", &SharkController::biteDetector),
      one("meatDetector", &SharkController::meatDetector),
      one("biteParent", &SharkController::biteParent),
      rule<SharkController>("", sharkEffectProblems),
      every("meatObjArray", &PlayerStats::meatObjArray),
      effectTemplate("waterRingEffect", &SetYPostionScript::waterRingEffect),
      one("particlePos", &SetYPostionScript::particlePos),
      entries("myMat", &SetSharkTexture::myMat, kSharks),
      every("skinParts", &SetSharkTexture::skinParts),
      entries("models", &SetSharkModel::models, kSharks),
      one("lookTarget", &SimpleFixedCamera::lookTarget),
      one("cameraTargetPosition", &SimpleFixedCamera::cameraTargetPosition),
      one("lookTarget", &SimpleFreeCamera::lookTarget),
      one("bubbleParticle", &FogControl::bubbleParticle),
      every("trailArr", &FogControl::trailArr, 2),
      one("sharkControl", &InputControl::sharkControl),
      // The mission and the level set-up.
      one("mainPanel", &GamePlayController::mainPanel),
      one("pausePanel", &GamePlayController::pausePanel),
      one("gFailPanel", &GamePlayController::gFailPanel),
      one("gCompletePanel", &GamePlayController::gCompletePanel),
      one("RateDialog", &GamePlayController::RateDialog),
      one("objectivePanel", &GamePlayController::objectivePanel),
      one("loading", &GamePlayController::loading),
      one("victoryPanel", &GamePlayController::victoryPanel),
      one("newSharkPanel", &GamePlayController::newSharkPanel),
      one("_next", &GamePlayController::_next),
      every("UIImage", &GamePlayController::UIImage, 2),
      one("scoreTxt", &GamePlayController::scoreTxt),
      one("lblLevelScore", &GamePlayController::lblLevelScore),
      one("lblDamageScore", &GamePlayController::lblDamageScore),
      one("lblTotalScore", &GamePlayController::lblTotalScore),
      entries("killTxt", &GamePlayController::killTxt, 5),
      one("HelicoterObj", &GamePlayController::HelicoterObj),
      one("surfaceParticle", &GamePlayController::surfaceParticle),
      optional<GamePlayController>("lblKill",
                                   "the top-centre ring counter; a scene without a ring chain may leave it out"),
      one("_player", &LevelController::_player),
      one("_camera", &LevelController::_camera),
      every("_PlayerSP", &LevelController::_PlayerSP, kLevels),
      every("_levelObj", &LevelController::_levelObj, kLevels),
      entries("_levelObj1", &LevelController::_levelObj1, kLevels),
      every("_PlayerSP1", &LevelController::_PlayerSP1, kLevels),
      every("Enviroments", &LevelController::Enviroments, 2),
      every("UIObj", &LevelController::UIObj, 3),
      one("waterCollider", &LevelController::waterCollider),
      optional<CreateTimeLine>("Camera", "a level without a cut scene has no camera of its own"),
      one("Enviroments", &FreeModeScript::Enviroments),
      one("mainPanel", &FreeModeScript::mainPanel),
      one("pausePane", &FreeModeScript::pausePane),
      // Prey and pick-ups: each plays an effect of its own.
      effectTemplate("blood", &HumanKill::blood),
      effectTemplate("blood", &FishKill::blood),
      effectTemplate("blood", &SwimingGirlKill::blood),
      effectTemplate("coinParticle", &RingCollection::coinParticle),
      effectTemplate("coinParticle", &CollectCoinBags::coinParticle),
      effectTemplate("_particle", &WoodenChestOpen::_particle),
      one("anim", &WoodenChestOpen::anim),
      every("ringCollections", &RingCalaculate::ringCollections),
      rule<WaypointController>("waypoints",
                               [](const WaypointController& w) -> std::string {
                                 // An empty list has no valid index, so it is reported before the
                                 // index is looked at.
                                 if (w.waypoints.empty()) return "waypoints is empty";
                                 for (size_t i = 0; i < w.waypoints.size(); ++i)
                                   if (!w.waypoints[i]) return "waypoints entry " + std::to_string(i) + " is not set";
                                 // The sign is tested before the cast, since -1 as a size_t would
                                 // be a huge number. With three waypoints the indices 0 to 2 pass
                                 // and 3 is reported.
                                 return w.targetWaypointIndex >= 0 && size_t(w.targetWaypointIndex) < w.waypoints.size()
                                            ? ""
                                            : "targetWaypointIndex lies outside waypoints";
                               }),
      // Boats of spectators and breakables with a diver inside.
      every("tempAudience", &BoatScript::tempAudience),
      every("girlsAudience", &BoatScript::girlsAudience),
      one("boatObj", &Level4Script::boatObj),
      optional<ColliderWithShark>("healthBar", "the strikes count without a bar; only the bar step is skipped"),
      rule<Destructible>(
          "BrokenModel",
          [](const Destructible& d) { return d.brokenModel() ? "" : std::string("BrokenModel is not set"); }),
      rule<Destructible>("ScubaDiver",
                         [](const Destructible& d) -> std::string {
                           // The reference has to be tested first, because the next step calls
                           // through it.
                           if (!d.scubaDiver()) return "ScubaDiver is not set";
                           return d.scubaDiver()->getComponent<WaypointController>()
                                      ? ""
                                      : "ScubaDiver has no WaypointController to release";
                         }),
      rule<StrikePopup>("popup",
                        [](const StrikePopup& p) -> std::string {
                          // Two separate faults get separate texts: no popup at all, or a popup
                          // object without the component on it.
                          if (!p.popup) return "popup is not set";
                          return p.popup->getComponent<DemagePopup>() ? "" : "popup carries no DemagePopup";
                        }),
      // Panels and menus.
      one("img", &CameraFade::img),
      one("loadingSlider", &LoadingScreen2::loadingSlider),
      one("ProgressText", &LoadingScreen2::ProgressText),
      optional<LoadingScreen2>("LoadingCircle", "the spinner is an optional decoration"),
      every("adsObj", &AdsShownRandem::adsObj, 4),
      rule<AdsCounter>("",
                       [](const AdsCounter& a) -> std::string {
                         return a.gameObject().childCount() >= 2 ? "" : "it needs two child objects to choose between";
                       }),
      rule<GameUrl>("url", [](const GameUrl& g) { return g.url.empty() ? std::string("url is empty") : ""; }),
      every("shark", &NewSharkUnlock::shark, kSharks),
      one("startsObj", &NewSharkUnlock::startsObj),
      one("rewardObjt", &NewSharkUnlock::rewardObjt),
      one("succesPaanel", &NewSharkUnlock::succesPaanel),
      rule<NewSharkUnlock>("rewardObjt",
                           [](const NewSharkUnlock& c) -> std::string {
                             // Hiding startsObj hides what lies below it, so the two must not be
                             // nested this way round. If they are the same object, that is
                             // reported too.
                             return inside(c.rewardObjt.get(), c.startsObj.get())
                                        ? "rewardObjt lies inside startsObj, so the offer hides itself as it comes up"
                                        : "";
                           }),
      every("bikeArr", &PlayerSelection::bikeArr, kSharks),
      every("bSpecArr", &PlayerSelection::bSpecArr, 3),
      one("_nextBtn", &PlayerSelection::_nextBtn),
      one("_buyBtn", &PlayerSelection::_buyBtn),
      one("loadingPanel", &PlayerSelection::loadingPanel),
      one("bikePrice", &PlayerSelection::bikePrice),
      one("lockImage", &PlayerSelection::lockImage),
      one("leftBtn", &PlayerSelection::leftBtn),
      one("rightBtn", &PlayerSelection::rightBtn),
      one("bar", &Loading::bar),
      one("fillImage", &LoadingScreen1::fillImage),
      one("counter", &LoadingScreen1::counter),
      one("loadingPanel", &LoadLevelOnClick::loadingPanel),
      rule<LoadLevelOnClick>("",
                             [](const LoadLevelOnClick& c) -> std::string {
                               // The receiver is sought among the components of the same object
                               // only; a parent or child with the operation does not satisfy the
                               // rule.
                               for (const auto& other : c.gameObject().components())
                                 if (other->type().operation(LoadLevelOnClick::kLoadMessage)) return "";
                               return std::string("its message ") + LoadLevelOnClick::kLoadMessage +
                                      " has no receiver on its object";
                             }),
  };
}

std::vector<PresenceRule> buildPresenceTable() {
  // Types are plain strings here, compared exactly with the component's typeName(). A misspelt
  // name still compiles and then shows up as a type missing from its scene. A row given twice
  // would be reported twice.
  std::vector<PresenceRule> rows = {
      {"Boot", "VariableIntilize"},
      {"Boot", "_AdsManager"},
      {"Boot", "AppServicesScript"},
      {"MainMenu", "mmManager"},
      {"MainMenu", "myDailyRewardScript"},
      {"MainMenu", "RewardScript"},
      {"MainMenu", "CashCalculate"},
      {"SharkSelection", "PlayerSelection"},
      {"LevelSelection", "modeSelection"},
      {"LevelSelection", "LevelManager"},
      {"LevelSelection", "LoadLevelOnClick"},
      {"Level1", "GamePlayController"},
      {"Level1", "LevelController"},
      {"Level1", "UITextTypeWriter"},
      {"Level1", "NewSharkUnlock"},
      {"Level1", "RateUsScript"},
      {"Level1", "Loading"},
      {"Level1", "RingCalaculate"},
      {"Level1", "CreateTimeLine"},
      {"FreeMode", "FreeModeScript"},
      {"Level1", "Level4Script"},
      {"Level1", "RingCollection"},
      {"Level1", "DrownToSwim"},
      {"Level1", "CameraFade"},
      {"Level1", "CameraFadeNew"},
      {"Level1", "AdsCounter"},
      {"Level1", "InGamePromo"},
      {"Level1", "GameUrl"},
      {"LevelSelection", "LoadingScreen2"},
      {"LevelSelection", "SceneSwitcher"},
      {"SharkSelection", "AdsShownRandem"},
      {"SharkSelection", "PromotionGameNew"},
      {"SharkSelection", "GameUrl"},
      {"SharkSelection", "InGamePromo"},
      {"SharkSelection", "RateButton"},
  };
  // Every kind of prey, pick-up, boat and breakable is met in the levels and in free mode.
  for (const char* scene : kGameplay)
    for (const char* type : {"HumanEat", "HumanEatNew", "HumanKill", "FishKill", "SwimingGirlKill", "baloonScript",
                             "WoodenChestOpen", "CollectCoinBags", "BoatAttckScript", "BoatScript", "ColliderWithShark",
                             "Destructible", "StrikePopup", "WaypointController"})
      rows.push_back({scene, type});
  // Thirteen types for each of the two scenes, so 26 rows; a type added here becomes compulsory in
  // both.
  for (const char* scene : kGameplay)
    for (const char* type : {"SharkController", "PlayerStats", "SetSharkTexture", "SetSharkModel", "SetYPostionScript",
                             "InputControl", "SimpleCamera", "SimpleFixedCamera", "SimpleFreeCamera", "CameraShake",
                             "FogControl", "UnderWaterFog", "AudioManager"})
      rows.push_back({scene, type});
  return rows;
}

std::string pathOf(const eng::GameObject& object) {
  std::string path;
  // Climbs from the object to its root and puts each name in front: an object "Text" in "Box" in
  // "Canvas" gives "/Canvas/Box/Text".
  for (const eng::GameObject* o = &object; o; o = o->parent()) path = "/" + o->name() + path;
  return path;
}

// A bound call reaches a component of its type on its target, and that component has the operation.
std::string callProblem(const std::string& event, const eng::PersistentCall& call) {
  // The tests go from target to receiver to operation, as each needs the one before it, and the
  // first failure is returned.
  const eng::GameObject* target = call.target.get();
  if (!target) return event + " calls " + call.component + "." + call.op + " on no object";
  const eng::Component* receiver = target->componentOfType(call.component);
  if (!receiver)
    return event + " calls " + call.component + "." + call.op + " but " + pathOf(*target) + " has no " + call.component;
  // A call may name either an operation or a sequence of the receiver's type; it is a problem only
  // when neither exists.
  if (!receiver->type().operation(call.op) && !receiver->type().sequence(call.op))
    return event + " calls " + call.component + "." + call.op + ", which " + call.component + " does not have";
  return "";
}

// Serves a single pass over one scene: the set of seen types and the problem list fill up during
// run(), which then gives the list away. Use a new checker for another pass. It keeps a reference
// to the scene, which must outlive it.
class SceneChecker {
 public:
  explicit SceneChecker(const eng::Scene& scene) : scene_(scene) {
    // Stores pointers to the rows instead of copies, which holds because the table is a static
    // that is not changed after it is built. A multimap is needed as one type can have many rows.
    for (const ReferenceRule& r : requiredReferences())
      if (r.required) rules_.emplace(r.type, &r);
  }

  std::vector<SceneProblem> run(const std::vector<const eng::GameObject*>& kept) {
    // Both walks must come before the presence test, which reads the types they record. Components
    // on kept objects count as present, so one that the load moved out of the scene is not
    // reported as missing.
    for (const auto& root : scene_.roots()) visit(*root);
    for (const eng::GameObject* root : kept) visit(*root);
    for (const PresenceRule& p : requiredComponents())
      if (p.scene == scene_.name() && !seen_.count(p.type)) add("(scene)", "no " + p.type + " in the scene");
    // A member is not moved from on return by itself; without std::move the list would be copied.
    return std::move(problems_);
  }

 private:
  void visit(const eng::GameObject& object) {
    // Goes depth first, an object before its children, and does not ask whether an object is
    // active.
    for (const auto& component : object.components()) {
      // Records the exact type name, so a component of a derived class does not stand in for its
      // base in the presence test.
      seen_.insert(component->typeName());
      checkRules(object, *component);
      // The cast also accepts classes derived from Button, whereas the rules above go by exact
      // type name.
      if (const auto* button = dynamic_cast<const eng::Button*>(component.get())) checkButton(object, *button);
    }
    for (const auto& child : object.children()) visit(*child);
  }

  void checkRules(const eng::GameObject& object, const eng::Component& component) {
    // A type without rows gives an empty range, and the loop does nothing.
    auto [from, to] = rules_.equal_range(component.typeName());
    for (auto it = from; it != to; ++it) {
      const ReferenceRule& r = *it->second;
      // Catches a row whose field name the type no longer knows, and then skips the row's check,
      // so a row adds one problem at most. Rows with an empty field name concern the whole
      // component and go straight to the check.
      if (!r.field.empty() && !component.type().field(r.field))
        add(pathOf(object), component.typeName() + " has no field " + r.field + " (the contract is out of date)");
      else if (std::string what = r.check(component); !what.empty())
        add(pathOf(object), component.typeName() + ": " + what);
    }
  }

  void checkButton(const eng::GameObject& object, const eng::Button& button) {
    // Pairs the event with the name used in the text, so a bad call on onPress reads
    // "Button.onPress calls ...". Each bad call becomes a problem of its own.
    const std::pair<const char*, const eng::Event*> events[] = {
        {"onClick", &button.onClick}, {"onPress", &button.onPress}, {"onRelease", &button.onRelease}};
    for (const auto& [name, event] : events)
      for (const auto& call : event->persistent())
        if (std::string what = callProblem(std::string("Button.") + name, call); !what.empty())
          add(pathOf(object), what);
  }

  // Problems on kept objects carry the name of the scene being checked too.
  void add(const std::string& object, const std::string& what) { problems_.push_back({scene_.name(), object, what}); }

  const eng::Scene& scene_;
  std::multimap<std::string, const ReferenceRule*> rules_;
  std::set<std::string> seen_;
  std::vector<SceneProblem> problems_;
};

}  // namespace

const std::vector<PresenceRule>& requiredComponents() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::vector<PresenceRule> table = buildPresenceTable();
  return table;
}

const std::vector<ReferenceRule>& requiredReferences() {
  // Must stay one lasting table returned by reference, as SceneChecker keeps pointers to its rows.
  static const std::vector<ReferenceRule> table = buildReferenceTable();
  return table;
}

std::vector<SceneProblem> checkScene(const eng::Scene& scene, const std::vector<const eng::GameObject*>& kept) {
  return SceneChecker(scene).run(kept);
}

}  // namespace app
