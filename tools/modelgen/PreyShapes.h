#pragma once
// Building blocks of the prey models: limbs and bodies swept through elliptic sections, and a model put
// together part by part under nodes of the prefab's names.
#include <functional>
#include <string>
#include <vector>

#include "GlbWriter.h"

namespace modelgen {

// One elliptic section of a tube: the points centre + u cos(a) + v sin(a).
struct Section {
  V3 centre;
  V3 u;
  V3 v;
};

// A section across the Y axis (limbs and trunks standing up), `rx` wide and `rz` deep.
Section acrossY(V3 centre, float rx, float rz);
// A section across the Z axis (bodies lying along the direction they swim), `rx` wide and `ry` tall.
Section acrossZ(V3 centre, float rx, float ry);

// A closed surface through the sections, each ring of `points`; an open end is closed by a flat cap
// unless its section has no size. `color` gives the paint at a point of the surface.
Mesh tube(const std::string& name, const std::vector<Section>& sections, int points,
          const std::function<V3(V3)>& color);
Mesh tube(const std::string& name, const std::vector<Section>& sections, int points, V3 color = V3(1));

// Part of such a surface: only the angles from a0 to a1 of every section, left open (two such parts
// meeting along a line make a two-coloured body).
Mesh tubeArc(const std::string& name, const std::vector<Section>& sections, int points, float a0, float a1,
             const std::function<V3(V3)>& color);

// A model built part by part: nodes in the prefab's hierarchy, each mesh under a node of its own name.
class ModelParts {
 public:
  // A node without a mesh (a joint the animator turns); gives its index.
  int joint(const std::string& name, V3 at, int parent = -1);
  // The mesh under a node of its name, at `at` in the parent's space.
  void part(Mesh mesh, int parent, V3 at = V3(0));
  Model take() { return std::move(model_); }

 private:
  Model model_;
};

}  // namespace modelgen
