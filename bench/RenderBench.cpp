// Cost of a whole windowed frame of a busy sea scene at 1280x720 on software GL: hundreds of
// primitives, the water, the sky, particles, a floating label and a HUD. Reports the frame-time median
// and 95th percentile over 600 frames and the draw calls per frame. With RENDER_BENCH_SHOTS=DIR set,
// each case also leaves DIR/<case>.png, its last frame.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <epoxy/gl.h>
#include <filesystem>
#include <string>
#include <vector>

#include "app/WindowedLoop.h"
#include "engine/ads/AdsSandbox.h"
#include "engine/core/Core.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Text3D.h"
#include "engine/render/gl/FrameCapture.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::PrimitiveKind;
using eng::Vec2;
using eng::Vec3;

// World height of the water line. Floating things are placed at this height and the rest as
// offsets from it, so the scene and both camera views move together when it changes.
constexpr float kSea = 90;

// Bobs its object on the swell and turns it slowly, as swimmers and boats do.
class Bob : public eng::Component {
 public:
  static constexpr const char* kTypeName = "BenchBob";
  float phase = 0;
  Vec3 rest{0, 0, 0};
  // The rest position is read once, at start, so an object must be in its place before then.
  // `SceneBuilder::object` sets the position on creation, ahead of adding this component.
  void started() override { rest = transform().localPosition(); }
  void update() override {
    // `phase` shifts the clock in seconds, so objects with different phases do not rise and turn
    // in step.
    float t = float(engine().time().time()) + phase;
    // Height is an offset from `rest` and does not accumulate: 0.25 units up and down, with a
    // cycle of about 3.7 s (2 pi / 1.7).
    transform().setLocalPosition(rest + Vec3(0, 0.25f * std::sin(t * 1.7f), 0));
    // At 8 degrees per second a full turn takes 45 s; the remainder keeps the angle below 360
    // however long the run lasts.
    transform().setLocalEulerAngles({0, std::fmod(t * 8.0f, 360.0f), 0});
  }
};

// Builds the scene out of two basic steps: `object` makes a placed node and `part` hangs a
// coloured primitive under one. Positions come from index arithmetic and not from random numbers,
// so every run draws the same scene. It keeps only a reference to the engine, which must outlive
// it.
class SceneBuilder {
 public:
  explicit SceneBuilder(eng::Engine& engine) : engine_(engine) {}

  GameObject& object(const char* name, Vec3 position, GameObject* parent = nullptr) {
    GameObject& o = engine_.createObject(name);
    // The parent is set before the position, so `position` is read in the parent's space. With no
    // parent the object stays at the root and the position is a world position.
    if (parent) o.setParent(parent, false);
    o.transform().setLocalPosition(position);
    return o;
  }
  GameObject& part(GameObject& parent, PrimitiveKind kind, Vec3 position, Vec3 scale, Color color,
                   Vec3 euler = {0, 0, 0}) {
    GameObject& o = object("part", position, &parent);
    o.transform().setLocalScale(scale);
    o.transform().setLocalEulerAngles(euler);
    auto* m = o.addComponent<eng::MeshRenderer>();
    m->setPrimitive(kind);
    m->setColor(color);
    // Feeds the `primitives` counter. Only meshes made through this method are counted, so the
    // spray, the floating score and the HUD are not part of that number.
    ++parts_;
    return o;
  }
  int parts() const { return parts_; }

  // The body lies along z with the eyes at z = 1.6 and the tail fins near z = -2.6, so the shark
  // faces +z, the way both cameras look. The capsules are turned 90 degrees about x to lie down
  // along that axis. The root is returned so that the caller can attach the score label to it.
  GameObject& shark(Vec3 at) {
    GameObject& s = object("Shark", at);
    Color skin{0.42f, 0.50f, 0.60f, 1}, belly{0.92f, 0.93f, 0.94f, 1};
    part(s, PrimitiveKind::Capsule, {0, 0, 0}, {1.3f, 2.2f, 1.1f}, skin, {90, 0, 0});
    part(s, PrimitiveKind::Capsule, {0, -0.3f, 0.3f}, {1.0f, 1.7f, 0.7f}, belly, {90, 0, 0});
    part(s, PrimitiveKind::Cone, {0, 0.9f, -0.2f}, {0.25f, 1.3f, 0.9f}, skin, {-20, 0, 0});
    part(s, PrimitiveKind::Cone, {0.8f, -0.3f, 0.8f}, {0.2f, 1.0f, 0.7f}, skin, {30, 0, -70});
    part(s, PrimitiveKind::Cone, {-0.8f, -0.3f, 0.8f}, {0.2f, 1.0f, 0.7f}, skin, {30, 0, 70});
    part(s, PrimitiveKind::Cone, {0, 0.5f, -2.6f}, {0.2f, 1.4f, 0.7f}, skin, {-40, 0, 0});
    part(s, PrimitiveKind::Cone, {0, -0.4f, -2.5f}, {0.2f, 1.0f, 0.6f}, skin, {-140, 0, 0});
    part(s, PrimitiveKind::Sphere, {0.45f, 0.25f, 1.6f}, Vec3(0.16f), {0.05f, 0.05f, 0.07f, 1});
    part(s, PrimitiveKind::Sphere, {-0.45f, 0.25f, 1.6f}, Vec3(0.16f), {0.05f, 0.05f, 0.07f, 1});
    return s;
  }

  void swimmer(Vec3 at, Color tube, float phase) {
    GameObject& o = object("Swimmer", at);
    // The phase is set straight after the component is added, before any frame runs, so the first
    // update already uses it.
    o.addComponent<Bob>()->phase = phase;
    Color skin{0.96f, 0.76f, 0.60f, 1};
    part(o, PrimitiveKind::Torus, {0, 0, 0}, {2.0f, 1.6f, 2.0f}, tube);
    part(o, PrimitiveKind::Capsule, {0, 0.4f, 0}, {0.5f, 0.45f, 0.4f}, {0.2f, 0.35f, 0.85f, 1});
    part(o, PrimitiveKind::Sphere, {0, 1.15f, 0}, Vec3(0.42f), skin);
    part(o, PrimitiveKind::Capsule, {0.45f, 0.5f, 0}, {0.16f, 0.3f, 0.16f}, skin, {0, 0, 60});
    part(o, PrimitiveKind::Capsule, {-0.45f, 0.5f, 0}, {0.16f, 0.3f, 0.16f}, skin, {0, 0, -60});
  }

  void boat(Vec3 at, Color hull, float phase) {
    GameObject& o = object("Boat", at);
    o.addComponent<Bob>()->phase = phase;
    part(o, PrimitiveKind::Box, {0, 0.3f, 0}, {2.4f, 0.9f, 5.5f}, hull);
    part(o, PrimitiveKind::Cone, {0, 0.3f, 3.1f}, {2.4f, 1.2f, 0.9f}, hull, {90, 0, 0});
    part(o, PrimitiveKind::Box, {0, 1.2f, -0.8f}, {1.8f, 1.0f, 2.0f}, {0.97f, 0.97f, 0.95f, 1});
    part(o, PrimitiveKind::Box, {0, 1.3f, 0.25f}, {1.6f, 0.6f, 0.1f}, {0.35f, 0.6f, 0.8f, 1});
    part(o, PrimitiveKind::Cylinder, {0, 2.6f, -1.2f}, {0.1f, 1.0f, 0.1f}, {0.5f, 0.35f, 0.2f, 1});
  }

  // `at` is the foot of the trunk in the island's space and `lean` is in degrees about z. The
  // trunk is centred 3 units above the foot, and leaves and crown share one point 6 units up.
  void palm(GameObject& island, Vec3 at, float lean) {
    Color trunk{0.56f, 0.40f, 0.24f, 1}, leaf{0.26f, 0.62f, 0.28f, 1};
    part(island, PrimitiveKind::Cylinder, at + Vec3(0, 3, 0), {0.45f, 3, 0.45f}, trunk, {0, 0, lean});
    // Finds where the leaning trunk ends; 0.01745 turns degrees into radians. A positive turn
    // about z tips the top towards -x, hence the minus sign: a lean of 8 moves the crown by about
    // -0.83 in x, and -8 moves it as far the other way. The height stays at 6, as the loss at such
    // small angles is only about 0.06.
    Vec3 top = at + Vec3(-std::sin(lean * 0.01745f) * 6, 6, 0);
    // The leaves share one tilt and differ in heading: 20, 110, 200 and 290 degrees.
    for (int i = 0; i < 4; ++i)
      part(island, PrimitiveKind::Cone, top, {1.0f, 3.6f, 0.4f}, leaf, {0, float(i) * 90 + 20, 110});
    part(island, PrimitiveKind::Sphere, top, Vec3(0.9f), {0.45f, 0.32f, 0.18f, 1});
  }

  void island(Vec3 at) {
    GameObject& o = object("Island", at);
    Color sand{0.94f, 0.85f, 0.62f, 1}, wet{0.84f, 0.74f, 0.52f, 1}, grass{0.46f, 0.70f, 0.34f, 1};
    part(o, PrimitiveKind::Sphere, {0, -6, 0}, {110, 16, 80}, wet);
    part(o, PrimitiveKind::Sphere, {0, -4, 0}, {100, 14, 72}, sand);
    part(o, PrimitiveKind::Sphere, {10, -1.5f, 8}, {50, 8, 36}, grass);
    // The index is used directly as an angle in radians, which scatters the palms over the island
    // without a random source. The lean cycles through -8, 0 and 8 degrees.
    for (int i = 0; i < 9; ++i)
      palm(o, {std::cos(float(i)) * 28 + 6, 2, std::sin(float(i) * 1.3f) * 18 + 6}, float(i % 3) * 8 - 8);
    // Each lap makes one parasol with its towel; even indices get a white top and odd ones a red
    // top. They stand in a row 9 units apart, from x = -30 to x = 15.
    for (int i = 0; i < 6; ++i) {
      Vec3 u{-30.0f + float(i) * 9, 2.5f, -24};
      Color c = i % 2 ? Color{0.95f, 0.3f, 0.3f, 1} : Color{1, 1, 1, 1};
      part(o, PrimitiveKind::Cylinder, u, {0.12f, 1.5f, 0.12f}, {0.9f, 0.9f, 0.9f, 1});
      part(o, PrimitiveKind::Cone, u + Vec3(0, 1.7f, 0), {4, 0.9f, 4}, c);
      part(o, PrimitiveKind::Plane, u + Vec3(1.5f, -0.9f, -1.5f), {1.5f, 1, 3}, {0.3f, 0.7f, 0.9f, 1}, {0, 30, 0});
    }
    for (int i = 0; i < 14; ++i)
      part(o, PrimitiveKind::Sphere, {std::cos(float(i) * 0.7f) * 52, -1, std::sin(float(i) * 0.7f) * 38},
           {3.0f + float(i % 3), 2.2f, 2.8f}, {0.55f, 0.55f, 0.58f, 1});
  }

  void seabed() {
    // The bed lies 26 units below the surface. The weeds are its children, so their height of 3 is
    // measured from the bed, while the fish below are root objects and take world heights.
    GameObject& o = object("Seabed", {0, kSea - 26, 0});
    part(o, PrimitiveKind::Plane, {0, 0, 0}, {900, 1, 900}, {0.78f, 0.70f, 0.52f, 1});
    for (int i = 0; i < 40; ++i) {
      // The remainder folds an even stride into a fixed range, which looks scattered yet is the
      // same each run. For i = 5, x is 185.5 mod 160 - 80 = -54.5 and z is 268.5 mod 160 - 40 =
      // 68.5. The results stay within -80 to 80 in x and -40 to 120 in z.
      float x = std::fmod(float(i) * 37.1f, 160) - 80, z = std::fmod(float(i) * 53.7f, 160) - 40;
      part(o, PrimitiveKind::Cone, {x, 3, z}, {1.2f, 6 + float(i % 4) * 2, 1.2f}, {0.2f, 0.55f, 0.35f, 1});
    }
    for (int i = 0; i < 30; ++i) {
      // Five depths from 12 to 6 units below the surface put the fish around the height of the
      // underwater camera, which sits 7 below.
      GameObject& fish = object("Fish", {std::fmod(float(i) * 23.3f, 120) - 60, kSea - 12 + float(i % 5) * 1.5f,
                                         std::fmod(float(i) * 41.9f, 120) - 20});
      fish.addComponent<Bob>()->phase = float(i);
      Color c = i % 3 == 0   ? Color{1.0f, 0.55f, 0.15f, 1}
                : i % 3 == 1 ? Color{0.95f, 0.85f, 0.2f, 1}
                             : Color{0.4f, 0.7f, 1.0f, 1};
      part(fish, PrimitiveKind::Sphere, {0, 0, 0}, {0.5f, 0.8f, 1.4f}, c);
      part(fish, PrimitiveKind::Cone, {0, 0, -0.9f}, {0.1f, 0.6f, 0.6f}, c, {-90, 0, 0});
    }
  }

  void scatter() {
    const Color tubes[] = {{1, 0.35f, 0.35f, 1}, {1, 0.8f, 0.2f, 1}, {0.3f, 0.85f, 0.4f, 1}, {1, 0.5f, 0.8f, 1}};
    // Swimmers fall between z = 8 and z = 118, ahead of both cameras, which stand at about z = -15
    // and look towards z = 20.
    for (int i = 0; i < 40; ++i)
      swimmer({std::fmod(float(i) * 17.3f, 90) - 45, kSea, std::fmod(float(i) * 29.1f, 110) + 8}, tubes[i % 4],
              float(i));
    const Color hulls[] = {{0.9f, 0.25f, 0.2f, 1}, {0.2f, 0.4f, 0.8f, 1}, {0.95f, 0.95f, 0.92f, 1}};
    for (int i = 0; i < 10; ++i)
      boat({std::fmod(float(i) * 47.0f, 160) - 80, kSea, std::fmod(float(i) * 31.0f, 140) + 30}, hulls[i % 3],
           float(i));
    // The rings hang under one node 2.5 units above the water. They follow a sine path up to 10
    // units to either side, spaced 9 apart from z = 12 to z = 138.
    GameObject& rings = object("Rings", {0, kSea + 2.5f, 0});
    for (int i = 0; i < 15; ++i)
      part(rings, PrimitiveKind::Torus, {std::sin(float(i) * 0.5f) * 10, 0, 12 + float(i) * 9}, {4, 4, 4},
           {1.0f, 0.82f, 0.15f, 1}, {90, 0, 0});
    // Buoys get no Bob component, so they stay still while swimmers, boats, fish and birds move
    // each frame.
    for (int i = 0; i < 20; ++i) {
      GameObject& b =
          object("Buoy", {std::fmod(float(i) * 19.0f, 140) - 70, kSea, std::fmod(float(i) * 23.0f, 80) + 100});
      part(b, PrimitiveKind::Cylinder, {0, 0.4f, 0}, {0.8f, 0.6f, 0.8f},
           i % 2 ? Color{1, 0.45f, 0.1f, 1} : Color{1, 1, 1, 1});
      part(b, PrimitiveKind::Sphere, {0, 1.3f, 0}, Vec3(0.5f), {0.95f, 0.2f, 0.15f, 1});
    }
    for (int i = 0; i < 20; ++i) {
      GameObject& bird = object("Bird", {std::fmod(float(i) * 13.0f, 100) - 50, kSea + 18 + float(i % 4) * 3,
                                         std::fmod(float(i) * 17.0f, 90) + 30});
      bird.addComponent<Bob>()->phase = float(i) * 0.7f;
      part(bird, PrimitiveKind::Sphere, {0, 0, 0}, {0.6f, 0.5f, 1.0f}, {0.97f, 0.97f, 0.97f, 1});
      part(bird, PrimitiveKind::Box, {0.9f, 0.1f, 0}, {1.6f, 0.08f, 0.5f}, {0.85f, 0.85f, 0.88f, 1}, {0, 0, 15});
      part(bird, PrimitiveKind::Box, {-0.9f, 0.1f, 0}, {1.6f, 0.08f, 0.5f}, {0.85f, 0.85f, 0.88f, 1}, {0, 0, -15});
    }
  }

  // Makes a child with its rectangle fully described, and returns it so that an image, button or
  // label can be added. The parent should be the canvas or another box made here, because anchors
  // and position are given relative to it.
  GameObject& uiBox(GameObject& parent, const char* name, eng::Anchors anchors, Vec2 pivot, Vec2 position, Vec2 size) {
    GameObject& o = object(name, {0, 0, 0}, &parent);
    auto* r = o.addComponent<eng::UiRect>();
    r->setAnchors(anchors);
    r->setPivot(pivot);
    r->setPosition(position);
    r->setSize(size);
    return o;
  }
  eng::Image& image(GameObject& o, Color c) {
    auto* i = o.addComponent<eng::Image>();
    i->setColor(c);
    return *i;
  }
  // Sets no rectangle of its own, so callers pass a box made by `uiBox` as the parent and do the
  // layout there.
  void label(GameObject& parent, const char* text, int size, eng::TextAlignment align, Color c = {1, 1, 1, 1}) {
    GameObject& o = object("Label", {0, 0, 0}, &parent);
    auto* t = o.addComponent<eng::Text>();
    t->setText(text);
    t->setFontSize(size);
    t->setAlignment(align);
    t->setColor(c);
  }

  void hud() {
    // All HUD boxes are built below this one object, directly or through another box.
    GameObject& canvas = object("Canvas", {0, 0, 0});
    canvas.addComponent<eng::Canvas>();
    const eng::Anchors topLeft{{0, 1}, {0, 1}}, topRight{{1, 1}, {1, 1}}, bottomLeft{{0, 0}, {0, 0}},
        bottomRight{{1, 0}, {1, 0}}, top{{0.5f, 1}, {0.5f, 1}};
    Color panel{0.03f, 0.18f, 0.26f, 0.62f};
    GameObject& targets = uiBox(canvas, "Targets", topLeft, {0, 1}, {20, -20}, {300, 150});
    image(targets, panel);
    const char* rows[] = {"Swimmers  3 / 10", "Boats  1 / 4", "Rings  7 / 15", "Birds  0 / 5"};
    for (int i = 0; i < 4; ++i) {
      // Rows start at 12, 45, 78 and 111 units below the panel's top. Each is 32 high, so the last
      // ends at 143, inside the 150-unit panel. A fifth row would need a taller panel.
      GameObject& row = uiBox(targets, "Row", topLeft, {0, 1}, {16, -12 - float(i) * 33}, {270, 32});
      label(row, rows[i], 24, eng::TextAlignment::Left);
    }
    GameObject& cash = uiBox(canvas, "Cash", top, {0.5f, 1}, {0, -20}, {260, 56});
    image(cash, panel);
    // The space after the escaped bytes matters: a hex escape takes in all hex digits that follow
    // it, so a digit placed directly behind would become part of the last byte.
    label(cash, "\xE2\x82\xAC 12 480", 34, eng::TextAlignment::Center, {1.0f, 0.86f, 0.3f, 1});
    GameObject& health = uiBox(canvas, "Health", top, {0.5f, 1}, {0, -84}, {360, 18});
    image(health, {0, 0, 0, 0.4f});
    // The anchors span the whole of Health, so the negative size acts as an inset: 360 by 18
    // becomes 356 by 14, leaving a thin border of the dark backing.
    GameObject& fill = uiBox(health, "Fill", {{0, 0}, {1, 1}}, {0.5f, 0.5f}, {0, 0}, {-4, -4});
    auto& bar = image(fill, {0.3f, 0.9f, 0.45f, 1});
    bar.setImageType(eng::ImageType::Filled);
    bar.setFillMethod(eng::FillMethod::Horizontal);
    bar.setFillAmount(0.7f);
    GameObject& pause = uiBox(canvas, "Pause", topRight, {1, 1}, {-20, -20}, {72, 72});
    image(pause, {1, 1, 1, 0.9f});
    pause.addComponent<eng::Button>();
    label(pause, "II", 36, eng::TextAlignment::Center, {0.05f, 0.2f, 0.3f, 1});
    // The pause button takes up 20 to 92 units from the right edge, so an offset of 104 leaves a
    // gap of 12 between the two.
    GameObject& timer = uiBox(canvas, "Timer", topRight, {1, 1}, {-104, -20}, {72, 72});
    auto& ring = image(timer, {1.0f, 0.75f, 0.2f, 0.95f});
    // Only the type and the amount are set here, so the ring uses the image's default fill method,
    // unlike the health bar above.
    ring.setImageType(eng::ImageType::Filled);
    ring.setFillAmount(0.62f);
    GameObject& stick = uiBox(canvas, "Stick", bottomLeft, {0, 0}, {40, 40}, {180, 180});
    image(stick, {1, 1, 1, 0.18f});
    GameObject& knob = uiBox(stick, "Knob", {{0.5f, 0.5f}, {0.5f, 0.5f}}, {0.5f, 0.5f}, {20, 10}, {80, 80});
    image(knob, {1, 1, 1, 0.5f});
    const char* buttons[] = {"SPRINT", "DIVE", "UP"};
    for (int i = 0; i < 3; ++i) {
      // Buttons are laid out leftwards from the corner at offsets of 40, 190 and 340. With a width
      // of 130 that leaves 20 units between neighbours.
      GameObject& b = uiBox(canvas, buttons[i], bottomRight, {1, 0}, {-40 - float(i) * 150, 40}, {130, 70});
      image(b, i == 0 ? Color{0.95f, 0.45f, 0.25f, 0.92f} : Color{0.15f, 0.55f, 0.75f, 0.92f});
      b.addComponent<eng::Button>();
      label(b, buttons[i], 26, eng::TextAlignment::Center);
    }
    GameObject& level = uiBox(canvas, "Level", bottomLeft, {0, 0}, {240, 24}, {420, 40});
    label(level, "Level 3 \xE2\x80\x94 Baie des Requins", 22, eng::TextAlignment::Left, {1, 1, 1, 0.92f});
  }

 private:
  eng::Engine& engine_;
  int parts_ = 0;
};

// One busy frame per camera view: `cameraAt` and `lookAt` place the player's view.
void runScene(benchmark::State& state, const char* name, Vec3 cameraAt, Vec3 lookAt, bool underwaterFog) {
  // The engine (and the renderer inside it) goes before the window and its GL context.
  auto owner = std::make_unique<eng::Engine>();
  eng::Engine& engine = *owner;
  engine.log().setStderr(false);
  engine.addSystem(std::make_unique<eng::UiSystem>(engine));
  eng::WindowSettings settings;
  settings.hidden = true;
  settings.videoDriver = "offscreen";
  // Pacing is off because any wait for a frame slot would fall inside the timed span and hide the
  // real cost.
  settings.paceFrames = false;
  std::string error;
  // The assets folder is found from this source file's path as it was given to the compiler, so
  // the source tree must still be there when the benchmark runs.
  auto assets = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
  auto loop = app::WindowedLoop::open(engine, settings, assets, error);
  // Without a GL window the case is reported as skipped with the reason, and the function returns
  // before anything touches the renderer.
  if (!loop) {
    state.SkipWithError(("no GL window: " + error).c_str());
    return;
  }
  // The reference is taken before the next line hands the renderer over to the RenderSystem. It is
  // needed later for effects and frame statistics, and is valid only as long as the engine keeps
  // that system.
  eng::GlRenderer& gl = loop->renderer();
  engine.addSystem(std::make_unique<eng::RenderSystem>(engine, loop->takeRenderer()));

  SceneBuilder b(engine);
  GameObject& cam = b.object("Main Camera", cameraAt);
  cam.addComponent<eng::Camera>();
  cam.transform().lookAt(lookAt);
  GameObject& sun = b.object("Sun", {0, 0, 0});
  sun.addComponent<eng::Light>();
  sun.transform().setEulerAngles({50, -35, 0});
  GameObject& shark = b.shark({0, kSea + 0.2f, 0});
  for (int i = 0; i < 4; ++i) {  // fountains of spray out at sea: about 200 live particles
    GameObject& spray = b.object("Spray", {float(i) * 40 - 60, kSea, 120 + float(i % 2) * 30});
    spray.transform().setLocalEulerAngles({-90, 0, 0});
    spray.addComponent<eng::ParticleSystem>();
  }
  // As a child of the shark the label is placed in its space: 3.5 above a shark at 90.2 gives a
  // world height of 93.7.
  auto* score = b.object("Score", {0, 3.5f, 2}, &shark).addComponent<eng::Text3D>();
  score->setText("+50");
  score->setSize(1.2f);
  score->setColor({1.0f, 0.85f, 0.2f, 1});
  b.island({70, kSea, 150});
  b.seabed();
  b.scatter();
  b.hud();
  gl.effects().underwaterFog = underwaterFog;

  for (int i = 0; i < 10; ++i) engine.frame(1.0 / 60);  // warm-up: glyphs, buffers
  std::vector<double> ms;
  std::vector<int> calls;
  constexpr int kFrames = 600;
  for (auto _ : state) {
    // Samples are dropped at the start of each iteration, so the figures describe the last 600
    // frames only and memory does not grow.
    ms.clear();
    calls.clear();
    for (int f = 0; f < kFrames; ++f) {
      auto t0 = std::chrono::steady_clock::now();
      engine.frame(1.0 / 60);
      // The picture is taken after the last frame is drawn but before the swap, since the back
      // buffer's content is not defined once it has been swapped. Nothing is written when the
      // variable is not set.
      if (f == kFrames - 1)
        if (const char* dir = std::getenv("RENDER_BENCH_SHOTS"))
          if (!eng::writeScreenshot(std::string(dir) + "/" + name + ".png", 1280, 720, error))
            state.SkipWithError(error.c_str());
      loop->window().swap();
      glFinish();  // software GL finishes its work here; count all of it
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      calls.push_back(gl.lastFrameStats().drawCalls);
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  // With 600 sorted samples this is index 570, so 30 samples lie at or above it; the median above
  // is index 300. Both depend on the sort just before.
  state.counters["p95_ms"] = ms[size_t(double(ms.size()) * 0.95)];
  state.counters["max_ms"] = ms.back();
  // The draw calls are the highest count over the run, whereas `drawn` below comes from the last
  // frame alone.
  state.counters["draw_calls"] = double(*std::max_element(calls.begin(), calls.end()));
  state.counters["primitives"] = b.parts();
  state.counters["drawn"] = double(gl.lastFrameStats().instances);
  // The explicit reset is needed because locals are destroyed in reverse order: `loop`, declared
  // later, would otherwise go first and take the GL context away while the renderer still holds GL
  // objects.
  owner.reset();
}

void BM_RenderBusySeaSurface(benchmark::State& state) {
  // Camera 6 units above the water, looking slightly down at a point 1 unit above it, with
  // underwater fog off.
  runScene(state, "surface", {0, kSea + 6, -15}, {0, kSea + 1, 20}, false);
}
void BM_RenderBusySeaUnderwater(benchmark::State& state) {
  // Camera 7 units below the water, looking almost level along +z, with underwater fog on.
  runScene(state, "underwater", {0, kSea - 7, -14}, {0, kSea - 8, 20}, true);
}
// One iteration is enough, as `runScene` loops over 600 frames itself. Fixing the count also stops
// the library from calling the function again to find one, which would rebuild the window and
// scene each time.
BENCHMARK(BM_RenderBusySeaSurface)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderBusySeaUnderwater)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
