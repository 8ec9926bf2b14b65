/*
 * Clicks buttons in a small mounted scene and checks which calls follow. A click reaches a button
 * directly or through the ui by name or path, then runs the calls bound in the scene and after
 * them the listeners added by code. Both kinds append to the one list behind calls(), so its order
 * shows the order they ran in, and an empty list shows that a refused click ran nothing. The later
 * tests cover the tint, copying and scene errors.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/ui/Button.h"

using namespace eng;
using uitest::Recorder;

namespace {

// Play is a normal button; Locked starts not interactable; Hidden sits under an inactive panel.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Log", "components": [{"type": "Recorder"}]},
    {"name": "Play", "components": [
      {"type": "UiRect", "fields": {"anchor": "center", "size": [200, 80]}},
      {"type": "Image"},
      {"type": "Button", "fields": {"onClick": [
        {"target": "/Canvas/Log", "component": "Recorder", "op": "Hit", "arg": "scene"},
        {"target": "/Canvas/Log", "component": "Recorder", "op": "Name", "arg": {"object": "/Canvas/Play"}}]}}]},
    {"name": "Locked", "components": [
      {"type": "Image"},
      {"type": "Button", "fields": {"interactable": false, "onClick": [
        {"target": "/Canvas/Log", "component": "Recorder", "op": "Hit", "arg": "locked"}]}}]},
    {"name": "Panel", "active": false, "children": [
      {"name": "Hidden", "components": [{"type": "Button", "fields": {"onClick": [
        {"target": "/Canvas/Log", "component": "Recorder", "op": "Hit", "arg": "hidden"}]}}]}]}
  ]}
]})";

// GoogleTest builds a new fixture for each test, so each one starts from a freshly mounted scene
// without code listeners or recorded calls.
struct ButtonTest : uitest::UiFixture {
  ButtonTest() { mount(kScene); }
  Button& play() { return get<Button>("/Canvas/Play"); }
};

using Calls = std::vector<std::string>;

TEST_F(ButtonTest, SceneCallsRunFirstThenCodeListenersInOrderAdded) {
  play().onClick.addListener([&] { calls().push_back("code 1"); });
  play().onClick.addListener([&] { calls().push_back("code 2"); });
  EXPECT_TRUE(ui->click("Play"));
  // "scene" and "name Play" come from the two onClick entries in the scene, through the Recorder
  // on Log.
  EXPECT_EQ(calls(), (Calls{"scene", "name Play", "code 1", "code 2"}));
}

TEST_F(ButtonTest, CodeRemovesOnlyItsOwnListenersNeverTheSceneOnes) {
  auto twice = [&] { calls().push_back("twice"); };
  // The returned value stands for this one registration, so the same lambda added twice can still
  // be removed once.
  auto first = play().onClick.addListener(twice);
  play().onClick.addListener(twice);  // the same listener added again runs again
  ASSERT_TRUE(ui->click("/Canvas/Play"));
  EXPECT_EQ(calls(), (Calls{"scene", "name Play", "twice", "twice"}));

  calls().clear();
  // Of the two registrations one goes, so "twice" is recorded once.
  play().onClick.removeListener(first);
  ui->click("Play");
  EXPECT_EQ(calls(), (Calls{"scene", "name Play", "twice"}));

  calls().clear();
  play().onClick.removeAllListeners();
  ui->click("Play");
  EXPECT_EQ(calls(), (Calls{"scene", "name Play"}));
  // The two calls bound in the scene survive a removal of all listeners, as that clears just the
  // ones added by code.
  EXPECT_EQ(play().onClick.persistent().size(), 2u);
}

TEST_F(ButtonTest, ButtonsThatCannotClickCallNothing) {
  struct Case {
    const char* what;
    const char* path;
    // Takes the fixture as an argument, so the lambdas in the table need no captures.
    std::function<void(ButtonTest&)> setUp;
  };
  const Case cases[] = {
      {"not interactable from the scene", "/Canvas/Locked", [](ButtonTest&) {}},
      {"made not interactable by code", "/Canvas/Play", [](ButtonTest& t) { t.play().setInteractable(false); }},
      {"button component disabled", "/Canvas/Play", [](ButtonTest& t) { t.play().setEnabled(false); }},
      {"own object inactive", "/Canvas/Play", [](ButtonTest& t) { t.object("/Canvas/Play").setActive(false); }},
      {"parent object inactive", "/Canvas/Panel/Hidden", [](ButtonTest&) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ButtonTest& t = *this;
    c.setUp(t);
    // The lookup finds Hidden under its inactive panel and Play while it is inactive, so a refusal
    // below comes from the click and not from a failed lookup.
    Button& b = get<Button>(c.path);
    // With a code listener added as well, the empty list proves that neither kind of call ran.
    b.onClick.addListener([&] { calls().push_back("code"); });
    EXPECT_FALSE(b.click());
    // The same refusal must hold for a click by path as for one on the component itself.
    EXPECT_FALSE(ui->click(c.path));
    EXPECT_TRUE(calls().empty());
    // Put Play back for the next case.
    object("/Canvas/Play").setActive(true);
    play().setEnabled(true);
    play().setInteractable(true);
    // Drops the listener added in this round, which would otherwise pile up on Play. Locked and
    // Hidden are used in one case each, so theirs can stay.
    play().onClick.removeAllListeners();
  }
}

TEST_F(ButtonTest, NotInteractableShowsTheDisabledTint) {
  EXPECT_EQ(get<Button>("/Canvas/Locked").currentTint(), (Color{0.78f, 0.78f, 0.78f, 0.5f}));
  EXPECT_EQ(play().currentTint(), Color::white);
  // Without this flag the loop would pass even if Locked were not among the drawn elements at all.
  bool drawn = false;
  for (const auto& e : ui->elements()) {
    if (e.object != &object("/Canvas/Locked")) continue;
    drawn = true;
    EXPECT_EQ(e.tint, (Color{0.78f, 0.78f, 0.78f, 0.5f}));
  }
  EXPECT_TRUE(drawn);
}

TEST_F(ButtonTest, ClickingSomethingMissingIsRefusedAndLogged) {
  EXPECT_FALSE(ui->click("Nowhere"));
  // The two refusals differ: "Nowhere" finds no object, while "Log" finds one that has no Button,
  // and each leaves its own message.
  EXPECT_FALSE(ui->click("Log"));  // there, but not a button
  EXPECT_TRUE(engine.log().contains("no active object \"Nowhere\""));
  EXPECT_TRUE(engine.log().contains("\"Log\" has no Button"));
}

TEST_F(ButtonTest, CopyKeepsSceneCallsButNotCodeListeners) {
  play().onClick.addListener([&] { calls().push_back("code"); });
  // Copied after the listener was added, so the zero runtime count below shows that the listener
  // stayed with the original.
  GameObject& copy = engine.instantiate(object("/Canvas/Play"), &object("/Canvas"));
  Button* b = copy.getComponent<Button>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->onClick.runtimeCount(), 0u);
  EXPECT_TRUE(b->click());
  // The scene call aimed at Play itself now aims at the copy.
  EXPECT_EQ(calls(), (Calls{"scene", "name Play(Clone)"}));
}

TEST_F(ButtonTest, SceneBindingToAMissingOperationIsRejectedWithItsPath) {
  std::string error = scenes.error(engine, R"({"objects": [
    {"name": "Log", "components": [{"type": "Recorder"}]},
    {"name": "B", "components": [{"type": "Button", "fields": {"onClick": [
      {"target": "/Log", "component": "Recorder", "op": "Nope"}]}}]}]})");
  // The path counts from zero: B is the second object, then come its first component and the first
  // entry of its onClick. The fault is found while loading, before any click.
  EXPECT_NE(error.find("/objects/1/components/0/fields/onClick/0"), std::string::npos) << error;
  EXPECT_NE(error.find("Nope"), std::string::npos) << error;
}

}  // namespace
