#include <cmath>

#include "Instruments.h"
#include "Recipes.h"

namespace soundgen {

Samples splash() {
  Noise noise(53);
  Svf spray;
  OnePole body;
  Samples out(frames(1.0));
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    const double cutoff = 500.0 + 5500.0 * std::exp(-t / 0.12);
    const float n = noise.white();
    const double hiss = spray.step(n, cutoff, 0.8).low * expDecay(t, 0.006, 0.2);
    const double thump = body.low(n, 250) * 3.0 * expDecay(t, 0.003, 0.08);
    out[i] = static_cast<float>(hiss + thump);
  }
  for (int d = 0; d < 9; ++d)
    mixInto(out, bubble(noise.uniform(700, 1500), noise.uniform(0.02, 0.04)), frames(noise.uniform(0.08, 0.7)), 0.25f);
  out.resize(frames(1.0));
  fadeEdges(out, 0.002, 0.1);
  normalise(out, 0.85f);
  return out;
}

Samples underwaterAmbience() {
  const double loopSeconds = 12.0;
  const int length = frames(loopSeconds);
  const int overlap = frames(1.0);
  Noise noise(67);
  OnePole deep, deeper;
  // Noise cannot repeat by itself: render past the end and blend that tail into the start.
  Samples raw(length + overlap);
  for (int i = 0; i < static_cast<int>(raw.size()); ++i) {
    const double t = timeAt(i);
    const double swell = 0.75 + 0.25 * sineWave(t / 6.0);  // two slow swells per loop
    raw[i] = static_cast<float>(deeper.low(deep.low(noise.white(), 300), 150) * 6.0 * swell);
  }
  Samples out(raw.begin(), raw.begin() + length);
  for (int i = 0; i < overlap; ++i) {
    const float w = static_cast<float>(i) / overlap;
    out[i] = raw[i] * w + raw[length + i] * (1.0f - w);
  }
  // A low hum whose period divides the loop, and bubbles that may wrap around its end.
  for (int i = 0; i < length; ++i) out[i] += static_cast<float>(0.05 * sineWave(55.0 * timeAt(i)));
  for (int b = 0; b < 24; ++b)
    mixWrapped(out, bubble(noise.uniform(400, 1200), noise.uniform(0.03, 0.08)), frames(noise.uniform(0, loopSeconds)),
               static_cast<float>(noise.uniform(0.04, 0.12)));
  normalise(out, 0.5f);
  return out;
}

}  // namespace soundgen
