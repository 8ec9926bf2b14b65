// The shipped shark prefab dressed by SetSharkTexture: the skin, belly and fin colours of the material of
// the shark chosen in the shop.
#include <cstdio>

#include "RideCameraFixture.h"
#include "engine/render/MeshRenderer.h"

namespace {

// Expects "#rrggbb": "#aa0000" reads as 170, 0, 0. A part that does not parse keeps its 0, so a
// mistyped text turns into a darker colour and not into an error.
eng::Color hex(const char* text) {
  unsigned r = 0, g = 0, b = 0;
  std::sscanf(text, "#%02x%02x%02x", &r, &g, &b);
  return eng::Color::fromBytes(r, g, b);
}

struct SetSharkTextureTest : RideCameraTest {
  // The shark with two materials, as a scene gives them.
  void mountShark() {
    // The two materials share no colour, so each painted part shows both which material was chosen
    // and which of its three colours was used. SetYPostionScript is switched off for this mount.
    mount(R"([ { "prefab": "prefabs/shark.json", "overrides": {
        "": { "components": { "SetYPostionScript": { "enabled": false } } },
        "Model": { "components": { "SetSharkTexture": { "fields": { "myMat": [
          { "skin": "#102030", "belly": "#405060", "fins": "#708090" },
          { "skin": "#aa0000", "belly": "#00aa00", "fins": "#0000aa" } ] } } } } } } ])");
    frames();
  }
  // Takes the part's path below the Model object, such as "Tail/TailStem".
  eng::Color colour(const std::string& part) { return get<eng::MeshRenderer>("Shark/Model/" + part).color(); }
};

TEST_F(SetSharkTextureTest, TheChosenSharkPaintsSkinBellyAndFins) {
  // The number counts from 1, so 2 picks the second material, the one with pure red, green and
  // blue tones. It is stored before mounting because the model is dressed as the scene starts up.
  prefs->setInt("SharkNumber", 2);
  mountShark();
  EXPECT_EQ(colour("Body"), hex("#aa0000"));
  EXPECT_EQ(colour("Snout"), hex("#aa0000"));
  EXPECT_EQ(colour("Tail/TailStem"), hex("#aa0000"));
  EXPECT_EQ(colour("Belly"), hex("#00aa00"));
  EXPECT_EQ(colour("DorsalFin"), hex("#0000aa"));
  EXPECT_EQ(colour("PelvicFinR"), hex("#0000aa"));
  EXPECT_EQ(colour("Tail/TailFinUpper"), hex("#0000aa"));
  EXPECT_EQ(colour("EyeL"), hex("#101418")) << "parts outside the lists keep theirs";
}

TEST_F(SetSharkTextureTest, WithoutAUsableChoiceTheModelKeepsItsColours) {
  struct Case {
    const char* why;
    int sharkNumber;  // 0: no key
  };
  // 7 lies beyond the two materials given. Neither case may paint anything, so the body keeps the
  // prefab's own colour.
  for (const Case& c : {Case{"nothing chosen yet", 0}, Case{"a shark without a material", 7}}) {
    SCOPED_TRACE(c.why);
    // Clears the stored choice, so that the first case really runs without the key.
    prefs->store().removeAll();
    if (c.sharkNumber) prefs->setInt("SharkNumber", c.sharkNumber);
    mountShark();
    EXPECT_EQ(colour("Body"), hex("#5b6f80"));
  }
}

}  // namespace
