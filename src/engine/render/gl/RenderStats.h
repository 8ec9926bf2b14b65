#pragma once
#include <cstddef>

namespace eng {

// What the last frame cost the GPU side.
struct RenderStats {
  int drawCalls = 0;
  int cameras = 0;            // cameras drawn (one hidden under a later full clear is skipped)
  std::size_t instances = 0;  // primitives drawn
  std::size_t culled = 0;     // primitives outside their camera's view
  std::size_t overlayVertices = 0;
  std::size_t triangles = 0;  // of the world: meshes, sea and sky
};

}  // namespace eng
