// The shipped shark model dressed by SetSharkTexture: the colours and the one marking group of a
// material, chosen by the shop's saved selection or fixed for a model on the shop's stand.
#include <cstdio>

#include "RideCameraFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Prefs.h"
#include "shark/SetSharkTexture.h"

namespace {

eng::Color hex(const char* text) {
  unsigned r = 0, g = 0, b = 0;
  std::sscanf(text, "#%02x%02x%02x", &r, &g, &b);
  return eng::Color::fromBytes(r, g, b);
}

struct SetSharkTextureTest : RideCameraTest {
  SetSharkTextureTest() {
    std::filesystem::create_directories(dir_);
    prefs = &engine.addSystem(std::make_unique<eng::Prefs>(eng::Store::open(dir_ / "prefs.db", nullptr), engine.log()));
  }
  // The model with two materials: shark 1 plain, shark 2 with red spots; `fields` adds to them.
  void mountModel(const std::string& fields = "") {
    mount(R"([ { "prefab": "prefabs/shark_model.json", "overrides": { "": { "components": { "SetSharkTexture": {
        "fields": { )" + fields + R"( "myMat": [
          { "skin": "#102030", "belly": "#405060", "fins": "#708090", "markings": "#000000", "pattern": "" },
          { "skin": "#aa0000", "belly": "#00aa00", "fins": "#0000aa", "markings": "#ff0000", "pattern": "Spots" } ] } } } } } } ])");
    frames();
  }
  eng::Color colour(const std::string& part) { return get<eng::MeshRenderer>("Model/" + part).color(); }
  bool markingsShown(const std::string& group) { return object("Model/Markings/" + group).activeSelf(); }

  eng::Prefs* prefs = nullptr;
};

TEST_F(SetSharkTextureTest, TheChosenSharkPaintsSkinBellyFinsAndShowsItsOwnMarkings) {
  prefs->setInt("SharkNumber", 2);
  mountModel();
  EXPECT_EQ(colour("Body"), hex("#aa0000"));
  EXPECT_EQ(colour("Snout"), hex("#aa0000"));
  EXPECT_EQ(colour("Belly"), hex("#00aa00"));
  EXPECT_EQ(colour("DorsalFin"), hex("#0000aa"));
  EXPECT_EQ(colour("Tail/TailFinUpper"), hex("#0000aa"));
  EXPECT_EQ(colour("EyeL"), hex("#101418")) << "parts outside the lists keep theirs";
  EXPECT_TRUE(markingsShown("Spots"));
  EXPECT_EQ(get<eng::MeshRenderer>("Model/Markings/Spots/Spot").color(), hex("#ff0000"));
  for (const char* other : {"Stripes", "FinTips", "Band", "Blaze"}) EXPECT_FALSE(markingsShown(other)) << other;
}

TEST_F(SetSharkTextureTest, WithoutAUsableChoiceTheModelKeepsItsColours) {
  struct Case {
    const char* why;
    int sharkNumber;  // 0: no key
  };
  for (const Case& c : {Case{"nothing chosen yet", 0}, Case{"a shark without a material", 7}}) {
    SCOPED_TRACE(c.why);
    prefs->store().removeAll();
    if (c.sharkNumber) prefs->setInt("SharkNumber", c.sharkNumber);
    mountModel();
    EXPECT_EQ(colour("Body"), hex("#5b6f80"));
    EXPECT_FALSE(markingsShown("Spots"));
  }
}

TEST_F(SetSharkTextureTest, AModelOnTheStandShowsItsOwnSharkWhateverIsChosen) {
  prefs->setInt("SharkNumber", 1);
  mountModel(R"("sharkNumber": 2,)");
  EXPECT_EQ(colour("Body"), hex("#aa0000"));
  EXPECT_TRUE(markingsShown("Spots"));
}

}  // namespace
