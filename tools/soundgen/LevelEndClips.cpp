/*
 * Makes the two stings that end a level. The winning one mixes separate bell and string notes into
 * a growing buffer, while the losing one runs a single voice through one filter across a fixed 1.6
 * seconds.
 */
#include <cmath>

#include "Instruments.h"
#include "Recipes.h"

namespace soundgen {

Samples levelComplete() {
  Samples out;
  const int arpeggio[4] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int n = 0; n < 4; ++n)
    mixInto(out, fmBell(midiHz(arpeggio[n]), 2.0, 1.5, 0.1, 0.3, 0.6), frames(0.11 * n), 0.5f);
  // Lands after the last arpeggio note at 0.33 s, with strings an octave below the bells.
  const int chord[3] = {72, 76, 79};
  for (int n = 0; n < 3; ++n) {
    mixInto(out, fmBell(midiHz(chord[n]), 2.0, 1.2, 0.2, 0.6, 1.4), frames(0.48), 0.35f);
    mixInto(out, pluck(midiHz(chord[n] - 12), 1.2, 300u + n), frames(0.48), 0.3f);
  }
  fadeEdges(out, 0.002, 0.15);
  normalise(out, 0.85f);
  return out;
}

Samples levelFail() {
  const int notes[4] = {67, 66, 65, 64};  // G4 F#4 F4 E4, falling
  const double starts[4] = {0, 0.28, 0.56, 0.84};
  Samples out(frames(1.6));
  Svf wah;
  double phase = 0;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    // Finds the latest note already begun: at 0.6 s that is note 2, 0.04 s in.
    int n = 3;
    while (n > 0 && t < starts[n]) --n;
    const double local = t - starts[n];
    // Short notes leave a 0.02 s gap before the next; the last runs from 0.84 s to the clip's end.
    const double length = n == 3 ? 0.76 : 0.26;
    const double vibrato = n == 3 ? 1.0 + 0.015 * sineWave(6.0 * local) : 1.0;
    // The phase carries across notes, so a pitch change causes no jump in the wave.
    phase += midiHz(notes[n]) * vibrato / kRate;
    const double env = adsr(local, 0.01, 0.05, 0.8, 0.08, length);
    const double cutoff = 400.0 + 1600.0 * std::exp(-local / 0.15);
    out[i] = wah.step(static_cast<float>(softSaw(phase, 12) * env), cutoff, 2.0).low;
  }
  fadeEdges(out, 0.002, 0.1);
  normalise(out, 0.8f);
  return out;
}

}  // namespace soundgen
