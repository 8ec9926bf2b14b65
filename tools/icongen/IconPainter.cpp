/*
 * Paints the icon by finding the colour at 16 sample points in each pixel and averaging the
 * answers. The shapes are defined in a unit square with y down, so one set of numbers serves every
 * size. At each point the rounded square is tested first, then the fin, the foam and last the sea.
 */
#include "icongen/IconPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace icongen {

namespace {

struct Rgba {
  float r, g, b, a;
};

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kSeaTop{0.16f, 0.62f, 0.86f, 1};
constexpr Rgba kSeaDeep{0.02f, 0.22f, 0.45f, 1};
constexpr Rgba kFin{0.20f, 0.25f, 0.31f, 1};
constexpr Rgba kFinLight{0.42f, 0.48f, 0.55f, 1};
constexpr Rgba kFoam{0.93f, 0.97f, 1.0f, 1};
constexpr int kSamples = 4;  // per axis

Rgba mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Unit square coordinates, y down.
bool insideRoundedSquare(float x, float y) {
  constexpr float margin = 0.04f, radius = 0.2f;
  float cx = std::clamp(x, margin + radius, 1 - margin - radius);
  float cy = std::clamp(y, margin + radius, 1 - margin - radius);
  float dx = x - cx, dy = y - cy;
  return x >= margin && x <= 1 - margin && y >= margin && y <= 1 - margin && dx * dx + dy * dy <= radius * radius;
}

float waveHeight(float x) { return 0.66f + 0.035f * std::sin(x * 12.5f); }

// The fin: a leading edge that curves back to a tip, a straight trailing edge down to the water.
bool insideFin(float x, float y) {
  constexpr float baseLeft = 0.24f, baseRight = 0.70f, tipX = 0.66f, tipY = 0.18f;
  if (y < tipY || y > waveHeight(x)) return false;
  // The wave lies no lower than 0.695, so t can run slightly past 1, to 1.03. Both edges start at
  // tipX when t is 0 and reach 0.24 and 0.70 when t is 1.
  float t = (y - tipY) / (0.68f - tipY);  // 0 at the tip, 1 at the base
  float lead = tipX + (baseLeft - tipX) * std::pow(t, 0.6f);
  float trail = tipX + (baseRight - tipX) * t * t;
  return x >= lead && x <= trail;
}

Rgba shade(float x, float y) {
  if (!insideRoundedSquare(x, y)) return kClear;
  float wave = waveHeight(x);
  // Tested before the foam, so the fin covers the upper half of the foam band where they overlap.
  if (insideFin(x, y)) return mix(kFinLight, kFin, std::clamp((x - 0.35f) * 3, 0.f, 1.f));
  if (std::abs(y - wave) < 0.025f) return kFoam;
  return mix(kSeaTop, kSeaDeep, std::clamp(y, 0.f, 1.f));
}

}  // namespace

std::vector<std::uint8_t> paintIcon(int size) {
  std::vector<std::uint8_t> pixels(size_t(size) * size * 4);
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      std::array<float, 4> sum{};
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          Rgba c = shade((px + (sx + 0.5f) / kSamples) / size, (py + (sy + 0.5f) / kSamples) / size);
          // Weighting by alpha keeps clear samples, whose colour is black, from darkening the
          // icon's edge.
          sum[0] += c.r * c.a;
          sum[1] += c.g * c.a;
          sum[2] += c.b * c.a;
          sum[3] += c.a;
        }
      }
      std::uint8_t* out = &pixels[(size_t(py) * size + px) * 4];
      float alpha = sum[3] / (kSamples * kSamples);
      // With 8 of 16 samples opaque, the colour averages those 8 alone and alpha becomes 128. A
      // pixel with no coverage is set to 0 instead of dividing by zero.
      for (int i = 0; i < 3; ++i) out[i] = std::uint8_t(std::lround(sum[3] > 0 ? 255 * sum[i] / sum[3] : 0));
      out[3] = std::uint8_t(std::lround(255 * alpha));
    }
  }
  return pixels;
}

}  // namespace icongen
