/*
 * Checks the order and content of what the render system sends to the renderer, by reading back
 * the command list a null renderer keeps of its last frame. The fixture mounts a scene of cameras
 * that differ in depth, state and hooks, and frame() turns one rendered frame into short texts
 * that can be compared as a list. The Overlay component stands for game code that draws from a
 * hook after its camera and can switch off another camera in the middle of a frame. The remaining
 * tests cover misplaced quads and the loader's messages for enum fields.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "support/SceneText.h"

using namespace eng;

namespace {

// Covers its camera's picture in its colour after the camera renders, as a fade overlay does.
class Overlay : public Component {
 public:
  static constexpr const char* kTypeName = "Overlay";
  static void describe(TypeBuilder<Overlay>& b) {
    b.field("color", &Overlay::color).field("switchOff", &Overlay::switchOff);
  }
  Color color = Color::clear;
  Ref<GameObject> switchOff;  // a camera object this hook turns off while it runs
  void postRender() override {
    // Only valid inside this hook, where a camera's picture is being finished; the quad then
    // belongs to that camera.
    engine().system<RenderSystem>()->drawScreenQuad(color);
    // An empty reference gives null, so an overlay without a switchOff target just draws.
    if (GameObject* o = switchOff.get()) o->setActive(false);
  }
};

// Main and Second share depth 0 (scene order decides), Back renders first, Off is disabled and Cut
// sits on an inactive object.
constexpr const char* kScene = R"({"objects": [
  {"name": "Main", "components": [{"type": "Camera"}, {"type": "Overlay", "fields": {"color": [0, 0, 0, 0.25]}}]},
  {"name": "Second", "components": [{"type": "Camera", "fields": {"clearMode": "depth"}}]},
  {"name": "Back", "components": [{"type": "Camera", "fields": {"depth": -1}}]},
  {"name": "Off", "components": [{"type": "Camera", "enabled": false, "fields": {"depth": 3}}]},
  {"name": "Cut", "active": false, "components": [{"type": "Camera", "fields": {"depth": 10}},
                                                  {"type": "Overlay", "fields": {"color": [1, 1, 1, 1]}}]},
  {"name": "Shark", "components": [{"type": "MeshRenderer", "fields": {"primitive": "capsule", "color": "#336699"}}],
   "children": [{"name": "Fin", "components": [{"type": "MeshRenderer", "enabled": false, "fields": {"primitive": "cone"}}]}]},
  {"name": "Sun", "rotation": [50, -30, 0], "components": [{"type": "Light", "fields": {"intensity": 1.2}}]}
]})";

struct RenderSystemTest : ::testing::Test {
  Engine engine;
  NullRenderer* renderer = nullptr;
  RenderSystem* render = nullptr;
  scenetest::SceneText scenes;

  RenderSystemTest() {
    engine.log().setStderr(false);
    // Starts before the scene is mounted, so that messages from the whole test can be counted
    // later.
    engine.log().startCapture();
    auto r = std::make_unique<NullRenderer>();
    renderer = r.get();
    render = &engine.addSystem(std::make_unique<RenderSystem>(engine, std::move(r)));
    registerRenderTypes(engine.types());
    // Overlay belongs to this test and is not among the render types, so it is added separately,
    // and before the mount that names it.
    engine.types().add<Overlay>();
    scenes.mount(engine, kScene);
  }
  GameObject& object(const char* path) { return *engine.activeScene()->find(path); }
  // The last frame as "camera" and "camera+quad alpha" entries.
  std::vector<std::string> frame() {
    // Entries keep the order of the commands, so a quad follows the camera it was drawn for. The
    // alpha is cut to four characters: 0.25 becomes 0.250000 and then "0.25", and 1 becomes
    // "1.00".
    engine.frame(0.02);
    std::vector<std::string> out;
    for (const auto& cmd : renderer->lastFrame()) {
      if (auto* pass = std::get_if<CameraPass>(&cmd)) out.push_back(pass->camera);
      if (auto* quad = std::get_if<QuadDraw>(&cmd))
        out.push_back(quad->camera + "+quad " + std::to_string(quad->quad.color.a).substr(0, 4));
    }
    return out;
  }
};

using Order = std::vector<std::string>;

TEST_F(RenderSystemTest, CamerasRenderByDepthEachFollowedByItsPostRenderQuads) {
  EXPECT_EQ(frame(), (Order{"Back", "Main", "Main+quad 0.25", "Second"}));
  // At depth 10 it comes after all the others. Off, enabled further down, has depth 3 and so fits
  // between Second and Cut.
  object("/Cut").setActive(true);  // the cut-scene camera takes over on top
  EXPECT_EQ(frame(), (Order{"Back", "Main", "Main+quad 0.25", "Second", "Cut", "Cut+quad 1.00"}));
  engine.activeScene()->find("/Off")->getComponent<Camera>()->setEnabled(true);
  object("/Main").getComponent<Overlay>()->setEnabled(false);  // a disabled hook draws nothing
  EXPECT_EQ(frame(), (Order{"Back", "Main", "Second", "Off", "Cut", "Cut+quad 1.00"}));
  // Counts frames and not camera passes, of which there were many more.
  EXPECT_EQ(renderer->framesRendered(), 3);
}

TEST_F(RenderSystemTest, ACameraSwitchedOffByAnEarlierHookDoesNotRenderThatFrame) {
  Overlay* hook = object("/Main").getComponent<Overlay>();
  // Second has the same depth as Main but comes later in the scene, so the hook runs before its
  // turn. Whether a camera is on has to be judged when its turn comes, not once at the start of
  // the frame.
  hook->switchOff = &object("/Second");
  EXPECT_EQ(frame(), (Order{"Back", "Main", "Main+quad 0.25"}));
}

TEST_F(RenderSystemTest, CamerasSeeTheEnabledMeshesAndLightsOnActiveObjects) {
  frame();
  // Refers into the renderer's last frame, so it is used up before the next frame() and read anew
  // after that.
  const auto& pass = std::get<CameraPass>(renderer->lastFrame().front());
  EXPECT_EQ(pass.meshes, 1u);  // the fin's renderer is disabled
  EXPECT_EQ(pass.lights, 1u);
  object("/Shark").setActive(false);
  frame();
  EXPECT_EQ(std::get<CameraPass>(renderer->lastFrame().front()).meshes, 0u);
  // An inactive object can still be found by its path, and its renderer keeps the values from the
  // scene.
  const auto* shark = engine.activeScene()->find("/Shark")->getComponent<MeshRenderer>();
  EXPECT_EQ(shark->primitive(), PrimitiveKind::Capsule);
  EXPECT_EQ(shark->color(), Color::fromBytes(0x33, 0x66, 0x99));
}

TEST_F(RenderSystemTest, QuadsOutsideAPostRenderHookAreIgnoredAndReportedOnce) {
  // Called between frames, when no camera is rendering. The quads must not be saved up either: the
  // next frame shows only the one from Main's hook.
  render->drawScreenQuad(Color::black);
  render->drawScreenQuad(Color::black);
  EXPECT_EQ(frame(), (Order{"Back", "Main", "Main+quad 0.25", "Second"}));
  size_t reports = 0;
  // Each comparison adds 1 or 0, which makes the sum the number of lines that mention the call.
  for (const auto& l : engine.log().captured()) reports += l.text.find("drawScreenQuad") != std::string::npos;
  EXPECT_EQ(reports, 1u);
}

TEST_F(RenderSystemTest, EnumFieldsAreWrittenByName) {
  struct Case {
    const char* component;
    const char* field;
    const char* value;
    const char* expected;
  };
  // A wrong name is answered with the list of names allowed, of which one is looked for here. A
  // plain number is refused too, although an enum has a number underneath.
  const Case cases[] = {
      {"MeshRenderer", "primitive", "\"teapot\"", "\"torus\""},
      {"Camera", "clearMode", "\"skybox\"", "\"nothing\""},
      {"Camera", "clearMode", "2", "expected one of"},
  };
  for (const auto& c : cases) {
    // Builds a scene with one component; the last case becomes {"type": "Camera", "fields":
    // {"clearMode": 2}}. The reported path has to end in the name of the field.
    std::string error =
        scenes.error(engine, std::string(R"({"objects": [{"name": "A", "components": [{"type": ")") + c.component +
                                 R"(", "fields": {")" + c.field + "\": " + c.value + "}}]}]}");
    EXPECT_NE(error.find(std::string("/objects/0/components/0/fields/") + c.field), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

}  // namespace
