/*
 * Turns the cameras, quads and interface of a frame into GL draws, in two halves. Between
 * beginFrame and endFrame, renderCamera and drawScreenQuad record: culled batches go into jobs_,
 * quads into quads_, and steps_ keeps the order of both. endFrame then paints the interface into
 * batch_, hashes what was recorded, and returns without drawing when the hash equals that of the
 * last drawn frame. Otherwise it replays steps_ from the last camera that clears the colour, and
 * puts the interface on top.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/OverlayLayers.h"
#include "engine/render/ParticlePose.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Text3D.h"
#include "engine/render/gl/AtlasTexture.h"
#include "engine/render/gl/BillboardPass.h"
#include "engine/render/gl/FontFace.h"
#include "engine/render/gl/Frustum.h"
#include "engine/render/gl/GlyphAtlas.h"
#include "engine/render/gl/MarkerPainter.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/OverlayPass.h"
#include "engine/render/gl/SkyPass.h"
#include "engine/render/gl/ThroughWaterPass.h"
#include "engine/render/gl/UiBatchCanvas.h"
#include "engine/render/gl/UiPainter.h"
#include "engine/render/gl/WaterPass.h"
#include "engine/render/gl/WorldTextPass.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

Vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }

// These two modes clear the colour buffer in drawCamera, so nothing drawn earlier survives them;
// Depth and Nothing keep the colour.
bool coversAll(ClearMode m) { return m == ClearMode::Sky || m == ClearMode::Color; }

constexpr float kShadowReach = 40;  // metres from the camera
constexpr float kLargestCaster = 2.5f;

}  // namespace

GlRenderer::GlRenderer(Engine& engine, const std::filesystem::path& fontFile)
    : engine_(engine),
      atlasTexture_(std::make_unique<AtlasTexture>()),
      meshes_(std::make_unique<MeshPass>()),
      sky_(std::make_unique<SkyPass>()),
      water_(std::make_unique<WaterPass>()),
      throughWater_(std::make_unique<ThroughWaterPass>()),
      billboardPass_(std::make_unique<BillboardPass>()),
      worldTextPass_(std::make_unique<WorldTextPass>()),
      overlay_(std::make_unique<OverlayPass>()) {
  std::string error;
  font_ = FontFace::load(fontFile, error);
  if (font_) {
    atlas_ = std::make_unique<GlyphAtlas>(*font_);
    batch_.setWhiteUv(atlas_->whiteUv());
  } else {
    engine_.log().line("No font, so no text: " + error);
  }
  // When the font failed to load, both painters are built with null pointers.
  uiPainter_ = std::make_unique<UiPainter>(font_.get(), atlas_.get());
  markerPainter_ = std::make_unique<MarkerPainter>(font_.get(), atlas_.get());
  glEnable(GL_DEPTH_TEST);
  // Alpha has its own source factor so that an opaque target stays opaque: 0.5 drawn over 1 gives
  // 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Defined here because the header only forward-declares the passes, and unique_ptr needs their
// complete types to delete them.
GlRenderer::~GlRenderer() = default;

std::string GlRenderer::deviceName() const {
  // glGetString returns null on an error, and a std::string must not be built from null.
  auto text = [](GLenum name) {
    const auto* chars = reinterpret_cast<const char*>(glGetString(name));
    return std::string(chars ? chars : "unknown");
  };
  return text(GL_RENDERER) + ", " + text(GL_VERSION);
}

std::vector<unsigned> GlRenderer::takeErrors() {
  std::vector<unsigned> errors;
  // Each glGetError call returns one recorded error and clears it, so the loop runs until none is
  // left.
  for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) errors.push_back(e);
  return errors;
}

void GlRenderer::beginFrame(Vec2 screenSize) {
  // The hook comes first, so the look and effects it sets are in place when frameFor reads them
  // for this frame's cameras. Inside it, frameSize() still gives the previous frame's size.
  if (frameHook_) frameHook_(*this);
  screen_ = screenSize;
  // The jobs themselves stay in jobs_ and are refilled by index, so entries from jobCount_ on are
  // stale and must not be read.
  jobCount_ = 0;
  quads_.clear();
  steps_.clear();
  building_ = {};
  billboards_.clear();
  worldTexts_.clear();
  effectsGathered_ = false;
  if (atlas_) atlas_->beginFrame();
}

void GlRenderer::gatherEffects(const RenderScene& scene) {
  effectsGathered_ = true;
  // A stride of 3 keeps particles 0, 3, 6 and so on; the floor of 1 keeps the loops advancing.
  const std::size_t stride = std::size_t(std::max(quality_.particleStride, 1));
  for (const ParticleSystem* system : scene.particles) {
    if (!system->model().empty()) continue;  // drawn as meshes, per camera
    const auto& particles = system->particles();
    const auto sprite = float(system->sprite());
    for (std::size_t i = 0; i < particles.size(); i += stride) {
      const Particle& p = particles[i];
      if (p.color.a > 0 && p.size > 0) billboards_.push_back({p.position, p.size, p.color, sprite, p.variant});
    }
  }
  for (const Text3D* t : scene.texts) {
    const Transform& tr = t->transform();
    Vec3 scale = tr.lossyScale();
    float height = t->size() * std::abs(scale.y);
    if (t->text().empty() || height <= 0 || t->color().a <= 0) continue;
    // The height already carries the vertical scale, so this vector carries only the ratio: scales
    // of 3 across and 2 up give a factor of 1.5.
    Vec3 right = tr.right() * (std::abs(scale.x) / std::max(std::abs(scale.y), 1e-6f));
    worldTexts_.push_back({t->text(), tr.position(), height, t->color(), t->billboard(), right, tr.up()});
  }
}

CameraFrame GlRenderer::frameFor(const Camera& camera, const RenderScene& scene) const {
  CameraFrame f;
  // A screen without height falls back to 16:9 instead of dividing by zero.
  float aspect = screen_.y > 0 ? screen_.x / screen_.y : 16.0f / 9.0f;
  f.viewProjection = camera.projectionMatrix(aspect) * camera.viewMatrix();
  f.inverseViewProjection = glm::inverse(f.viewProjection);
  const Transform& t = camera.transform();
  f.position = t.position();
  f.right = t.right();
  f.up = t.up();
  f.farClip = camera.farClip();
  f.clear = camera.clearMode();
  f.clearColor = camera.clearColor();
  const WaterLook& w = look_.water;
  f.belowWater = w.enabled && f.position.y < w.height;

  f.sunDirection = glm::normalize(look_.sunDirection);
  f.sunColor = rgb(look_.sunColor) * look_.sunIntensity;
  if (!scene.lights.empty()) {  // one sun: the first light
    const Light& sun = *scene.lights.front();
    f.sunDirection = glm::normalize(sun.transform().forward());
    f.sunColor = rgb(sun.color()) * sun.intensity();
  }
  f.ambientSky = rgb(look_.ambientSky);
  f.ambientGround = rgb(look_.ambientGround);
  // Fog is complete before the far plane cuts anything off, and begins no later than halfway to
  // its end. With a far clip of 200, a start of 120 and an end of 500, the end becomes 190 and the
  // start 95.
  float fogEnd = std::min(look_.fogEnd, f.farClip * 0.95f);
  f.fogRange = {std::min(look_.fogStart, fogEnd * 0.5f), fogEnd};
  f.fogColor = rgb(look_.skyHorizon);
  f.underwaterColor = effects_.underwaterFog && effects_.fogColor.a > 0 ? rgb(effects_.fogColor) : rgb(w.deep);
  if (f.belowWater) {
    // Under the surface the far distance fades into the sea even before the fog effect is on.
    f.fogColor = f.underwaterColor;
    f.fogRange = {10, std::min(fogEnd, 220.0f)};
  }
  if (effects_.underwaterFog) {
    const Color& c = effects_.fogColor;
    f.underwaterFog = {c.r, c.g, c.b, std::clamp(c.a, 0.0f, 1.0f)};
    f.underwaterDensity = std::max(effects_.fogDensity, 0.0f);
  }
  // The clock wraps each hour to keep float steps fine: near 3600 they are about 0.0002 seconds,
  // near 100000 already about 0.008. A held time replaces the clock and is not wrapped.
  f.time = scene.heldShaderTime.value_or(float(std::fmod(engine_.time().time(), 3600.0)));
  f.water = w.enabled;
  f.waterHeight = w.height;
  f.caustics = quality_.caustics ? 1.0f : 0.0f;
  f.clouds = quality_.clouds;
  f.shafts = quality_.shafts;
  return f;
}

void GlRenderer::renderCamera(const Camera& camera, const RenderScene& scene) {
  // Growing the vector may move its jobs, so the reference below is taken only afterwards.
  if (jobCount_ == jobs_.size()) jobs_.emplace_back();
  CameraJob& job = jobs_[jobCount_];
  job.frame = frameFor(camera, scene);
  job.batches.clear();
  // The focal length in pixels: something of size s at distance d spans about s * focal / d
  // pixels. A height of 720 and a field of view of 90 degrees give 720 / (2 * 1) = 360. The clamp
  // keeps the tangent finite and above zero.
  float focal = screen_.y / (2 * std::tan(glm::radians(std::clamp(camera.fieldOfView(), 1.0f, 179.0f)) / 2));
  const Frustum frustum(job.frame.viewProjection);
  job.batches.collect(scene, frustum, job.frame.position, focal, engine_.system<ModelLibrary>());
  addParticleMeshes(scene, job.batches);
  throughWater_->collect(scene, frustum, job.frame.position, focal, engine_.system<ModelLibrary>(), job.throughWater);
  // Must follow collect and addParticleMeshes, since it chooses from the finished batches, debris
  // included, and writes its choice into job.frame.
  pickShadowCasters(job);
  job.markers.clear();
  // Cameras are compared by address. The list was cleared above because a reused job may still
  // hold markers from an earlier frame.
  if (&camera == scene.markerCamera) job.markers = scene.markers;
  // The lists are filled from the scene passed with the frame's first camera; a frame without
  // cameras gathers nothing.
  if (!effectsGathered_) gatherEffects(scene);
  steps_.push_back({true, jobCount_++});
}

// Debris: each live particle of an emitter that names a model is one more instance of its mesh.
void GlRenderer::addParticleMeshes(const RenderScene& scene, InstanceBatches& batches) const {
  ModelLibrary* models = engine_.system<ModelLibrary>();
  if (!models) return;
  const std::size_t stride = std::size_t(std::max(quality_.particleStride, 1));
  for (const ParticleSystem* system : scene.particles) {
    if (system->model().empty()) continue;
    const ModelMesh* mesh = models->find(system->model(), system->mesh());
    if (!mesh) continue;
    const auto& particles = system->particles();
    for (std::size_t i = 0; i < particles.size(); i += stride) {
      const Particle& p = particles[i];
      if (p.color.a > 0 && p.size > 0)
        batches.addModel(*mesh, particlePose(p, system->spin()), {p.color.r, p.color.g, p.color.b, p.color.a});
    }
  }
}

void GlRenderer::pickShadowCasters(CameraJob& job) const {
  CameraFrame& f = job.frame;
  f.casterCount = 0;
  // The cap keeps every index into f.casters below kMaxCasters, whatever the quality settings ask
  // for.
  const int wanted = std::min(quality_.shadowCasters, CameraFrame::kMaxCasters);
  if (wanted <= 0) return;
  struct Candidate {
    Vec3 centre;
    float radius;
    float distance;
  };
  std::vector<Candidate> near;
  auto consider = [&](const MeshInstance& m, float radius) {
    // Column 3 of a model matrix is its translation, so the sphere is centred on the instance's
    // origin.
    Vec3 centre(m.model[3]);
    float d = glm::length(centre - f.position);
    if (m.color.a >= 1 && d < kShadowReach && radius >= 0.2f) near.push_back({centre, radius, d});
  };
  // A model's sphere is half its mesh radius times the length of the matrix's first column, which
  // is the scale along x: radius 2 at scale 1.5 gives 1.5.
  for (const auto& group : job.batches.models())
    for (std::size_t l = 0; l < 2; ++l)
      for (const MeshInstance& m : group.lists[l])
        consider(m, group.mesh->radius * 0.5f * glm::length(Vec3(m.model[0])));
  // For primitives the radius is half the longest column: scales of 1, 3 and 2 give 1.5.
  for (int g = 0; g < InstanceBatches::kGroups; ++g) {
    if (InstanceBatches::seeThroughGroup(g)) continue;
    // Two neighbouring shape numbers share one kind, so 4 and 5 both give 2.
    auto kind = PrimitiveKind(InstanceBatches::shapeOfGroup(g) / 2);
    if (kind == PrimitiveKind::Plane) continue;  // floors and the sea do not cast
    for (const MeshInstance& m : job.batches.of(g))
      consider(m, 0.5f * std::max({glm::length(Vec3(m.model[0])), glm::length(Vec3(m.model[1])),
                                   glm::length(Vec3(m.model[2]))}));
  }
  // Nearest first, because the loop below stops when the wanted number is reached and the closest
  // bodies should get the places.
  std::sort(near.begin(), near.end(), [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  for (const Candidate& c : near) {
    if (c.radius > kLargestCaster) continue;  // rocks and hulls: too big for a soft blob
    bool merged = false;
    for (int i = 0; i < f.casterCount && !merged; ++i) {
      Vec4& have = f.casters[std::size_t(i)];
      // Spheres merge when their centres are closer than the larger radius. With radii 0.4 and 0.6
      // and centres 0.5 apart, they become one of radius 0.6 that keeps the nearer one's centre.
      if (glm::length(Vec3(have) - c.centre) < std::max(have.w, c.radius)) {
        have.w = std::max(have.w, c.radius);  // parts of one body cast one shadow
        merged = true;
      }
    }
    if (!merged) f.casters[std::size_t(f.casterCount++)] = Vec4(c.centre, c.radius);
    if (f.casterCount == wanted) break;
  }
}

void GlRenderer::drawScreenQuad(const Camera&, const ScreenQuad& quad) {
  quads_.push_back(quad);
  // The step holds an index and not a pointer, as quads_ may move its elements while it grows. Its
  // place in steps_ decides what the quad covers.
  steps_.push_back({false, quads_.size() - 1});
}

void GlRenderer::endFrame() {
  // Painting happens even for a frame that is then not drawn, because signature() hashes the
  // vertices left in batch_.
  batch_.clear();
  if (UiSystem* ui = engine_.system<UiSystem>()) uiPainter_->paint(engine_, *ui, batch_);
  if (const OverlayLayers* layers = engine_.system<OverlayLayers>()) {
    UiBatchCanvas canvas(batch_, font_.get(), atlas_.get());
    layers->paint(screen_, canvas);
  }
  drewLast_ = gate_.shouldDraw(signature());
  // Returning here leaves stats_ with the numbers of the last frame that was really drawn.
  if (!drewLast_) return;
  glViewport(0, 0, GLsizei(screen_.x), GLsizei(screen_.y));
  // glClear obeys the depth mask, so with depth writes off the old depth values would survive the
  // clear.
  glDepthMask(GL_TRUE);
  // Nothing before the last camera that paints the whole picture can show.
  size_t start = 0;
  // The last match wins: for the steps Sky, quad, Color, Depth, start becomes 2 and the first two
  // are never drawn.
  for (size_t i = 0; i < steps_.size(); ++i)
    if (steps_[i].camera && coversAll(jobs_[steps_[i].index].frame.clear)) start = i;
  // A start of 0 can mean that the first step covers everything or that none does, so it is tested
  // again. Without a covering camera the buffers would still hold old contents, hence the clear.
  if (steps_.empty() || !steps_[start].camera || !coversAll(jobs_[steps_[start].index].frame.clear)) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  for (size_t i = start; i < steps_.size(); ++i) {
    if (steps_[i].camera)
      drawCamera(jobs_[steps_[i].index]);
    else
      drawQuad(quads_[steps_[i].index]);
  }
  drawOverlay();
  stats_ = building_;
}

void GlRenderer::drawCamera(CameraJob& job) {
  const CameraFrame& f = job.frame;
  ++building_.cameras;
  building_.culled += job.batches.culled();
  glEnable(GL_DEPTH_TEST);
  switch (f.clear) {
    case ClearMode::Sky: {
      Vec3 behind = SkyPass::behindSea(f, look_);
      glClearColor(behind.r, behind.g, behind.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    }
    case ClearMode::Color:
      glClearColor(f.clearColor.r, f.clearColor.g, f.clearColor.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      break;
    // Colour stays, so this camera draws over the earlier picture without being hidden by its
    // depth values.
    case ClearMode::Depth: glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); break;
    case ClearMode::Nothing: break;
  }
  // Blending mixes with what is already in the buffer, so see-through meshes, billboards and texts
  // come after the solid meshes, the sea and the sky.
  meshes_->drawOpaque(job.batches, f, look_.water, building_);
  // Marking comes before the sea is drawn, because drawSea takes its result.
  const bool marked = look_.water.enabled && throughWater_->mark(job.throughWater, f, look_.water, building_);
  if (look_.water.enabled) throughWater_->drawSea(*water_, marked, f, look_, building_);
  if (f.clear == ClearMode::Sky) sky_->draw(f, look_, building_);
  meshes_->drawSeeThrough(job.batches, f, look_.water, building_);
  billboardPass_->draw(billboards_, f, building_);
  // The constructor creates atlas_ whenever font_ loads, so testing font_ also covers the atlas
  // dereferenced here.
  if (font_ && !worldTexts_.empty()) worldTextPass_->draw(worldTexts_, f, *font_, *atlas_, *atlasTexture_, building_);
  if (!job.markers.empty()) {
    UiBatch markers(atlas_ ? atlas_->whiteUv() : Vec2(0.5f));
    markerPainter_->paint(job.markers, screen_, markers);
    // Painting the markers may add glyphs, so the texture is brought up to date between painting
    // and drawing.
    if (atlas_) atlasTexture_->update(*atlas_);
    overlay_->draw(markers, screen_, atlasTexture_->id(), building_);
  }
}

void GlRenderer::drawQuad(const ScreenQuad& q) {
  UiBatch quad(atlas_ ? atlas_->whiteUv() : Vec2(0.5f));
  // The two corners may come in either order.
  Vec2 lo = glm::min(q.min, q.max), hi = glm::max(q.min, q.max);
  // Quads use fractions of the screen with y upwards, the batch pixels with y downwards. Corners
  // (0.1, 0.2) and (0.5, 0.6) on a 1000 by 500 screen give x 100, y 200, width 400 and height 200.
  quad.rect({lo.x * screen_.x, (1 - hi.y) * screen_.y, (hi.x - lo.x) * screen_.x, (hi.y - lo.y) * screen_.y}, q.color);
  overlay_->draw(quad, screen_, atlasTexture_->id(), building_);
}

void GlRenderer::drawOverlay() {
  // Glyphs added while the interface was painted must reach the texture before the vertices that
  // refer to them are drawn.
  if (atlas_) atlasTexture_->update(*atlas_);
  overlay_->draw(batch_, screen_, atlasTexture_->id(), building_);
}

// Tells signature() whether the clock belongs in the hash. A needless true costs an extra draw,
// while a wrong false would freeze a moving picture.
bool GlRenderer::timeShows(const CameraJob& job) const {
  const CameraFrame& f = job.frame;
  if (f.clear == ClearMode::Sky && (f.clouds || f.shafts)) return true;
  if (!f.water) return false;
  // The waves move wherever the sea's plane crosses the view.
  float low = INFINITY, high = -INFINITY;
  // The three bits of corner choose the sides in x, y and z: corner 5 is binary 101 and gives (1,
  // -1, 1). Dividing by w then turns the result into a world position.
  for (int corner = 0; corner < 8; ++corner) {
    Vec4 ndc(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1, 1);
    Vec4 p = f.inverseViewProjection * ndc;
    float y = p.y / p.w;
    low = std::min(low, y);
    high = std::max(high, y);
  }
  // The corners bound every height in the view, and the waves widen the sea's level to a band.
  // With water at 0, waves of 0.5 and a view from 0.3 to 20, the sea counts as visible, since 0.3
  // <= 0.5.
  if (low <= f.waterHeight + look_.water.waveHeight && high >= f.waterHeight - look_.water.waveHeight) return true;
  if (f.caustics <= 0) return false;
  // Caustics play on whatever lies under the surface.
  auto under = [&](const std::vector<MeshInstance>& list) {
    return std::any_of(list.begin(), list.end(), [&](const MeshInstance& m) { return m.model[3].y < f.waterHeight; });
  };
  for (int g = 0; g < InstanceBatches::kGroups; ++g)
    if (under(job.batches.of(g))) return true;
  for (const auto& group : job.batches.models())
    for (const auto& list : group.lists)
      if (under(list)) return true;
  return false;
}

std::uint64_t GlRenderer::signature() const {
  FrameSignature s;
  s.add(screen_);
  s.add(look_);
  // Steps that a later camera paints over are hashed too; a change in them costs at most a
  // needless draw.
  for (const Step& step : steps_) {
    s.add(step.camera);
    if (!step.camera) {
      s.add(quads_[step.index]);
      continue;
    }
    const CameraJob& job = jobs_[step.index];
    CameraFrame frame = job.frame;
    // The time is zeroed in a copy, because drawCamera still needs the real one. Left in the hash,
    // the running clock would make two still frames differ.
    if (!timeShows(job)) frame.time = 0;
    s.add(frame);
    for (int g = 0; g < InstanceBatches::kGroups; ++g) s.addAll(job.batches.of(g));
    for (const auto& group : job.batches.models()) {
      // This hashes the pointer, so a mesh counts by its address and not by its contents.
      s.add(group.mesh);
      for (const auto& list : group.lists) s.addAll(list);
    }
    s.add(job.throughWater.drawn());
    s.addAll(job.markers);
  }
  s.addAll(billboards_);
  // The members are listed by hand: a new one that affects the picture must be added here, or a
  // change in it will not cause a redraw.
  for (const WorldText& t : worldTexts_) {
    s.add(t.text);
    s.add(t.position);
    s.add(t.height);
    s.add(t.color);
    s.add(t.billboard);
    s.add(t.right);
    s.add(t.up);
  }
  s.addAll(batch_.vertices());
  for (const UiSegment& segment : batch_.segments()) {
    s.add(segment.first);
    s.add(segment.count);
    // Hashing the presence first keeps a segment without a clip apart from one with a clip.
    s.add(segment.clip.has_value());
    if (segment.clip) s.add(*segment.clip);
  }
  return s.value();
}

}  // namespace eng
