#include <cmath>

#include "Instruments.h"
#include "Recipes.h"

namespace soundgen {

// Four layers: the plunge under the water, the spray thrown up, the crown of foam hissing and the
// droplets falling back. Each take throws the water a little differently.
Samples splash(int take) {
  Noise noise(53u + 17u * static_cast<std::uint32_t>(take));
  const double size = 1.0 + 0.12 * (take - 1);  // takes 0, 1, 2: smaller, middling, bigger
  Samples out(frames(1.1));
  mixInto(out, thump(150 / size, 55, 0.3, 0.09 * size), 0, 0.9f);
  mixInto(out, noiseSweep(noise.nextSeed(), 6500, 450, 0.11 * size, 0.22 * size, 1.0), 0, 0.8f);
  mixInto(out, noiseBand(noise.nextSeed(), noise.uniform(2200, 3200), 1.2, 0.01, 0.09, 0.5), frames(0.02), 0.5f);
  // Water closing over the hole, a little after the hit.
  mixInto(out, bubble(noise.uniform(260, 340) / size, 0.09), frames(0.07), 0.45f);
  const int drops = 9 + take * 2;
  for (int d = 0; d < drops; ++d)
    mixInto(out, bubble(noise.uniform(700, 1600), noise.uniform(0.02, 0.04)), frames(noise.uniform(0.12, 0.8)),
            static_cast<float>(noise.uniform(0.12, 0.28)));
  out.resize(frames(1.1));
  fadeEdges(out, 0.002, 0.12);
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
