/*
 * Synthesises single notes, hits, noises and cries, each as its own buffer that the clip recipes
 * mix together. The functions size the buffer from the length in seconds, then fill it sample by
 * sample with an oscillator or filtered noise shaped by an envelope. Steady pitches are computed
 * straight from the time, while gliding ones add hz / kRate to a running phase. Filters, noise and
 * phase are local to a call, so calls do not affect one another. Levels are left for the caller to
 * balance and normalise.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// Note 69 is 440 Hz and 12 steps double the pitch, so 81 gives 880 Hz and 57 gives 220 Hz.
double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Samples fmBell(double hz, double ratio, double index, double indexDecay, double ampDecay, double seconds) {
  Samples out(frames(seconds));
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    // The modulator is an offset in radians inside the carrier's sine. It shrinks to about 37%
    // after indexDecay seconds, leaving a nearly pure tone.
    const double mod = index * std::exp(-t / indexDecay) * sineWave(hz * ratio * t);
    out[i] = static_cast<float>(expDecay(t, 0.002, ampDecay) * std::sin(2.0 * kPi * hz * t + mod));
  }
  return out;
}

Samples marimba(double hz, double seconds) {
  Samples out(frames(seconds));
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    const double body = sineWave(hz * t) * expDecay(t, 0.002, 0.35);
    // Two octaves above the body and gone within a fraction of its decay, so it colours only the
    // strike.
    const double knock = 0.35 * sineWave(hz * 4.0 * t) * expDecay(t, 0.001, 0.03);
    out[i] = static_cast<float>(body + knock);
  }
  fadeEdges(out, 0, 0.02);
  return out;
}

Samples pluck(double hz, double seconds, std::uint32_t seed) {
  Noise noise(seed);
  // The loop length sets the pitch, rounded to whole samples: 100.23 becomes 100. At least two are
  // needed for the averaging below to have a neighbour.
  const int period = std::max(2, static_cast<int>(kRate / hz + 0.5));
  std::vector<float> line(period);
  OnePole soften;
  for (float& x : line) x = soften.low(noise.white(), 3000);
  // Averaging neighbours keeps their mean, so an offset left in the line would fade only through
  // the 0.996 loss.
  float mean = 0;
  for (float x : line) mean += x / static_cast<float>(period);
  for (float& x : line) x -= mean;  // no offset, or the note would end on a thump
  Samples out(frames(seconds));
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const int a = i % period;
    const int b = (i + 1) % period;
    out[i] = line[a];
    // The average dulls high partials faster than low ones, and 0.996 drains the whole string a
    // little on each pass. The sample is output before it is overwritten.
    line[a] = 0.5f * (line[a] + line[b]) * 0.996f;
  }
  fadeEdges(out, 0, 0.03);
  return out;
}

Samples padChord(const int* notes, int count, double seconds, double cutoffHz) {
  Samples out(frames(seconds));
  Svf filter;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    double sum = 0;
    for (int n = 0; n < count; ++n) {
      const double hz = midiHz(notes[n]);
      // Each note is two saws 0.3% either side of pitch: 440 Hz becomes 438.68 and 441.32, which
      // beat about 2.6 times a second. The 0.3 offset keeps them from starting in step.
      sum += softSaw(hz * 0.997 * t, 6) + softSaw(hz * 1.003 * t + 0.3, 6);
    }
    const double env = adsr(t, 0.35, 0.3, 0.8, 0.45, seconds);
    // Dividing by the number of saws keeps the level steady for any chord size; count must be
    // above zero.
    out[i] = filter.step(static_cast<float>(sum * env / (2.0 * count)), cutoffHz, 0.7).low;
  }
  return out;
}

Samples kick(double seconds) {
  Samples out(frames(seconds));
  double phase = 0;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    // Falls from 120 Hz towards 45 Hz, passing about 73 Hz at 0.03 s. Summing the phase keeps the
    // wave continuous while the pitch moves.
    phase += (45.0 + 75.0 * std::exp(-t / 0.03)) / kRate;
    out[i] = static_cast<float>(sineWave(phase) * expDecay(t, 0.001, 0.12));
  }
  fadeEdges(out, 0, 0.02);
  return out;
}

Samples shaker(double seconds, std::uint32_t seed) {
  Noise noise(seed);
  Svf filter;
  Samples out(frames(seconds));
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    out[i] = static_cast<float>(filter.step(noise.white(), 7000, 1.2).high * expDecay(t, 0.004, 0.025));
  }
  fadeEdges(out, 0, 0.01);
  return out;
}

Samples bubble(double hz, double seconds) {
  Samples out(frames(seconds));
  double phase = 0;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    // The pitch climbs in a straight line to 2.5 times hz, so 400 Hz ends near 1000 Hz.
    phase += hz * (1.0 + 1.5 * t / seconds) / kRate;
    out[i] = static_cast<float>(sineWave(phase) * expDecay(t, 0.002, seconds * 0.3));
  }
  fadeEdges(out, 0, 0.005);
  return out;
}

Samples thump(double fromHz, double toHz, double seconds, double decay) {
  Samples out(frames(seconds));
  double phase = 0;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    // The pitch settles faster than the loudness fades, so the tail rests near toHz. From 200 to
    // 90 Hz with a decay of 0.05, it is about 130 Hz after 0.03 s.
    phase += (toHz + (fromHz - toHz) * std::exp(-t / (decay * 0.6))) / kRate;
    out[i] = static_cast<float>(sineWave(phase) * expDecay(t, 0.002, decay));
  }
  fadeEdges(out, 0, 0.02);
  return out;
}

namespace {

// Seeded noise, each sample through `shape(filter, noise, t)`, with short fades at both ends.
template <class Shape>
Samples filteredNoise(std::uint32_t seed, double seconds, Shape shape) {
  // One filter serves the whole clip and carries its state between samples, so shape must take it
  // by reference.
  Noise noise(seed);
  Svf filter;
  Samples out(frames(seconds));
  for (int i = 0; i < static_cast<int>(out.size()); ++i)
    out[i] = static_cast<float>(shape(filter, noise.white(), timeAt(i)));
  fadeEdges(out, 0.001, 0.02);
  return out;
}

}  // namespace

Samples noiseSweep(std::uint32_t seed, double fromHz, double toHz, double sweep, double decay, double seconds) {
  return filteredNoise(seed, seconds, [&](Svf& filter, float n, double t) {
    const double cutoff = toHz + (fromHz - toHz) * std::exp(-t / sweep);
    return filter.step(n, cutoff, 0.8).low * expDecay(t, 0.004, decay);
  });
}

Samples noiseBand(std::uint32_t seed, double hz, double q, double attack, double decay, double seconds) {
  return filteredNoise(seed, seconds, [&](Svf& filter, float n, double t) {
    return filter.step(n, hz, q).band * expDecay(t, attack, decay);
  });
}

namespace {
// Rises in a straight line over the first 15%, then falls along a square curve that lingers near
// the peak. With a peak of 210 and an end of 115.5 Hz, halfway through the fall it is still about
// 186 Hz.
double cryPitch(const CryShape& s, double t) {
  const double rise = s.seconds * 0.15;
  if (t < rise) return s.startHz + (s.peakHz - s.startHz) * (t / rise);
  const double u = (t - rise) / (s.seconds - rise);
  return s.peakHz + (s.endHz - s.peakHz) * u * u;
}
}  // namespace

Samples cry(const CryShape& s) {
  Noise noise(s.seed);
  Svf formant[3];
  OnePole jitter;
  const double weights[3] = {1.0, 0.6, 0.3};
  Samples out(frames(s.seconds));
  double phase = 0;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    // Regular vibrato plus noise slowed to below about 12 Hz, so the pitch drifts unevenly.
    const double wobble = 1.0 + s.vibratoDepth * sineWave(s.vibratoHz * t) + 0.02 * jitter.low(noise.white(), 12);
    const double hz = cryPitch(s, t) * wobble;
    phase += hz / kRate;
    // Keeps the top harmonic at or below 5000 Hz: 23 harmonics at 210 Hz, 9 at 520 Hz. The limit
    // of 40 applies to pitches under 125 Hz.
    const int harmonics = std::clamp(static_cast<int>(5000.0 / hz), 1, 40);
    const double source = (1.0 - s.breath) * softSaw(phase, harmonics) + s.breath * noise.white();
    double voiced = 0;
    // The formants filter the same source side by side. Dividing by 90 makes each band about 90 Hz
    // wide, whatever its centre.
    for (int f = 0; f < 3; ++f)
      voiced += weights[f] * formant[f].step(static_cast<float>(source), s.formants[f], s.formants[f] / 90.0).band;
    const double env = adsr(t, 0.04, 0.1, 0.85, s.seconds * 0.35, s.seconds);
    out[i] = static_cast<float>(voiced * env);
  }
  fadeEdges(out, 0.005, 0.02);
  return out;
}

}  // namespace soundgen
