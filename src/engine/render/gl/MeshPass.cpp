/*
 * Draws the batched meshes with instanced calls, first the opaque and then the see-through ones.
 * drawOpaque uploads the instances of both kinds into one buffer and records where each list
 * starts; drawSeeThrough only reads those offsets. It must therefore follow drawOpaque with the
 * same, unchanged batches. Primitive geometry is uploaded in the constructor, model geometry on
 * first use. Both draw paths share begin() for the shader and culling state, and
 * pointInstancesAt() to select a list's range in the buffer.
 */
#include "engine/render/gl/MeshPass.h"

#include <cstddef>
#include <string>

#include "engine/render/ModelMesh.h"
#include "engine/render/gl/CameraFrame.h"
#include "engine/render/gl/RenderStats.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/WorldLook.h"

namespace eng {

namespace {
// Whether the frame needs the shader variants built with SEA_LIGHT; frames with neither caustics
// nor casters use the plain ones.
bool seaLit(const CameraFrame& f) { return f.caustics > 0 || f.casterCount > 0; }
}  // namespace

ShaderProgram& MeshPass::program(const CameraFrame& f) { return seaLit(f) ? seaLitProgram_ : program_; }
ShaderProgram& MeshPass::modelProgram(const CameraFrame& f) { return seaLit(f) ? seaLitModelProgram_ : modelProgram_; }

// Each shader is built in two variants, so the choice in program() and modelProgram() is a matter
// of picking an object, not recompiling. The geometry of every primitive shape is uploaded here
// once.
MeshPass::MeshPass()
    : instances_(GlObject::buffer()),
      program_("mesh", shaders::kMeshVertex, shaders::kMeshFragment),
      seaLitProgram_("mesh", shaders::kMeshVertex, shaders::withDefine("SEA_LIGHT", shaders::kMeshFragment).c_str()),
      modelProgram_("model", shaders::kModelVertex, shaders::kModelFragment),
      seaLitModelProgram_("model", shaders::kModelVertex,
                          shaders::withDefine("SEA_LIGHT", shaders::kModelFragment).c_str()) {
  for (int k = 0; k < InstanceBatches::kShapes; ++k) {
    Shape& s = shapes_[size_t(k)];
    // Undoes the numbering of InstanceBatches::shape(), kind * 2 plus 1 for coarse, so k = 5 is
    // kind 2, coarse. The two must change together, since drawGroups looks shapes up by that
    // number.
    PrimitiveGeometry geo = primitiveGeometry(PrimitiveKind(k / 2), k % 2 ? MeshDetail::Coarse : MeshDetail::Full);
    s.vertexArray = GlObject::vertexArray();
    s.vertices = GlObject::buffer();
    s.indices = GlObject::buffer();
    s.count = GLsizei(geo.indices.size());
    glBindVertexArray(s.vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, s.vertices.id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(geo.vertices.size() * sizeof(Vec3)), geo.vertices.data(), GL_STATIC_DRAW);
    // The vertex array remembers this binding, so it has to be bound already; draws then need only
    // the vertex array to find their indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(geo.indices.size() * sizeof(std::uint16_t)), geo.indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
    // Locations 1 to 5 are per instance: four matrix columns and the colour. The divisor of 1
    // advances them once per instance. Their pointers are left to pointInstancesAt(), because they
    // differ for each draw.
    for (GLuint a = 1; a <= 5; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribDivisor(a, 1);
    }
  }
  glBindVertexArray(0);
}

void MeshPass::drawOpaque(const InstanceBatches& batches, const CameraFrame& frame, const WaterLook& water,
                          RenderStats& stats) {
  // With no instances at all, the see-through lists are empty too, so drawSeeThrough does not miss
  // the skipped upload.
  if (batches.drawn() == 0) return;
  // All groups in one upload; each draw points its instance attributes at its own range.
  upload_.clear();
  for (int g = 0; g < InstanceBatches::kGroups; ++g) {
    // Counted in instances, not bytes. If the first groups hold 3 and 5, they start at 0 and 3 and
    // the next at 8.
    first_[size_t(g)] = upload_.size();
    upload_.insert(upload_.end(), batches.of(g).begin(), batches.of(g).end());
  }
  // One row of four offsets for each model, in the order of batches.models(); drawModels uses the
  // same indices.
  modelFirst_.resize(batches.models().size());
  for (std::size_t m = 0; m < batches.models().size(); ++m)
    for (std::size_t l = 0; l < 4; ++l) {
      modelFirst_[m][l] = upload_.size();
      const auto& list = batches.models()[m].lists[l];
      upload_.insert(upload_.end(), list.begin(), list.end());
    }
  glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
  // Replaces the buffer's whole contents, which discards the offsets' previous meaning along with
  // the old data.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(upload_.size() * sizeof(MeshInstance)), upload_.data(), GL_STREAM_DRAW);
  // Includes the see-through instances, so drawSeeThrough must not count them again.
  stats.instances += upload_.size();
  drawGroups(batches, frame, water, false, stats);
  drawModels(batches, frame, water, false, stats);
}

// Depth writes are off so that one see-through surface does not hide another drawn after it. Only
// blending itself is switched here; the blend function is whatever is current. The mask is turned
// back on because it would also stop a later clear of the depth buffer.
void MeshPass::drawSeeThrough(const InstanceBatches& batches, const CameraFrame& frame, const WaterLook& water,
                              RenderStats& stats) {
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  drawGroups(batches, frame, water, true, stats);
  drawModels(batches, frame, water, true, stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void MeshPass::drawGroups(const InstanceBatches& batches, const CameraFrame& frame, const WaterLook& water,
                          bool seeThrough, RenderStats& stats) {
  bool any = false;
  // Looks for work first, so that an empty pass changes no shader or GL state.
  for (int g = 0; g < InstanceBatches::kGroups && !any; ++g)
    any = InstanceBatches::seeThroughGroup(g) == seeThrough && !batches.of(g).empty();
  if (!any) return;
  begin(program(frame), frame, water);
  for (int g = 0; g < InstanceBatches::kGroups; ++g) {
    const auto& group = batches.of(g);
    if (group.empty() || InstanceBatches::seeThroughGroup(g) != seeThrough) continue;
    const Shape& s = shapes_[size_t(InstanceBatches::shapeOfGroup(g))];
    glBindVertexArray(s.vertexArray.id());
    // glVertexAttribPointer stores the currently bound array buffer in the currently bound vertex
    // array, so both must be bound before the pointers are set.
    glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
    pointInstancesAt(first_[size_t(g)]);
    // Our triangles turn counter-clockwise about their outward normal in a right-handed sense; the
    // left-handed view shows them clockwise, and a mirroring scale turns them back.
    glFrontFace(InstanceBatches::mirroredGroup(g) ? GL_CCW : GL_CW);
    // The index type matches the 16-bit indices uploaded in the constructor; models use 32-bit
    // ones.
    glDrawElementsInstanced(GL_TRIANGLES, s.count, GL_UNSIGNED_SHORT, nullptr, GLsizei(group.size()));
    ++stats.drawCalls;
    stats.triangles += std::size_t(s.count / 3) * group.size();
  }
  // Back to GL's defaults, undoing the culling that begin() enabled and the last group's winding.
  glFrontFace(GL_CCW);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

}  // namespace eng

namespace eng {

// Leaves face culling on; the caller turns it off after its last draw.
void MeshPass::begin(ShaderProgram& shader, const CameraFrame& frame, const WaterLook& water) {
  shader.use();
  setWorldUniforms(shader, frame);
  // x is the water's height and y a flag, 1 when there is water.
  shader.set("uWater", Vec4(water.height, water.enabled ? 1.0f : 0.0f, 0, 0));
  shader.set("uWaterDeep", Vec3(water.deep.r, water.deep.g, water.deep.b));
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
}

// Selects a range by moving the attribute pointers, so each draw can count its instances from 0.
// With 80-byte instances, first = 3 puts the matrix columns at bytes 240, 256, 272 and 288 and the
// colour at 304. Needs the vertex array and the instance buffer bound.
void MeshPass::pointInstancesAt(std::size_t first) const {
  const auto base = first * sizeof(MeshInstance);
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(1 + c, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          reinterpret_cast<const void*>(base + c * sizeof(Vec4)));
  glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                        reinterpret_cast<const void*>(base + offsetof(MeshInstance, color)));
}

// Uploads a mesh the first time it is drawn and reuses it afterwards. The key is the mesh's
// address, so later changes to its contents are not picked up. The upload ends with no vertex
// array bound, so callers bind the shape after this returns.
const MeshPass::Shape& MeshPass::modelShape(const ModelMesh& mesh) {
  auto [it, added] = modelShapes_.try_emplace(&mesh);
  Shape& s = it->second;
  if (!added) return s;
  s.vertexArray = GlObject::vertexArray();
  s.vertices = GlObject::buffer();
  s.indices = GlObject::buffer();
  s.count = GLsizei(mesh.indices.size());
  glBindVertexArray(s.vertexArray.id());
  glBindBuffer(GL_ARRAY_BUFFER, s.vertices.id());
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(ModelVertex)), mesh.vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indices.id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ModelVertex), nullptr);
  // Normal and colour use 6 and 7 because 1 to 5 belong to the instance data, as for primitives.
  glEnableVertexAttribArray(6);
  glVertexAttribPointer(6, 3, GL_FLOAT, GL_FALSE, sizeof(ModelVertex),
                        reinterpret_cast<const void*>(offsetof(ModelVertex, normal)));
  glEnableVertexAttribArray(7);
  glVertexAttribPointer(7, 3, GL_FLOAT, GL_FALSE, sizeof(ModelVertex),
                        reinterpret_cast<const void*>(offsetof(ModelVertex, color)));
  for (GLuint a = 1; a <= 5; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
  return s;
}

void MeshPass::drawModels(const InstanceBatches& batches, const CameraFrame& frame, const WaterLook& water,
                          bool seeThrough, RenderStats& stats) {
  bool any = false;
  // Lists 0 and 1 are opaque and 2 and 3 see-through, the odd ones mirrored.
  for (const auto& m : batches.models())
    any = any || !m.lists[seeThrough ? 2 : 0].empty() || !m.lists[seeThrough ? 3 : 1].empty();
  if (!any) return;
  begin(modelProgram(frame), frame, water);
  for (std::size_t m = 0; m < batches.models().size(); ++m) {
    const auto& group = batches.models()[m];
    for (std::size_t mirrored = 0; mirrored < 2; ++mirrored) {
      const std::size_t l = (seeThrough ? 2 : 0) + mirrored;
      if (group.lists[l].empty()) continue;
      // Fetched only for a list with instances, so a model is not uploaded before it is first
      // needed.
      const Shape& s = modelShape(*group.mesh);
      glBindVertexArray(s.vertexArray.id());
      glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
      pointInstancesAt(modelFirst_[m][l]);
      // The same winding rule as in drawGroups.
      glFrontFace(mirrored ? GL_CCW : GL_CW);
      glDrawElementsInstanced(GL_TRIANGLES, s.count, GL_UNSIGNED_INT, nullptr, GLsizei(group.lists[l].size()));
      ++stats.drawCalls;
      stats.triangles += std::size_t(s.count / 3) * group.lists[l].size();
    }
  }
  // Leaves the same state behind as drawGroups, so either can run first.
  glFrontFace(GL_CCW);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

}  // namespace eng
