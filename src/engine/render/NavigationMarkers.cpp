#include "engine/render/NavigationMarkers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/math/Matrix.h"
#include "engine/render/NavMarker.h"

namespace eng {

namespace {

// Scales `dir` (not zero) from the centre until it meets the inner rectangle of half size `reach`.
Vec2 toEdge(Vec2 centre, Vec2 dir, Vec2 reach) {
  constexpr float kNone = std::numeric_limits<float>::infinity();
  float tx = dir.x != 0 ? reach.x / std::abs(dir.x) : kNone;
  float ty = dir.y != 0 ? reach.y / std::abs(dir.y) : kNone;
  return centre + dir * std::min(tx, ty);
}

}  // namespace

void NavigationMarkers::setFade(float start, float end) {
  fadeStart_ = std::max(start, 0.0f);
  fadeEnd_ = std::clamp(end, 0.0f, fadeStart_);
}

std::vector<MarkerIndicator> NavigationMarkers::indicators(Vec2 screen) const {
  const Camera* camera = camera_.get();
  if (!enabled_ || !camera || !camera->isActiveAndEnabled() || screen.x <= 0 || screen.y <= 0) return {};
  const Mat4 view = camera->viewMatrix();
  const Mat4 projection = camera->projectionMatrix(screen.x / screen.y);
  const GameObject* player = player_.get();
  const Vec3 from = player ? player->transform().position() : camera->transform().position();

  std::vector<MarkerIndicator> out;
  for (const NavMarker* marker : engine_.findAll<NavMarker>()) {
    if (!marker->isEnabled() || !marker->showIndicator()) continue;
    MarkerIndicator shown = place(*marker, view, projection, screen);
    shown.distance = glm::distance(from, marker->transform().position());
    shown.opacity = fadeStart_ > fadeEnd_
                        ? std::clamp((shown.distance - fadeEnd_) / (fadeStart_ - fadeEnd_), 0.0f, 1.0f)
                        : float(shown.distance > fadeEnd_);
    if (shown.opacity > 0) out.push_back(shown);
  }
  return out;
}

// In front of the camera, the pixel offset from the screen centre runs along the camera-space
// (x, y) of the point; using that same direction for points behind keeps them on their own side
// instead of mirroring them through the centre.
MarkerIndicator NavigationMarkers::place(const NavMarker& marker, const Mat4& view, const Mat4& projection,
                                         Vec2 screen) const {
  const Vec3 eye = transformPoint(view, marker.transform().position());
  const Vec4 clip = projection * Vec4(eye, 1);
  const Vec2 centre = screen * 0.5f;

  MarkerIndicator shown;
  shown.marker = &marker;
  Vec2 dir{eye.x, eye.y};
  if (glm::length(dir) <= 1e-6f) dir = {0, -1};  // dead ahead or dead behind: point down
  dir = glm::normalize(dir);
  shown.angle = glm::degrees(std::atan2(dir.y, dir.x));
  if (clip.w > 0) {
    Vec2 ndc = Vec2(clip) / clip.w;
    shown.onScreen = std::abs(ndc.x) <= 1 && std::abs(ndc.y) <= 1;
    if (shown.onScreen) shown.position = centre + ndc * centre;
  }
  if (!shown.onScreen) shown.position = toEdge(centre, dir, glm::max(centre - Vec2(margin_), Vec2(0)));
  return shown;
}

}  // namespace eng
