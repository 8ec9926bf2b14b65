#pragma once
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/MarkerIndicator.h"

namespace eng {

class Engine;
class NavMarker;

// The on-screen navigation markers: every shown NavMarker as seen from the player's camera. The
// window asks for `indicators` each frame and only draws them; the render system hands them to the
// renderer with the rest of the frame.
class NavigationMarkers final : public EngineSystem {
 public:
  static constexpr float kDefaultEdgeMargin = 48;
  // A marker is fully shown beyond kDefaultFadeStart metres from the player and gone within
  // kDefaultFadeEnd: close up the target itself is in plain sight and the pin would cover it.
  static constexpr float kDefaultFadeStart = 10;
  static constexpr float kDefaultFadeEnd = 4;

  explicit NavigationMarkers(Engine& engine) : engine_(engine) {}

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }
  Camera* playerCamera() const { return camera_.get(); }
  void setPlayerCamera(Camera* camera) { camera_ = camera; }
  GameObject* player() const { return player_.get(); }
  void setPlayer(GameObject* player) { player_ = player; }
  float edgeMargin() const { return margin_; }
  // Pixels between an edge arrow and the screen border; negative values count as 0.
  void setEdgeMargin(float pixels) { margin_ = pixels < 0 ? 0 : pixels; }

  float fadeStart() const { return fadeStart_; }
  float fadeEnd() const { return fadeEnd_; }
  // Distances below 0 count as 0; an end beyond the start is taken as the start (no fade).
  void setFade(float start, float end);

  // Nothing while the system is off, without a player camera or with that camera switched off;
  // markers faded out completely are left out.
  std::vector<MarkerIndicator> indicators(Vec2 screenSize) const;

 private:
  MarkerIndicator place(const NavMarker& marker, const Mat4& view, const Mat4& projection, Vec2 screen) const;

  Engine& engine_;
  bool enabled_ = true;
  Ref<Camera> camera_;
  Ref<GameObject> player_;
  float margin_ = kDefaultEdgeMargin;
  float fadeStart_ = kDefaultFadeStart;
  float fadeEnd_ = kDefaultFadeEnd;
};

}  // namespace eng
