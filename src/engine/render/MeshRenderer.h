#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Color.h"

namespace eng {

// The procedural shapes a model is composed of, each of unit size about its object's origin.
enum class PrimitiveKind { Box, Sphere, Capsule, Cylinder, Cone, Plane, Torus };

// Scene JSON: "box", "sphere", "capsule", "cylinder", "cone", "plane", "torus".
template <>
struct FieldTraits<PrimitiveKind> {
  static void read(const nlohmann::json& j, PrimitiveKind& v, FieldReader& r);
  static void remap(PrimitiveKind&, const RemapTable&) {}
  static constexpr bool kRefs = false;
};

// One flat-shaded primitive in one colour, placed by its object's transform; or, when `model` names a
// model file, that file's mesh `mesh`, lit smoothly and tinted by the colour (the primitive then only
// stands in while the file is missing).
class MeshRenderer : public Component {
 public:
  static constexpr const char* kTypeName = "MeshRenderer";
  static void describe(TypeBuilder<MeshRenderer>& b);

  PrimitiveKind primitive() const { return primitive_; }
  void setPrimitive(PrimitiveKind p) { primitive_ = p; }
  const Color& color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  const std::string& model() const { return model_; }
  const std::string& mesh() const { return mesh_; }
  void setModel(std::string file, std::string mesh) {
    model_ = std::move(file);
    mesh_ = std::move(mesh);
  }
  // Seen through the sea's surface with only a light veil of water over it: the player's own body,
  // which has to read solid from a camera above the water.
  bool throughWater() const { return throughWater_; }
  void setThroughWater(bool clear) { throughWater_ = clear; }

 private:
  PrimitiveKind primitive_ = PrimitiveKind::Box;
  Color color_;
  std::string model_;  // relative to the assets folder, e.g. "models/shark1.glb"; empty: the primitive
  std::string mesh_;
  bool throughWater_ = false;
};

}  // namespace eng
