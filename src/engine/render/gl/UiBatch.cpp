/*
 * Collects the overlay as one list of triangles, cut into segments wherever the clip rectangle
 * changes. The shape and text methods all end in vertex, which tags each corner with the current
 * clip, so drawing order is the order of the calls. Shapes carry the white texture coordinate set
 * at the time they are added, so it has to be set before them.
 */
#include "engine/render/gl/UiBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gl/TextLayout.h"

namespace eng {

namespace {

// Rounds to the nearest step after clamping: 0.5 becomes 127.5 and then 128, and 1.2 becomes 255.
std::uint8_t byte(float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

bool sameClip(const std::optional<ScreenRect>& a, const std::optional<ScreenRect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
}

}  // namespace

void UiBatch::clear() {
  vertices_.clear();
  segments_.clear();
  clip_.reset();
}

void UiBatch::setClip(std::optional<ScreenRect> clip) { clip_ = clip; }

void UiBatch::vertex(Vec2 p, Vec2 uv, const Color& c) {
  // A segment opens with its first vertex, not in setClip, so a clip under which nothing is drawn
  // leaves no empty segment, and returning to the former clip continues the old one.
  if (segments_.empty() || !sameClip(segments_.back().clip, clip_)) segments_.push_back({vertices_.size(), 0, clip_});
  vertices_.push_back({p, uv, {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}});
  ++segments_.back().count;
}

void UiBatch::rect(const ScreenRect& r, const Color& c) {
  if (r.width <= 0 || r.height <= 0 || c.a <= 0) return;
  fan({{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}, c);
}

void UiBatch::frame(const ScreenRect& r, float t, const Color& c) {
  // The four strips do not overlap, so a translucent colour is not laid on twice at the corners.
  // For a 10 by 4 box and t = 3, t becomes 2 and the side strips get height 0, which rect drops.
  t = std::min({t, r.width / 2, r.height / 2});
  rect({r.x, r.y, r.width, t}, c);
  rect({r.x, r.y + r.height - t, r.width, t}, c);
  rect({r.x, r.y + t, t, r.height - 2 * t}, c);
  rect({r.x + r.width - t, r.y + t, t, r.height - 2 * t}, c);
}

namespace {

constexpr int kCornerSteps = 5;

// The outline of a rounded rectangle, clockwise on screen from the top-left corner's arc.
std::vector<Vec2> roundedOutline(const ScreenRect& r, float radius) {
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
  const Vec2 centres[4] = {{r.x + radius, r.y + radius},
                           {r.x + r.width - radius, r.y + radius},
                           {r.x + r.width - radius, r.y + r.height - radius},
                           {r.x + radius, r.y + r.height - radius}};
  std::vector<Vec2> points;
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= kCornerSteps; ++i) {
      // With y down, 180 degrees points left and 270 up, so the first arc runs from the left edge
      // to the top. Each corner adds 6 points, 24 in all, even at radius 0.
      float a = glm::radians(180.0f + 90.0f * (float(corner) + float(i) / kCornerSteps));
      points.push_back(centres[corner] + Vec2(std::cos(a), std::sin(a)) * radius);
    }
  return points;
}

}  // namespace

void UiBatch::roundedRect(const ScreenRect& r, float radius, const Color& c) { fan(roundedOutline(r, radius), c); }

void UiBatch::roundedFrame(const ScreenRect& r, float radius, float t, const Color& c) {
  if (c.a <= 0) return;
  t = std::min({t, r.width / 2, r.height / 2});
  auto outer = roundedOutline(r, radius);
  // Both outlines have the same number of points, so they pair up by index. Radius 8 and t = 3
  // give an inner radius of 5 about the same centres, which keeps the rim evenly wide round the
  // corners.
  auto inner = roundedOutline({r.x + t, r.y + t, r.width - 2 * t, r.height - 2 * t}, std::max(radius - t, 0.0f));
  for (std::size_t i = 0; i < outer.size(); ++i) {
    // Wraps round, so the last piece joins the first and closes the rim.
    std::size_t j = (i + 1) % outer.size();
    for (Vec2 p : {outer[i], outer[j], inner[j], outer[i], inner[j], inner[i]}) vertex(p, white_, c);
  }
}

void UiBatch::fan(const std::vector<Vec2>& p, const Color& c) {
  if (p.size() < 3 || c.a <= 0) return;
  for (size_t i = 1; i + 1 < p.size(); ++i) {
    vertex(p[0], white_, c);
    vertex(p[i], white_, c);
    vertex(p[i + 1], white_, c);
  }
}

void UiBatch::gradientQuad(const std::array<Vec2, 4>& q, const Color& a, const Color& b) {
  // Skipped only when both ends are transparent, as a fade to nothing has one such end.
  if (a.a <= 0 && b.a <= 0) return;
  const Color colours[4] = {a, a, b, b};
  for (int i : {0, 1, 2, 0, 2, 3}) vertex(q[i], white_, colours[i]);
}

void UiBatch::text(const TextBlock& block, const Color& c, Vec2 offset) {
  if (c.a <= 0) return;
  for (const GlyphQuad& g : block.glyphs) {
    // The offset is applied to copies, so a cached block can be drawn in several places.
    Vec2 a = g.min + offset, b = g.max + offset;
    vertex(a, g.uvMin, c);
    vertex({b.x, a.y}, {g.uvMax.x, g.uvMin.y}, c);
    vertex(b, g.uvMax, c);
    vertex(a, g.uvMin, c);
    vertex(b, g.uvMax, c);
    vertex({a.x, b.y}, {g.uvMin.x, g.uvMax.y}, c);
  }
}

}  // namespace eng
