#pragma once
#include <array>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"

namespace eng {

class ShaderProgram;

// One camera's view of the frame, with the light and fog it is drawn in, fixed when the camera
// rendered.
struct CameraFrame {
  Mat4 viewProjection{1};
  Mat4 inverseViewProjection{1};
  Vec3 position{0, 0, 0};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  float farClip = 1000;
  ClearMode clear = ClearMode::Sky;
  Color clearColor;
  bool belowWater = false;
  Vec3 underwaterColor{0, 0.3f, 0.4f};  // what the distance fades into below the surface
  Vec3 sunDirection{0, -1, 0};
  Vec3 sunColor{1, 1, 1};
  Vec3 ambientSky{0.5f, 0.5f, 0.5f};
  Vec3 ambientGround{0.3f, 0.3f, 0.3f};
  Vec3 fogColor{1, 1, 1};
  Vec2 fogRange{100, 1000};
  Vec4 underwaterFog{0, 0, 0, 0};  // colour and strength
  float underwaterDensity = 0;
  static constexpr int kMaxCasters = 12;
  std::array<Vec4, kMaxCasters> casters{};  // soft shadow spheres: centre and radius
  int casterCount = 0;
  float caustics = 0;  // strength of the caustics under the sea
  float time = 0;      // seconds, for what moves in the shaders
  float waterHeight = 0;
  bool water = false;
  bool clouds = false;
  bool shafts = false;
};

// Sets the camera, light and fog uniforms every world shader shares.
void setWorldUniforms(ShaderProgram& program, const CameraFrame& frame);

}  // namespace eng
