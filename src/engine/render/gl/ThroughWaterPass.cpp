/*
 * Draws the sea in two strengths with the help of the stencil buffer. For each camera, collect
 * picks the bodies, mark stamps their visible pixels, and drawSea uses the stamps to split the sea
 * into a full and a veiled draw. The order matters, as drawSea relies on the rectangle and stencil
 * operation left by mark and takes mark's result as its `marked` argument.
 */
#include "engine/render/gl/ThroughWaterPass.h"

#include <algorithm>
#include <epoxy/gl.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelMesh.h"
#include "engine/render/gl/CameraFrame.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/WaterPass.h"

namespace eng {

namespace {

constexpr GLint kMark = 1;

bool hasStencil() {
  // GL_STENCIL names the default framebuffer's buffer, so that one has to be bound here. The size
  // is asked for only after the type, since an absent attachment has no size to query.
  GLint type = GL_NONE;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
  if (type == GL_NONE) return false;
  GLint bits = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &bits);
  return bits > 0;
}

// The columns' lengths are the scales along the axes; the largest keeps a sphere around an
// unevenly scaled body. Scales of 1, 3 and 2 turn a radius of 0.5 into 1.5.
float largestScale(const Mat4& m) {
  return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}

void addSpheres(const InstanceBatches& bodies, std::vector<Vec4>& out) {
  out.clear();
  for (int g = 0; g < InstanceBatches::kGroups; ++g) {
    // Two successive shape numbers belong to one primitive kind: shapes 4 and 5 both give kind 2.
    const float radius = primitiveBoundingRadius(PrimitiveKind(InstanceBatches::shapeOfGroup(g) / 2));
    for (const MeshInstance& m : bodies.of(g)) out.emplace_back(Vec3(m.model[3]), radius * largestScale(m.model));
  }
  for (const auto& group : bodies.models())
    for (const auto& list : group.lists)
      for (const MeshInstance& m : list) out.emplace_back(Vec3(m.model[3]), group.mesh->radius * largestScale(m.model));
}

void scissorTo(const PixelRect& r) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(r.x, r.y, r.width, r.height);
}

}  // namespace

ThroughWaterPass::ThroughWaterPass() : available_(hasStencil()), marks_(std::make_unique<MeshPass>()) {}

ThroughWaterPass::~ThroughWaterPass() = default;

void ThroughWaterPass::collect(const RenderScene& scene, const Frustum& frustum, Vec3 eye, float focalPixels,
                               ModelLibrary* models, InstanceBatches& out) {
  // Emptied before the early return, so a batch from an earlier camera is never left in it.
  out.clear();
  if (!available_) return;
  bodies_.meshes.clear();
  for (const MeshRenderer* mesh : scene.meshes)
    if (mesh->throughWater()) bodies_.meshes.push_back(mesh);
  if (!bodies_.meshes.empty()) out.collect(bodies_, frustum, eye, focalPixels, models);
}

bool ThroughWaterPass::mark(const InstanceBatches& bodies, const CameraFrame& frame, const WaterLook& water,
                            RenderStats& stats) {
  if (!available_ || bodies.drawn() == 0) return false;
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  addSpheres(bodies, spheres_);
  marked_ = screenBoundsOf(spheres_, frame.viewProjection, Vec2(viewport[2], viewport[3]));
  // Leaves before any GL state is changed; drawSea then takes the plain path.
  if (marked_.width == 0 || marked_.height == 0) return false;
  scissorTo(marked_);
  // glClear obeys the stencil write mask and the scissor, so the mask is opened first and only the
  // bodies' rectangle is cleared.
  glStencilMask(0xFF);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, kMark, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  // Drawn again over their own depth, so only where they are the nearest thing; pulled a hair
  // forward, as another program need not land on exactly the same depth.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -1);
  marks_->drawOpaque(bodies, frame, water, stats);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  return true;
}

void ThroughWaterPass::drawSea(WaterPass& sea, bool marked, const CameraFrame& frame, const WorldLook& look,
                               RenderStats& stats) {
  if (!marked) {
    sea.draw(frame, look, stats);
    return;
  }
  glEnable(GL_STENCIL_TEST);
  // The replace operation set by mark is still in force. With writes open, the first sea would
  // stamp the pixels it covers, and the second would then draw over those inside the rectangle
  // too.
  glStencilMask(0);
  // This draw has no scissor, so it counts on the stencil being free of marks outside the
  // rectangle.
  glStencilFunc(GL_NOTEQUAL, kMark, 0xFF);
  sea.draw(frame, look, stats);
  glStencilFunc(GL_EQUAL, kMark, 0xFF);
  scissorTo(marked_);
  sea.draw(frame, look, stats, kVeil);
  // Unmarked again, so a later camera that keeps the buffers finds no stale marks outside its own.
  glStencilMask(0xFF);
  glClear(GL_STENCIL_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
}

}  // namespace eng
