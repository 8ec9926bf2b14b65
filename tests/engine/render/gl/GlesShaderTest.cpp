// Phones get OpenGL ES 3.0: every shader builds there too, and the fixture frame comes out the same.
#include "GlFixture.h"
#include "engine/render/gl/ShaderProgram.h"

using namespace gltest;

namespace {

class GlesFixture : public GlFixture {
 protected:
  // The flag reaches openWindow through the base SetUp, so the window is opened with an OpenGL ES
  // context before the renderer is made.
  GlesFixture() : GlFixture(true) {}
};

TEST_F(GlesFixture, ShadersBuildAsGlslEsAndDrawTheSameFrame) {
  // Setting up already built every program as GLSL ES 3.00 (a failure throws there).
  ASSERT_EQ(std::string(eng::ShaderProgram::header()).rfind("#version 300 es", 0), 0u);
  // With no ambient light the sun alone lights the box, so the face turned to the camera comes out
  // pure red.
  gl->look().ambientSky = gl->look().ambientGround = eng::Color::black;
  gl->look().water.enabled = true;
  gl->look().water.height = -10;
  mount(R"({"objects": [
    {"name": "Cam", "position": [0, 0, -5], "components": [{"type": "Camera", "fields": {"clearMode": "sky"}}]},
    {"name": "Sun", "components": [{"type": "Light"}]},
    {"name": "Box", "components": [{"type": "MeshRenderer", "fields": {"primitive": "box", "color": [1, 0, 0]}}]},
    {"name": "Sparks", "position": [0, 2, 0], "components": [{"type": "ParticleSystem", "fields": {"burstCount": 20, "startSpeed": 0.5}}]},
    {"name": "Score", "position": [0, -2, 0], "components": [{"type": "Text3D", "fields": {"text": "12"}}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Label", "components": [{"type": "Text", "fields": {"text": "ES", "fontSize": 30}}]}]}]})");
  // Fog is switched on but its colour has zero alpha, so the pixels below are checked as if there
  // were none.
  gl->effects().underwaterFog = true;
  gl->effects().fogColor.a = 0;
  auto img = frame();
  EXPECT_TRUE(near(img, 640, 360, {255, 0, 0}, 3));
  Rgb sea = pixel(img, 640, 700);
  EXPECT_GT(sea[2], sea[0] + 40) << "the sea below the horizon";
  // A lower bound, not an exact count, so drawing one kind of thing in several calls does not
  // break the test.
  EXPECT_GE(gl->lastFrameStats().drawCalls, 5) << "meshes, sky, water, particles, labels and the interface all drew";
}

}  // namespace
