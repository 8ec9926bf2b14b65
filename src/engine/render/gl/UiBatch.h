#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/ScreenRect.h"

namespace eng {

struct TextBlock;

struct UiVertex {
  Vec2 position;  // window pixels, top-left origin
  Vec2 uv;
  std::uint8_t rgba[4];
};

// A run of triangles that share one clip rectangle (none: the whole screen).
struct UiSegment {
  std::size_t first = 0;
  std::size_t count = 0;
  std::optional<ScreenRect> clip;
};

// The triangles of a frame's overlay (user interface, ads, fades) in drawing order, ready for one
// buffer upload and one draw call per clip rectangle. Plain shapes sample the atlas's white block.
class UiBatch {
 public:
  explicit UiBatch(Vec2 whiteUv = {0, 0}) : white_(whiteUv) {}

  void clear();
  void setWhiteUv(Vec2 uv) { white_ = uv; }
  // Everything added from now on is clipped to `clip`.
  void setClip(std::optional<ScreenRect> clip);

  void rect(const ScreenRect& r, const Color& c);
  // An outline `thickness` pixels wide inside `r`.
  void frame(const ScreenRect& r, float thickness, const Color& c);
  // A rectangle with corners rounded to `radius` pixels.
  void roundedRect(const ScreenRect& r, float radius, const Color& c);
  // The rim of that rectangle, `thickness` pixels wide inside it.
  void roundedFrame(const ScreenRect& r, float radius, float thickness, const Color& c);
  // A convex (or star-shaped about its first point) polygon, as a fan from its first point.
  void fan(const std::vector<Vec2>& points, const Color& c);
  // A quad whose first two corners have colour `a` and last two `b`, blended between (soft edges).
  void gradientQuad(const std::array<Vec2, 4>& corners, const Color& a, const Color& b);
  void text(const TextBlock& block, const Color& c, Vec2 offset = {0, 0});

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<UiSegment>& segments() const { return segments_; }

 private:
  void vertex(Vec2 p, Vec2 uv, const Color& c);

  Vec2 white_;
  std::vector<UiVertex> vertices_;
  std::vector<UiSegment> segments_;
  std::optional<ScreenRect> clip_;
};

}  // namespace eng
