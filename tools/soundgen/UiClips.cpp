/*
 * Builds three short interface sounds, each from a pitched tone plus a second layer, shaped by
 * fast decays. Fixed noise seeds make the output repeatable. Fading comes before normalising, so
 * the fades cannot pull the peak below its target.
 */
#include <cmath>

#include "Recipes.h"

namespace soundgen {

Samples buttonClick() {
  Noise noise(11);
  Svf tick;
  Samples out(frames(0.06));
  double phase = 0;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    // Phase is accumulated because the pitch glides from 1900 Hz towards 1200 Hz; multiplying the
    // current frequency by t would bend the glide.
    phase += (1200.0 + 700.0 * std::exp(-t / 0.008)) / kRate;
    const double tone = sineWave(phase) * expDecay(t, 0.001, 0.014);
    const double grain = tick.step(noise.white(), 4000, 1.5).band * expDecay(t, 0.0005, 0.003);
    out[i] = static_cast<float>(tone + 0.6 * grain);
  }
  fadeEdges(out, 0.0005, 0.01);
  normalise(out, 0.8f);
  return out;
}

Samples buttonClickSoft() {
  Samples out(frames(0.08));
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    const double body = triangleWave(720.0 * t) * expDecay(t, 0.001, 0.02);
    // An octave above the body and decaying twice as fast, so it colours mainly the onset.
    const double ring = 0.25 * sineWave(1440.0 * t) * expDecay(t, 0.001, 0.01);
    out[i] = static_cast<float>(body + ring);
  }
  fadeEdges(out, 0.0005, 0.015);
  normalise(out, 0.7f);
  return out;
}

Samples typingTick() {
  Noise noise(23);
  Svf filter;
  Samples out(frames(0.03));
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    const double snap = filter.step(noise.white(), 3500, 0.8).high * expDecay(t, 0.0003, 0.004);
    const double blip = 0.3 * sineWave(2600.0 * t) * expDecay(t, 0.0005, 0.006);
    out[i] = static_cast<float>(snap + blip);
  }
  fadeEdges(out, 0.0003, 0.008);
  normalise(out, 0.5f);
  return out;
}

}  // namespace soundgen
