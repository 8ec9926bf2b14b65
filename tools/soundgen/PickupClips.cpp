#include <cmath>

#include "Instruments.h"
#include "Recipes.h"

namespace soundgen {

Samples ringCollect() {
  Samples out;
  mixInto(out, fmBell(midiHz(88), 3.5, 2.0, 0.08, 0.25, 0.6), 0, 0.6f);              // E6
  mixInto(out, fmBell(midiHz(95), 3.5, 2.0, 0.08, 0.35, 0.8), frames(0.075), 0.7f);  // B6
  mixInto(out, fmBell(midiHz(100), 2.0, 1.0, 0.05, 0.3, 0.7), frames(0.15), 0.35f);  // E7 sparkle
  fadeEdges(out, 0, 0.05);
  normalise(out, 0.85f);
  return out;
}

Samples coinCollect() {
  Samples out(frames(0.4));
  const double split = 0.07;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    const double hz = t < split ? midiHz(83) : midiHz(88);  // B5, then E6
    const double env = t < split ? 1.0 : std::exp(-(t - split) / 0.09);
    const double tone = 0.6 * triangleWave(hz * t) + 0.4 * sineWave(2.0 * hz * t);
    out[i] = static_cast<float>(tone * env);
  }
  fadeEdges(out, 0.001, 0.04);
  normalise(out, 0.75f);
  return out;
}

Samples bottleBreak() {
  Noise noise(41);
  Samples out(frames(0.7));
  // The glass itself: bright inharmonic partials, each ringing briefly.
  for (int p = 0; p < 7; ++p) {
    const double hz = noise.uniform(2300, 7000);
    const double onset = noise.uniform(0, 0.03);
    const double decay = noise.uniform(0.04, 0.16);
    for (int i = frames(onset); i < static_cast<int>(out.size()); ++i) {
      const double t = timeAt(i) - onset;
      out[i] += static_cast<float>(0.25 * sineWave(hz * t) * expDecay(t, 0.0005, decay));
    }
  }
  // The crack and the shards falling after it.
  Svf crackle;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    out[i] += static_cast<float>(crackle.step(noise.white(), 5000, 1).high * expDecay(t, 0.001, 0.05));
  }
  for (int s = 0; s < 5; ++s) {
    const double at = noise.uniform(0.12, 0.45);
    mixInto(out, fmBell(noise.uniform(3000, 5500), 2.7, 1.2, 0.01, 0.03, 0.08), frames(at), 0.15f);
  }
  out.resize(frames(0.7));
  fadeEdges(out, 0.0005, 0.05);
  normalise(out, 0.85f);
  return out;
}

}  // namespace soundgen
