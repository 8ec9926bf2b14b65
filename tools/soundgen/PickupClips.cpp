#include <cmath>

#include "Instruments.h"
#include "Recipes.h"

namespace soundgen {

// A chime in layers: the two-note bell with its octave, a soft bell an octave below for weight, and a sparkle
// of high noise. The takes move the interval up the scale.
Samples ringCollect(int take) {
  const int root = 88 + 2 * take;  // E6, F#6, G#6
  Samples out;
  mixInto(out, fmBell(midiHz(root), 3.5, 2.0, 0.08, 0.25, 0.6), 0, 0.6f);
  mixInto(out, fmBell(midiHz(root + 7), 3.5, 2.0, 0.08, 0.35, 0.8), frames(0.075), 0.7f);
  mixInto(out, fmBell(midiHz(root + 12), 2.0, 1.0, 0.05, 0.3, 0.7), frames(0.15), 0.35f);
  mixInto(out, fmBell(midiHz(root - 12), 1.0, 0.6, 0.1, 0.3, 0.7), 0, 0.3f);
  mixInto(out, noiseBand(400u + static_cast<std::uint32_t>(take), 8000, 2.0, 0.02, 0.12, 0.5), frames(0.05), 0.25f);
  fadeEdges(out, 0, 0.05);
  normalise(out, 0.85f);
  return out;
}

// Two coin notes over a metallic clink: the clink is a short burst of inharmonic partials and a tick.
Samples coinCollect(int take) {
  const double tune = std::pow(2.0, take / 12.0);  // a semitone apart
  Samples out(frames(0.45));
  const double split = 0.07;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    const double hz = (t < split ? midiHz(83) : midiHz(88)) * tune;  // B5, then E6
    const double env = t < split ? 1.0 : std::exp(-(t - split) / 0.09);
    const double tone = 0.6 * triangleWave(hz * t) + 0.4 * sineWave(2.0 * hz * t);
    out[i] = static_cast<float>(tone * env);
  }
  Noise noise(31u + static_cast<std::uint32_t>(take));
  for (int p = 0; p < 4; ++p)
    mixInto(out, fmBell(noise.uniform(4200, 7800) * tune, 1.41, 0.8, 0.01, 0.04, 0.15), frames(noise.uniform(0, 0.01)),
            0.15f);
  mixInto(out, noiseBand(noise.nextSeed(), 6000, 1.5, 0.0005, 0.006, 0.05), 0, 0.4f);
  out.resize(frames(0.45));
  fadeEdges(out, 0.001, 0.04);
  normalise(out, 0.75f);
  return out;
}

// The glass itself, the crack, the knock of the blow and the shards falling after it; each take
// breaks it a different way.
Samples bottleBreak(int take) {
  Noise noise(41u + 13u * static_cast<std::uint32_t>(take));
  Samples out(frames(0.8));
  for (int p = 0; p < 7 + take; ++p) {
    const double hz = noise.uniform(2300, 7000);
    const double onset = noise.uniform(0, 0.03);
    const double decay = noise.uniform(0.04, 0.16);
    for (int i = frames(onset); i < static_cast<int>(out.size()); ++i) {
      const double t = timeAt(i) - onset;
      out[i] += static_cast<float>(0.25 * sineWave(hz * t) * expDecay(t, 0.0005, decay));
    }
  }
  Svf crackle;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    out[i] += static_cast<float>(crackle.step(noise.white(), 5000, 1).high * expDecay(t, 0.001, 0.05));
  }
  mixInto(out, thump(noise.uniform(180, 240), 90, 0.2, 0.05), 0, 0.7f);
  for (int s = 0; s < 5 + take; ++s) {
    const double at = noise.uniform(0.12, 0.55);
    mixInto(out, fmBell(noise.uniform(3000, 5500), 2.7, 1.2, 0.01, 0.03, 0.08), frames(at), 0.15f);
  }
  mixInto(out, noiseBand(noise.nextSeed(), 7000, 0.9, 0.05, 0.15, 0.5), frames(0.1), 0.12f);
  out.resize(frames(0.8));
  fadeEdges(out, 0.0005, 0.05);
  normalise(out, 0.85f);
  return out;
}

}  // namespace soundgen
