/*
 * Draws small pictures as layers of simple shapes given in a unit square. paintIcon builds a Pen
 * for the target rectangle and hands it to the function for the chosen icon, which calls the Pen's
 * shape methods with fractions of the icon's size. The Pen scales those points to pixels,
 * multiplies colours by the tint and sends triangles to the UiBatch. Filled shapes end up in
 * shape(), which adds the soft edge, while ring() feeds the batch itself. Icons are painted back
 * to front, so the order of calls within each one decides what covers what.
 */
#include "engine/render/gl/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "engine/render/gl/UiBatch.h"

namespace eng {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Color rgb(float r, float g, float b, float a = 1) { return {r, g, b, a}; }

// Colours before tinting: the Pen multiplies each by the tint, so an opaque white tint leaves them
// as they are.
const Color kGold = rgb(0.96f, 0.75f, 0.17f);
const Color kGoldDark = rgb(0.69f, 0.45f, 0.07f);
const Color kGoldLight = rgb(1.0f, 0.88f, 0.48f);
// Partly transparent, so the colour under a highlight still shows through.
const Color kShine = rgb(1, 1, 1, 0.55f);
const Color kSkin = rgb(0.95f, 0.76f, 0.55f);
const Color kSwimsuit = rgb(0.9f, 0.28f, 0.23f);
const Color kWater = rgb(0.18f, 0.61f, 0.88f);
const Color kFoam = rgb(0.85f, 0.95f, 1.0f, 0.9f);
const Color kWhite = rgb(0.96f, 0.97f, 0.98f);
const Color kGrey = rgb(0.62f, 0.68f, 0.74f);
const Color kDark = rgb(0.14f, 0.2f, 0.25f);
const Color kOrange = rgb(0.97f, 0.58f, 0.16f);
const Color kSuit = rgb(0.11f, 0.21f, 0.34f);
const Color kTank = rgb(0.98f, 0.8f, 0.1f);
const Color kGlass = rgb(0.45f, 0.8f, 0.95f);

// Draws in the unit square of the icon (x right, y down), mapped onto its place on screen.
class Pen {
 public:
  // The icon is a centred square with the rectangle's shorter side: a 40 by 24 rectangle at (10,
  // 10) gives size 24 and origin (18, 10). origin_ is computed from size_, so size_ must stay
  // declared before it.
  Pen(const ScreenRect& r, const Color& tint, UiBatch& out)
      : size_(std::min(r.width, r.height)),
        origin_(r.x + (r.width - size_) / 2, r.y + (r.height - size_) / 2),
        tint_(tint),
        out_(out) {}

  // Below two pixels, or with a fully transparent tint, there is nothing worth drawing; paintIcon
  // asks this before any shape is built.
  bool visible() const { return size_ >= 2 && tint_.a > 0; }

  void ellipse(float cx, float cy, float rx, float ry, const Color& c) {
    std::vector<Vec2> outline;
    // About one side per pixel of the larger radius. A radius of 0.45 in a 64 pixel icon gives 28
    // sides; tiny dots still get 12 and large discs stop at 40.
    const int sides = std::clamp(int(size_ * std::max(rx, ry)), 12, 40);
    for (int i = 0; i < sides; ++i) {
      const float a = 2 * kPi * float(i) / float(sides);
      outline.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    shape({cx, cy}, outline, c);
  }
  void disc(float cx, float cy, float r, const Color& c) { ellipse(cx, cy, r, r, c); }

  // An annulus between two radii.
  void ring(float cx, float cy, float inner, float outer, const Color& c) {
    // Built from separate quads rather than through shape(), because a fan from the centre would
    // fill the hole.
    const Color k = tinted(c);
    constexpr int kSides = 36;
    for (int i = 0; i < kSides; ++i) {
      const float a0 = 2 * kPi * float(i) / kSides, a1 = 2 * kPi * float(i + 1) / kSides;
      // Converts to pixels here, since these points go to the batch without passing through
      // shape().
      auto at = [&](float r, float a) { return place({cx + r * std::cos(a), cy + r * std::sin(a)}); };
      out_.fan({at(outer, a0), at(outer, a1), at(inner, a1), at(inner, a0)}, k);
    }
  }

  // A polygon that every point of it can see from `centre` (convex ones, stars, waves over a base).
  void polygon(Vec2 centre, std::initializer_list<Vec2> points, const Color& c) {
    shape(centre, std::vector<Vec2>(points), c);
  }

  // Ten points 36 degrees apart, the even ones on the outer radius and the odd ones on the inner.
  // The first is at -90 degrees, which is straight up because y runs down.
  void star(float cx, float cy, float outer, float inner, const Color& c) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 10; ++i) {
      const float a = -kPi / 2 + kPi * float(i) / 5;
      const float r = i % 2 ? inner : outer;
      outline.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    shape({cx, cy}, outline, c);
  }

  // A stroke of `width` with round ends.
  void line(Vec2 a, Vec2 b, float width, const Color& c) {
    const Vec2 d = b - a;
    const float len = std::hypot(d.x, d.y);
    // Two equal ends give no direction to divide by, so nothing is drawn, not even the round ends.
    if (len <= 0) return;
    // Perpendicular to the stroke and half its width long, so adding and subtracting it gives the
    // two long sides.
    const Vec2 n{-d.y / len * width / 2, d.x / len * width / 2};
    polygon((a + b) * 0.5f, {a + n, b + n, b - n, a - n}, c);
    disc(a.x, a.y, width / 2, c);
    disc(b.x, b.y, width / 2, c);
  }

  // (x, y) is the top-left corner.
  void box(float x, float y, float w, float h, const Color& c) {
    polygon({x + w / 2, y + h / 2}, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, c);
  }

  // A band of water over the lower part of the icon, with a wave along its top and foam on it.
  void water(float top) {
    // Starts along the bottom from right to left, then follows the wave from left to right; the
    // closing edge runs down the right side.
    std::vector<Vec2> outline{{1, 1}, {0, 1}};
    constexpr int kSteps = 16;
    for (int i = 0; i <= kSteps; ++i) {
      const float x = float(i) / kSteps;
      // Two full waves across the icon, rising and falling 0.035 about `top`.
      outline.push_back({x, top + 0.035f * std::sin(x * 4 * kPi)});
    }
    // The fan's centre lies on the bottom edge, from where every point of the wave is in sight.
    shape({0.5f, 1}, outline, kWater);
    for (int i = 0; i < kSteps; ++i) {
      const float x0 = float(i) / kSteps, x1 = float(i + 1) / kSteps;
      // Uses the same wave formula as the outline, so the foam sits on the water's edge; the round
      // ends of neighbouring strokes overlap and hide the joints.
      line({x0, top + 0.035f * std::sin(x0 * 4 * kPi)}, {x1, top + 0.035f * std::sin(x1 * 4 * kPi)}, 0.04f, kFoam);
    }
  }

 private:
  Vec2 place(Vec2 unit) const { return origin_ + unit * size_; }
  Color tinted(const Color& c) const { return {c.r * tint_.r, c.g * tint_.g, c.b * tint_.b, c.a * tint_.a}; }

  // The shape as a fan from `centre`, and a pixel-wide fringe around it fading to nothing.
  void shape(Vec2 centre, const std::vector<Vec2>& outline, const Color& c) {
    // Fewer than three points enclose no area, and inner.front() below needs at least one.
    if (outline.size() < 3) return;
    const Color k = tinted(c);
    // Keeps the colour and drops only the alpha, so the fringe fades without shifting towards
    // black.
    const Color clear{k.r, k.g, k.b, 0};
    const Vec2 mid = place(centre);
    std::vector<Vec2> inner, fringe;
    for (Vec2 p : outline) {
      const Vec2 q = place(p);
      const Vec2 d = q - mid;
      const float len = std::hypot(d.x, d.y);
      // Half a pixel along the ray from the centre. The solid part stops that far inside the true
      // outline and the fringe ends that far outside, so the shape keeps its apparent size. A
      // point on the centre has no direction and stays put.
      const Vec2 push = len > 0 ? d / len * 0.5f : Vec2(0);
      inner.push_back(q - push);
      fringe.push_back(q + push);
    }
    std::vector<Vec2> fan{mid};
    fan.insert(fan.end(), inner.begin(), inner.end());
    // Repeats the first rim point to close the fan.
    fan.push_back(inner.front());
    out_.fan(fan, k);
    for (std::size_t i = 0; i < inner.size(); ++i) {
      // Wraps round so that the last fringe quad joins the first point.
      const std::size_t j = (i + 1) % inner.size();
      out_.gradientQuad({inner[i], inner[j], fringe[j], fringe[i]}, k, clear);
    }
  }

  float size_;
  Vec2 origin_;
  Color tint_;
  UiBatch& out_;
};

void coin(Pen& p) {
  p.disc(0.5f, 0.53f, 0.45f, kGoldDark);  // the coin's edge, seen below its face
  p.disc(0.5f, 0.5f, 0.45f, kGold);
  p.ring(0.5f, 0.5f, 0.3f, 0.36f, kGoldDark);
  p.disc(0.5f, 0.5f, 0.3f, kGoldLight);
  p.star(0.5f, 0.5f, 0.2f, 0.085f, kGold);
  p.ellipse(0.33f, 0.27f, 0.1f, 0.05f, kShine);
}

// The dark star is slightly larger and 0.04 lower, so it shows as a rim, thickest on the
// undersides.
void star(Pen& p) {
  p.star(0.5f, 0.54f, 0.5f, 0.21f, kGoldDark);
  p.star(0.5f, 0.5f, 0.47f, 0.195f, kGold);
  p.star(0.5f, 0.5f, 0.28f, 0.12f, kGoldLight);
  p.ellipse(0.4f, 0.33f, 0.07f, 0.035f, kShine);
}

// The water comes last: the swimsuit reaches down to 0.78 but the surface is near 0.66, so the
// body looks partly submerged.
void swimmer(Pen& p) {
  p.line({0.41f, 0.5f}, {0.2f, 0.24f}, 0.09f, kSkin);  // both arms up: waving for help
  p.line({0.59f, 0.5f}, {0.8f, 0.24f}, 0.09f, kSkin);
  p.box(0.37f, 0.44f, 0.26f, 0.34f, kSwimsuit);
  p.disc(0.5f, 0.3f, 0.13f, kSkin);
  p.ellipse(0.5f, 0.21f, 0.12f, 0.06f, rgb(0.45f, 0.28f, 0.15f));  // hair
  p.water(0.66f);
}

// The tank and hose come first so that the suit and head overlap them. The dark box is 0.02 larger
// than the glass on each side, which leaves the mask's frame.
void diver(Pen& p) {
  p.box(0.56f, 0.3f, 0.17f, 0.42f, kTank);
  p.line({0.64f, 0.32f}, {0.52f, 0.36f}, 0.035f, kDark);  // the hose to the mouthpiece
  p.box(0.28f, 0.42f, 0.34f, 0.36f, kSuit);
  p.polygon({0.38f, 0.86f}, {{0.24f, 0.78f}, {0.5f, 0.78f}, {0.56f, 0.95f}, {0.16f, 0.95f}}, kDark);  // flippers
  p.disc(0.44f, 0.3f, 0.15f, kSkin);
  p.disc(0.44f, 0.28f, 0.155f, kSuit);  // the hood over the head
  p.box(0.31f, 0.24f, 0.26f, 0.12f, kDark);
  p.box(0.33f, 0.26f, 0.22f, 0.08f, kGlass);
  p.ring(0.78f, 0.16f, 0.03f, 0.05f, kFoam);  // bubbles rising
  p.ring(0.86f, 0.06f, 0.02f, 0.035f, kFoam);
}

// The wings and tail precede the body, whose ellipse hides where they join it.
void bird(Pen& p) {
  p.polygon({0.42f, 0.45f}, {{0.5f, 0.54f}, {0.12f, 0.2f}, {0.24f, 0.18f}, {0.56f, 0.5f}}, kWhite);  // near wing
  p.polygon({0.16f, 0.2f}, {{0.12f, 0.2f}, {0.24f, 0.18f}, {0.2f, 0.26f}}, kDark);                   // its tip
  p.polygon({0.6f, 0.36f}, {{0.52f, 0.52f}, {0.64f, 0.16f}, {0.74f, 0.2f}, {0.6f, 0.52f}}, kGrey);   // far wing
  p.polygon({0.28f, 0.58f}, {{0.36f, 0.54f}, {0.16f, 0.6f}, {0.34f, 0.63f}}, kGrey);                 // tail
  p.ellipse(0.5f, 0.57f, 0.2f, 0.085f, kWhite);
  p.disc(0.71f, 0.5f, 0.085f, kWhite);
  p.polygon({0.82f, 0.52f}, {{0.77f, 0.49f}, {0.93f, 0.52f}, {0.77f, 0.55f}}, kOrange);
  p.disc(0.73f, 0.48f, 0.018f, kDark);
}

// Each part hides the foot of the one before: the cabin covers the mast's lower end, the hull the
// cabin's, and the water the bottom of the hull.
void boat(Pen& p) {
  p.box(0.47f, 0.16f, 0.03f, 0.26f, kDark);                                              // mast
  p.polygon({0.55f, 0.26f}, {{0.5f, 0.17f}, {0.66f, 0.22f}, {0.5f, 0.27f}}, kSwimsuit);  // flag
  p.box(0.3f, 0.38f, 0.36f, 0.22f, kGrey);
  p.box(0.35f, 0.42f, 0.26f, 0.08f, kGlass);
  p.polygon({0.5f, 0.68f}, {{0.04f, 0.58f}, {0.96f, 0.58f}, {0.82f, 0.8f}, {0.2f, 0.8f}}, kWhite);
  p.polygon({0.5f, 0.64f}, {{0.07f, 0.62f}, {0.93f, 0.62f}, {0.9f, 0.67f}, {0.1f, 0.67f}}, kSwimsuit);
  p.water(0.76f);
}

// The dark ring is 0.03 lower, so it shows below the outer edge and also inside the top of the
// hole, which otherwise stays open.
void ring(Pen& p) {
  p.ring(0.5f, 0.53f, 0.27f, 0.45f, kGoldDark);
  p.ring(0.5f, 0.5f, 0.27f, 0.45f, kOrange);
  p.ring(0.5f, 0.5f, 0.33f, 0.39f, kGoldLight);
  p.ellipse(0.3f, 0.25f, 0.08f, 0.04f, kShine);
}

// The fish faces left: the tail is on the right and the pupil sits 0.01 left of the middle of the
// eye.
void fish(Pen& p) {
  p.polygon({0.72f, 0.5f}, {{0.66f, 0.5f}, {0.96f, 0.26f}, {0.88f, 0.5f}, {0.96f, 0.74f}}, kOrange);  // tail
  p.polygon({0.45f, 0.3f}, {{0.3f, 0.38f}, {0.5f, 0.18f}, {0.6f, 0.38f}}, kOrange);                   // fin
  p.ellipse(0.44f, 0.5f, 0.32f, 0.19f, kOrange);
  p.ellipse(0.44f, 0.57f, 0.26f, 0.1f, kGoldLight);     // pale belly
  p.line({0.5f, 0.34f}, {0.5f, 0.66f}, 0.05f, kWhite);  // a stripe
  p.disc(0.24f, 0.46f, 0.055f, kWhite);
  p.disc(0.23f, 0.46f, 0.03f, kDark);
}

}  // namespace

void paintIcon(UiIcon icon, const ScreenRect& rect, const Color& tint, UiBatch& out) {
  Pen p(rect, tint, out);
  if (!p.visible()) return;
  // Any value without a case falls out of the switch and draws nothing.
  switch (icon) {
    case UiIcon::None: return;
    case UiIcon::Coin: return coin(p);
    case UiIcon::Star: return star(p);
    case UiIcon::Swimmer: return swimmer(p);
    case UiIcon::Diver: return diver(p);
    case UiIcon::Bird: return bird(p);
    case UiIcon::Boat: return boat(p);
    case UiIcon::Ring: return ring(p);
    case UiIcon::Fish: return fish(p);
  }
}

}  // namespace eng
