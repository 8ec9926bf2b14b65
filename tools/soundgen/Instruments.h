#pragma once
#include <cstdint>

#include "Synth.h"

namespace soundgen {

double midiHz(int note);

// Two-operator FM: a bell or chime whose brightness fades with `indexDecay`.
Samples fmBell(double hz, double ratio, double index, double indexDecay, double ampDecay, double seconds);
// A mallet note: a sine with a quickly fading fourth partial.
Samples marimba(double hz, double seconds);
// A plucked string (delay-line loop fed with seeded noise).
Samples pluck(double hz, double seconds, std::uint32_t seed);
// A soft synth chord: detuned band-limited saws through a gentle low-pass.
Samples padChord(const int* notes, int count, double seconds, double cutoffHz);
Samples kick(double seconds);
Samples shaker(double seconds, std::uint32_t seed);
// A rising sine chirp, the sound of one air bubble.
Samples bubble(double hz, double seconds);
// A sine whose pitch falls from `fromHz` to `toHz`: the weight under an impact.
Samples thump(double fromHz, double toHz, double seconds, double decay);
// Seeded noise through a low-pass swept from `fromHz` down to `toHz` (time constant `sweep`), fading
// with `decay`: spray, rubble, a roar.
Samples noiseSweep(std::uint32_t seed, double fromHz, double toHz, double sweep, double decay, double seconds);
// Seeded noise through a band-pass at `hz`: hiss, crackle, feathers.
Samples noiseBand(std::uint32_t seed, double hz, double q, double attack, double decay, double seconds);

// A voiced cry: a pulse source with a pitch contour and vibrato through three formant filters.
struct CryShape {
  double startHz, peakHz, endHz;
  double seconds;
  double formants[3];
  double vibratoHz, vibratoDepth;  // depth as a fraction of the pitch
  double breath;                   // share of noise in the source
  std::uint32_t seed;
};
Samples cry(const CryShape& shape);

}  // namespace soundgen
