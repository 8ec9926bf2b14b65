#include "engine/render/gl/MarkerPainter.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/NavMarker.h"
#include "engine/render/gl/TextLayout.h"
#include "engine/render/gl/UiBatch.h"

namespace eng {

namespace {

std::vector<Vec2> disc(Vec2 centre, float radius) {
  std::vector<Vec2> p{centre};
  constexpr int kSides = 18;
  for (int i = 0; i <= kSides; ++i) {
    float a = 2 * std::numbers::pi_v<float> * float(i) / kSides;
    p.push_back(centre + radius * Vec2(std::cos(a), std::sin(a)));
  }
  return p;
}

}  // namespace

void MarkerPainter::paint(const std::vector<MarkerIndicator>& markers, Vec2 screen, UiBatch& out) const {
  const float k = std::max(screen.y / 720.0f, 0.5f);
  for (const MarkerIndicator& m : markers) {
    // A marker fading out near its target takes all of its parts along.
    auto faded = [&](Color c) { return Color{c.r, c.g, c.b, c.a * m.opacity}; };
    const Color c = faded(m.marker ? m.marker->color() : Color::white);
    const Color outline = faded({0.02f, 0.08f, 0.12f, 0.6f});
    // Indicators count y from the bottom; the overlay from the top.
    Vec2 at{m.position.x, screen.y - m.position.y};
    Vec2 label;
    if (m.onScreen) {
      // A pin: a round head over a point that touches the marked object.
      float r = 11 * k;
      Vec2 head = at - Vec2(0, 2.4f * r);
      out.fan({at, head + Vec2(r * 0.8f, r * 0.55f), head + Vec2(-r * 0.8f, r * 0.55f)}, c);
      out.fan(disc(head, r + 2 * k), outline);
      out.fan(disc(head, r), c);
      out.fan(disc(head, r * 0.4f), faded({1, 1, 1, 0.9f}));
      label = head - Vec2(0, r + 14 * k);
    } else {
      // An arrow on the edge, pointing the way to turn; screen y runs down, so the angle flips.
      float a = glm::radians(m.angle);
      Vec2 d{std::cos(a), -std::sin(a)}, n{-d.y, d.x};
      float len = 26 * k, half = 14 * k;
      Vec2 tip = at + d * (len * 0.5f), back = at - d * (len * 0.5f);
      out.fan({tip + d * (3 * k), back + n * (half + 3 * k), back - n * (half + 3 * k)}, outline);
      out.fan({tip, back + n * half, back - n * half}, c);
      label = at - d * (len * 1.3f);
    }
    if (font_ && atlas_) {
      std::string text = std::to_string(int(std::lround(m.distance))) + " m";
      ScreenRect box{label.x - 60 * k, label.y - 10 * k, 120 * k, 20 * k};
      TextBlock block = layoutText(text, 16 * k, box, TextAlignment::Center, false, *font_, *atlas_);
      out.text(block, faded({0, 0, 0, 0.5f}), {1, 1});
      out.text(block, faded(Color::white));
    }
  }
}

}  // namespace eng
