// The scene contract over the shipped scenes: every scene keeps it, and a scene with one reference
// taken away fails with one line that names the scene, the object and what is missing.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "RunProgram.h"
#include "ShippedGame.h"
#include "ads/AdsShownRandem.h"
#include "app/SceneContract.h"
#include "engine/ui/LoadingBar.h"
#include "menus/LoadLevelOnClick.h"
#include "menus/LoadingScreen2.h"
#include "menus/NewSharkUnlock.h"
#include "shark/FogControl.h"
#include "shark/SetYPostionScript.h"
#include "shark/SimpleFreeCamera.h"
#include "world/StrikePopup.h"

namespace apptest {
namespace {

// Loads shipped scenes through the fixture's engine and reads their contract problems as plain
// text, so a test can compare whole lists of lines.
class SceneContract : public ShippedGame {
 protected:
  // Checks whichever scene is active at the time of the call and turns each reported problem into
  // its line, in the order checkScene gives them. An empty result means the scene keeps the
  // contract.
  std::vector<std::string> problems() {
    std::vector<std::string> lines;
    for (const auto& p : app::checkScene(*engine_.activeScene())) lines.push_back(p.line());
    return lines;
  }
};

TEST_F(SceneContract, OneReferenceTakenAwayIsNamedInOneLine) {
  struct Case {
    const char* scene;
    std::function<void()> breakIt;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"Level1", [this] { component<SimpleFreeCamera>("/Main Camera").lookTarget = nullptr; },
       "Level1: /Main Camera: SimpleFreeCamera: lookTarget is not set"},
      {"FreeMode", [this] { component<FogControl>("/Main Camera").trailArr.clear(); },
       "FreeMode: /Main Camera: FogControl: trailArr holds 0 of the 2 entries needed"},
      {"Level1", [this] { component<SetYPostionScript>("/Player").waterRingEffect = nullptr; },
       "Level1: /Player: SetYPostionScript: waterRingEffect is not set"},
      {"Level1",
       [this] {
         // Pointing the reward object at startsObj itself is enough for the "lies inside" line:
         // the check counts an object as inside itself. Nothing is null here, so this case covers
         // a relation between two references, not a missing one.
         auto& offer = component<NewSharkUnlock>("/Canvas/NewSharkPanel");
         offer.rewardObjt = offer.startsObj;
       },
       "Level1: /Canvas/NewSharkPanel: NewSharkUnlock: rewardObjt lies inside startsObj, so the offer hides itself "
       "as it comes up"},
      {"LevelSelection", [this] { engine_.destroy(component<eng::LoadingBar>("/Canvas/FreePanel/Play")); },
       "LevelSelection: /Canvas/FreePanel/Play: LoadLevelOnClick: its message LoadNextLevel has no receiver on its "
       "object"},
      {"FreeMode", [this] { component<StrikePopup>("/Scenery/DiverCrate0/Crate").popup = nullptr; },
       "FreeMode: /Scenery/DiverCrate0/Crate: StrikePopup: popup is not set"},
      {"SharkSelection", [this] { component<AdsShownRandem>("/Canvas/PromotionCards").adsObj.pop_back(); },
       "SharkSelection: /Canvas/PromotionCards: AdsShownRandem: adsObj holds 3 of the 4 entries needed"},
      {"LevelSelection", [this] { component<LoadingScreen2>("/Canvas/LevelLoading").ProgressText = nullptr; },
       "LevelSelection: /Canvas/LevelLoading: LoadingScreen2: ProgressText is not set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Loading afresh undoes the damage of the case before. Level1 is broken three times in
    // different ways, and the clean check below would fail if an earlier break were still there.
    engine_.scenes().loadNow(c.scene);
    EXPECT_EQ(problems(), std::vector<std::string>{}) << "the shipped scene keeps the contract";
    c.breakIt();
    // A frame runs between the damage and the check, so the line has to hold after the scene has
    // updated once without the reference.
    frames(1);
    // The whole list is compared, so a break that sets off a second problem fails the case just as
    // a missing line does.
    EXPECT_EQ(problems(), std::vector<std::string>{c.line});
  }
}

// Every row names a field its component really has: a renamed field cannot silently drop its check.
TEST_F(SceneContract, EveryRowNamesAFieldOfItsComponent) {
  for (const auto& row : app::requiredReferences()) {
    const eng::TypeInfo* type = engine_.types().find(row.type);
    // An unknown type ends the test here, since the next check reads through the pointer. The
    // checks on fields only record a failure, so one run lists each bad one up to that point.
    ASSERT_NE(type, nullptr) << row.type;
    if (!row.field.empty()) {
      EXPECT_NE(type->field(row.field), nullptr) << row.type << "." << row.field;
    }
    // A required row must carry a check that can be called; a row that is not required must carry
    // a note instead. An empty field name skips only the lookup above, not this rule.
    EXPECT_TRUE(row.required ? bool(row.check) : !row.note.empty()) << row.type << "." << row.field;
  }
}

// Runs the game program itself with the option: exit code 0 and a summary when the scenes pass,
// exit code 2 and just the problem line when one is broken.
TEST(ValidateScenesOption, PassesOnTheShippedScenesAndFailsWithALineOnABrokenCopy) {
  auto dir = freshDir("validate-scenes");
  auto ok = runGame({"--validate-scenes"}, dir);
  EXPECT_EQ(ok.code, 0) << ok.out << ok.err;
  EXPECT_EQ(ok.out, "all 6 shipped scenes keep the scene contract\n");

  // A copy of the assets whose free-mode camera has lost the shark it orbits.
  const auto assets = dir / "assets";
  // The break is made in a full copy, so the shipped assets that other tests load stay as they
  // are.
  std::filesystem::copy(std::filesystem::path(SHARK_TEST_DIR) / ".." / "assets", assets,
                        std::filesystem::copy_options::recursive);
  // ordered_json keeps the keys in the order of the file, where plain json would sort them on
  // writing.
  auto scene = nlohmann::ordered_json::parse(slurp(assets / "scenes/FreeMode.json"));
  for (auto& o : scene["objects"])
    if (o.value("name", "") == "Main Camera")
      o["overrides"][""]["components"]["SimpleFreeCamera"]["fields"]["lookTarget"] = nullptr;
  // The unnamed stream closes at the end of this statement, so the whole file is on disk before
  // the game starts and reads it.
  std::ofstream(assets / "scenes/FreeMode.json") << scene.dump(1);
  // The variable is set for this one run and removed straight after, so later runs from the same
  // test process do not pick up the broken copy.
  setenv("SHARKGAME_ASSETS", assets.c_str(), 1);
  auto broken = runGame({"--validate-scenes"}, dir);
  unsetenv("SHARKGAME_ASSETS");
  EXPECT_EQ(broken.code, 2);
  EXPECT_EQ(broken.out, "FreeMode: /Main Camera: SimpleFreeCamera: lookTarget is not set\n");
}

}  // namespace
}  // namespace apptest
