/*
 * Mounts a small JSON scene on an engine that draws through a NullRenderer, so no window or GL is
 * needed. It then checks the values the Text3D components took from the JSON, and how many texts
 * reach the camera pass of the last frame.
 */
#include <gtest/gtest.h>
#include <memory>

#include "engine/core/Core.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Text3D.h"
#include "support/SceneText.h"

using namespace eng;

namespace {

TEST(Text3DTest, FieldsComeFromSceneDataAndEnabledTextsOnActiveObjectsAreDrawn) {
  Engine engine;
  engine.log().setStderr(false);
  auto owned = std::make_unique<NullRenderer>();
  // Taken before the move below, which leaves owned null; the test reads the recorded frames
  // through it.
  NullRenderer& renderer = *owned;
  engine.addSystem(std::make_unique<RenderSystem>(engine, std::move(owned)));
  registerRenderTypes(engine.types());
  scenetest::SceneText scenes;
  scenes.mount(engine, R"({"objects": [
    {"name": "Cam", "components": [{"type": "Camera"}]},
    {"name": "Popup", "components": [{"type": "Text3D", "fields": {
      "text": "25", "color": "#ff000080", "size": 2.5, "billboard": false}}]},
    {"name": "Plain", "components": [{"type": "Text3D"}]},
    {"name": "Shrunk", "components": [{"type": "Text3D", "fields": {"size": -3}}]},
    {"name": "Hidden", "components": [{"type": "Text3D", "enabled": false}]}
  ]})");
  auto text = [&](const char* path) { return engine.activeScene()->find(path)->getComponent<Text3D>(); };

  const Text3D* popup = text("/Popup");
  EXPECT_EQ(popup->text(), "25");
  EXPECT_EQ(popup->color(), Color::fromBytes(255, 0, 0, 128));
  EXPECT_FLOAT_EQ(popup->size(), 2.5f);
  EXPECT_FALSE(popup->billboard());
  const Text3D* plain = text("/Plain");
  EXPECT_EQ(plain->text(), "");
  EXPECT_EQ(plain->color(), Color::white);
  EXPECT_FLOAT_EQ(plain->size(), 1);
  EXPECT_TRUE(plain->billboard());
  // The scene asks for -3: a negative size is held at zero.
  EXPECT_FLOAT_EQ(text("/Shrunk")->size(), 0);

  // Runs a frame first, so a change made just before the call is counted.
  auto textsDrawn = [&] {
    engine.frame(0.02);
    return std::get<CameraPass>(renderer.lastFrame().front()).texts;
  };
  // Popup, Plain and Shrunk count, so neither an empty string nor a zero size drops a text; Hidden
  // is disabled.
  EXPECT_EQ(textsDrawn(), 3u);
  engine.activeScene()->find("/Popup")->setActive(false);
  EXPECT_EQ(textsDrawn(), 2u);
  EXPECT_NE(
      scenes
          .error(engine, R"({"objects": [{"name": "A", "components": [{"type": "Text3D", "fields": {"text": 25}}]}]})")
          .find("expected a string"),
      std::string::npos);
}

}  // namespace
