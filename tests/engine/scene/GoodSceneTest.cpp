/*
 * Loads sound scene files and checks the objects they produce: hierarchy, transforms, field
 * values, references and event calls. Most tests inspect the scene as load returns it, before it
 * is mounted and while no component has been called; others hand it to the engine, or go through
 * the scene manager, and read the log for what ran. The last test writes its own large scene to a
 * temporary file to check how paths are followed among many siblings.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "LoaderFixture.h"

using namespace eng;
using scenetest::TestMover;
using scenetest::TestTarget;

namespace {

using GoodScene = scenetest::LoaderFixture;

// Compares with a small tolerance, since angles and positions worked out through rotations carry
// rounding errors.
void expectVec3(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(GoodScene, BuildsHierarchyTransformsAndFlagsWithoutCallingAnything) {
  auto scene = load("scenes/harbour.json", 4);
  EXPECT_EQ(scene->name(), "Harbour");
  EXPECT_EQ(scene->buildIndex(), 4);
  EXPECT_EQ(scene->file(), "scenes/harbour.json");
  // Asserted, not just expected, as the roots are indexed right below.
  ASSERT_EQ(scene->roots().size(), 2u);

  GameObject& player = *scene->roots()[0];
  EXPECT_EQ(player.name(), "Player");
  EXPECT_EQ(player.tag(), "Player");
  EXPECT_FALSE(player.isMounted());
  expectVec3(player.transform().localPosition(), {1, 2, 3});
  expectVec3(player.transform().localEulerAngles(), {30, 45, 60});
  expectVec3(player.transform().localScale(), {2, 2, 2});
  ASSERT_EQ(player.childCount(), 1u);
  GameObject& fin = *player.child(0);
  EXPECT_EQ(fin.parent(), &player);
  // The parent's position plus its rotation applied to Fin's offset; the offset (0, 2, 0) already
  // has the parent's scale of 2 in it.
  expectVec3(fin.transform().position(), Vec3(1, 2, 3) + fromEuler({30, 45, 60}) * Vec3(0, 2, 0));
  EXPECT_FALSE(fin.getComponent<TestMover>()->isEnabled());

  GameObject& canvas = *scene->roots()[1];
  EXPECT_EQ(canvas.tag(), "Untagged");
  ASSERT_EQ(canvas.childCount(), 2u);
  EXPECT_FALSE(canvas.child(0)->activeSelf());
  EXPECT_TRUE(canvas.child(1)->activeSelf());
  EXPECT_EQ(canvas.child(1)->tag(), "Second");

  // Nothing may run on a scene that is not mounted yet.
  EXPECT_TRUE(logLines().empty());
}

TEST_F(GoodScene, ReadsEveryFieldKindAndKeepsDefaultsOfFieldsNotGiven) {
  // Keep this variable to the end of the test: the references and pointers below lead into the
  // scene it holds.
  auto scene = load("scenes/harbour.json");
  GameObject& player = *scene->roots()[0];
  GameObject& canvas = *scene->roots()[1];
  GameObject& pause = *canvas.child(0);  // the first of two siblings named "Pause"
  GameObject& button = *pause.child(0);
  auto* mover = player.getComponent<TestMover>();
  ASSERT_NE(mover, nullptr);

  EXPECT_FLOAT_EQ(mover->speed, 4.5f);
  EXPECT_EQ(mover->lives, 7);
  EXPECT_TRUE(mover->flying);
  EXPECT_EQ(mover->label, "shark");
  expectVec3(mover->offset, {0.5f, -1, 2});
  EXPECT_EQ(mover->tint, Color::fromBytes(255, 128, 0));
  EXPECT_EQ(mover->steps, (std::vector<int>{3, 1, 4}));
  ASSERT_EQ(mover->path.size(), 2u);
  expectVec3(mover->path[1], {1, 2, 3});

  EXPECT_EQ(mover->target.get(), &pause);
  EXPECT_EQ(mover->partner.get(), button.getComponent<TestTarget>());  // first of its type, not first on object
  ASSERT_EQ(mover->friends.size(), 3u);
  EXPECT_EQ(mover->friends[0].get(), &canvas);
  // A null entry keeps its place in the list, so the third friend stays at index 2.
  EXPECT_EQ(mover->friends[1].get(), nullptr);
  EXPECT_EQ(mover->friends[2].get(), player.child(0));
  // Compares addresses: the loader must hand out the one cached template, both to the field and to
  // this call.
  EXPECT_EQ(mover->ammo.get(), &loader.prefab("prefabs/bolt.json"));

  ASSERT_EQ(mover->onHit.persistent().size(), 2u);
  const PersistentCall& take = mover->onHit.persistent()[0];
  EXPECT_EQ(take.target.get(), &button);
  EXPECT_EQ(take.op, "Take");
  // std::get throws if the argument is of another type, so this checks the type as well as the
  // value.
  EXPECT_EQ(std::get<int>(take.arg), 5);
  EXPECT_EQ(std::get<GameObject*>(mover->onHit.persistent()[1].arg), player.child(0));

  auto* finMover = player.child(0)->getComponent<TestMover>();
  EXPECT_EQ(finMover->tint, (Color{0.1f, 0.2f, 0.3f, 1}));
  // Fin's mover differs from the player's in every field checked here, so values carried over from
  // one to the other would show: 1 against 4.5, "none" against "shark".
  EXPECT_FLOAT_EQ(finMover->speed, 1);
  EXPECT_EQ(finMover->steps, std::vector<int>{9});
  EXPECT_EQ(finMover->label, "none");
}

TEST_F(GoodScene, MountingRunsCreatedInFilePreOrderAndEventsReachTheirTargets) {
  engine.replaceScene(load("scenes/harbour.json"));
  // Pause is inactive, so it and its Button get nothing; the disabled Fin mover is created but not enabled.
  std::vector<std::string> created;
  for (const auto& line : logLines())
    if (line.find(".created") != std::string::npos) created.push_back(line);
  // A parent comes before its children, and the components of one object follow each other. The
  // Pause listed is the second, active sibling of that name.
  EXPECT_EQ(created, (std::vector<std::string>{"Player.TestTarget.created", "Player.TestMover.created",
                                               "Fin.TestMover.created", "Pause.TestTarget.created"}));
  EXPECT_FALSE(engine.log().contains("Fin.TestMover.enabled"));

  // Drops the lines from mounting, so that the comparison below sees only what the event does.
  engine.log().clearCapture();
  engine.findFirst<TestMover>()->onHit.invoke();
  // The calls run in the order of the file, and the first reaches Button although its parent is
  // inactive.
  EXPECT_EQ(logLines(), (std::vector<std::string>{"Button.TestTarget.Take 5", "Player.TestTarget.Grab Fin"}));
}

TEST_F(GoodScene, InstallLetsTheSceneManagerLoadByName) {
  engine.scenes().setBuildList({{"Boot", "scenes/instances.json"}, {"Harbour", "scenes/harbour.json"}});
  // Needed before loadNow, as it connects this loader to the scene manager.
  loader.install(engine.scenes());
  engine.scenes().loadNow("Harbour");
  ASSERT_NE(engine.activeScene(), nullptr);
  EXPECT_EQ(engine.activeScene()->name(), "Harbour");
  // The index is the position in the build list, where Harbour comes second.
  EXPECT_EQ(engine.activeScene()->buildIndex(), 1);
  EXPECT_NE(engine.findByName("Fin"), nullptr);
  // Listed under another name than the file gives itself: refused rather than silently renamed.
  EXPECT_THROW(engine.scenes().loadNow("Boot"), SceneLoadError);
  // The refused load must leave the earlier scene active.
  EXPECT_EQ(engine.activeScene()->name(), "Harbour");
}

TEST_F(GoodScene, BracketsInsideStringsDoNotCountAsNesting) {
  auto scene = load("scenes/brackets_in_text.json");
  const std::string& label = scene->roots()[0]->getComponent<TestMover>()->label;
  // Seventy brackets exceed the nesting limit of 64, so counting those inside strings would refuse
  // the file. The escaped quote before them would also trip a scan that took it for the end of the
  // string.
  EXPECT_EQ(label, "say \"" + std::string(70, '[') + " {");
}

}  // namespace

namespace {

using nlohmann::json;

// Twelve roots, two of them "Crowd"; the first crowd holds forty swimmers, two of them "Twin", each with
// a "Hat"; the last root is a mover whose friends are `paths`.
std::string writeCrowdScene(const json& paths) {
  json swimmers = json::array();
  for (int i = 0; i < 40; ++i)
    swimmers.push_back(
        {{"name", i == 7 || i == 30 ? "Twin" : "Swimmer" + std::to_string(i)}, {"children", {{{"name", "Hat"}}}}});
  json roots = json::array();
  for (int i = 0; i < 12; ++i) {
    json root = {{"name", i == 2 || i == 9 ? "Crowd" : "Root" + std::to_string(i)}};
    if (i == 2) root["children"] = swimmers;
    // The second Crowd has a Twin of its own, so picking the wrong Crowd leads to a different
    // object instead of an error.
    if (i == 9) root["children"] = {{{"name", "Twin"}}};
    roots.push_back(root);
  }
  roots.push_back({{"name", "Mover"}, {"components", {{{"type", "TestMover"}, {"fields", {{"friends", paths}}}}}}});
  // Each call overwrites the same file, so a scene must be loaded before the next one is written.
  const std::string file = ::testing::TempDir() + "crowd.json";
  // The unnamed stream closes at the end of this statement, so the file is complete when its name
  // is returned.
  std::ofstream(file) << json{{"objects", roots}}.dump();
  return file;
}

// Past a handful of siblings, paths are followed through a table by name; it must still pick the first
// object of each name, as a scan in scene order does.
TEST_F(GoodScene, PathsThroughCrowdsOfSiblingsFindTheFirstObjectOfEachName) {
  // The first path has a double at both levels: roots 2 and 9 are called Crowd, and children 7 and
  // 30 of the first are called Twin.
  auto scene = load(writeCrowdScene({"/Crowd/Twin", "/Crowd/Swimmer31/Hat", "/Root11", "/Crowd"}));
  const auto& roots = scene->roots();
  GameObject& crowd = *roots[2];
  const auto& friends = roots.back()->getComponent<TestMover>()->friends;
  ASSERT_EQ(friends.size(), 4u);
  EXPECT_EQ(friends[0].get(), crowd.child(7));
  EXPECT_EQ(friends[1].get(), crowd.child(31)->child(0));
  EXPECT_EQ(friends[2].get(), roots[11].get());
  EXPECT_EQ(friends[3].get(), &crowd);

  try {
    // Swimmers are numbered 0 to 39, so this name is one past the last.
    load(writeCrowdScene({"/Crowd/Swimmer40"}));
    ADD_FAILURE() << "a path to no object loaded";
  } catch (const SceneLoadError& e) {
    EXPECT_NE(std::string(e.what()).find("no object at \"/Crowd/Swimmer40\""), std::string::npos) << e.what();
  }
}

}  // namespace
