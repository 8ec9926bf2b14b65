#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace modelgen {

using V2 = glm::vec2;
using V3 = glm::vec3;

// A mesh being built in the game's axes (+X right, +Y up, +Z forward), with a colour per vertex (the
// markings; the game tints it). Faces end up wound so that (b - a) x (c - a) points out.
struct Mesh {
  std::string name;
  std::vector<V3> positions;
  std::vector<V3> normals;
  std::vector<V3> colors;
  std::vector<std::uint32_t> indices;

  std::uint32_t vertex(V3 p, V3 color);
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  void append(const Mesh& other);
  // Turns every face away from the point `inside` gives for it (a point within the solid behind it).
  void orientOutward(const std::function<V3(V3 faceCentre)>& inside);
  // Smooth normals from the faces around each vertex.
  void computeNormals();
};

// A surface through rings of points (ring i, point j); `closed` joins each ring's last point to its first.
Mesh loft(const std::string& name, const std::vector<std::vector<V3>>& rings, bool closed,
          const std::function<V3(std::size_t ring, std::size_t point)>& color);

// A flat outline (in the plane spanned by u and v, from `origin`) with a lens-shaped section: as thick
// as `thickness` at its centre and sharp at the rim. Already wound outward.
Mesh fin(const std::string& name, const std::vector<V2>& outline, V3 origin, V3 u, V3 v, float thickness,
         const std::function<V3(V2)>& colorAt);

// A low-poly ellipsoid about `centre`, wound outward.
Mesh blob(const std::string& name, V3 centre, V3 radii, int segments, V3 color);

}  // namespace modelgen
