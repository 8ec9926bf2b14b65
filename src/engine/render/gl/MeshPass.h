#pragma once
#include <array>
#include <unordered_map>

#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/InstanceBatches.h"
#include "engine/render/gl/ShaderProgram.h"

namespace eng {

struct CameraFrame;
struct ModelMesh;
struct RenderStats;
struct WaterLook;

// Draws a camera's primitives and model meshes: one cached vertex buffer per shape (a model mesh's
// buffers are made the first time it is drawn), and all instances of a shape (and winding) in one
// instanced call. The opaque ones go first; the see-through ones after the sky and the sea, blended
// and without writing depth.
class MeshPass {
 public:
  MeshPass();
  // Uploads the camera's instances and draws the opaque ones.
  void drawOpaque(const InstanceBatches& batches, const CameraFrame& frame, const WaterLook& water, RenderStats& stats);
  // Then, later in the same camera, the see-through ones.
  void drawSeeThrough(const InstanceBatches& batches, const CameraFrame& frame, const WaterLook& water,
                      RenderStats& stats);

 private:
  struct Shape {
    GlObject vertexArray;
    GlObject vertices;
    GlObject indices;
    GLsizei count = 0;
  };
  std::array<Shape, InstanceBatches::kShapes> shapes_;
  std::unordered_map<const ModelMesh*, Shape> modelShapes_;
  GlObject instances_;
  std::vector<MeshInstance> upload_;
  std::array<size_t, InstanceBatches::kGroups> first_{};
  std::vector<std::array<size_t, 4>> modelFirst_;  // per model group and list

  const Shape& modelShape(const ModelMesh& mesh);
  void drawGroups(const InstanceBatches& batches, const CameraFrame& frame, const WaterLook& water, bool seeThrough,
                  RenderStats& stats);
  void drawModels(const InstanceBatches& batches, const CameraFrame& frame, const WaterLook& water, bool seeThrough,
                  RenderStats& stats);
  void pointInstancesAt(std::size_t first) const;
  // Puts `shader` to use with the frame's light, fog and sea, culling back faces.
  static void begin(ShaderProgram& shader, const CameraFrame& frame, const WaterLook& water);
  // Plain, and with the sea light (shadows and caustics) built in; the frame picks one.
  ShaderProgram& program(const CameraFrame& frame);
  ShaderProgram& modelProgram(const CameraFrame& frame);
  ShaderProgram program_;
  ShaderProgram seaLitProgram_;
  ShaderProgram modelProgram_;
  ShaderProgram seaLitModelProgram_;
};

}  // namespace eng
