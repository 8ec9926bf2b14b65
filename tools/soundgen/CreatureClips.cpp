#include <array>
#include <cmath>

#include "Instruments.h"
#include "Recipes.h"

namespace soundgen {

namespace {

Samples chirp(double fromHz, double toHz, double seconds) {
  Samples out(frames(seconds));
  double phase = 0;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    const double u = t / seconds;
    const double hz = fromHz + (toHz - fromHz) * u;
    phase += hz / kRate;
    // A little FM makes it a bird's rasp rather than a pure whistle.
    const double rasp = 0.8 * sineWave(phase * 1.5);
    out[i] = static_cast<float>(std::sin(2.0 * kPi * phase + rasp) * std::sin(kPi * u));
  }
  return out;
}

// Vowel formants (Hz): "ah", "oh", "eh" for the men; the same vowels higher for the women.
constexpr std::array<std::array<double, 3>, 3> kMaleVowels{{{730, 1090, 2440}, {570, 840, 2410}, {530, 1840, 2480}}};
constexpr std::array<std::array<double, 3>, 3> kFemaleVowels{{{850, 1220, 2810}, {600, 900, 2800}, {610, 2330, 2990}}};

CryShape shapeOf(const std::array<double, 3>& vowel, double start, double peak, double end, double seconds,
                 std::uint32_t seed) {
  return {start, peak, end, seconds, {vowel[0], vowel[1], vowel[2]}, 5.5, 0.025, 0.12, seed};
}

}  // namespace

// A caught bird: two alarm chirps, a falling squawk, the flutter of its wings and a puff of feathers.
Samples birdCaught(int take) {
  const double tune = 1.0 + 0.07 * (take - 1);
  Samples out;
  mixInto(out, chirp(2600 * tune, 3400 * tune, 0.08), 0, 0.8f);
  mixInto(out, chirp(2900 * tune, 3600 * tune, 0.07), frames(0.1 + 0.02 * take), 0.7f);
  mixInto(out, chirp(3600 * tune, 1500 * tune, 0.28), frames(0.2 + 0.02 * take), 1.0f);
  Noise noise(71u + static_cast<std::uint32_t>(take));
  Svf flutter;
  const double beatHz = 16.0 + 2.0 * take;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    const double beat = 0.5 + 0.5 * sineWave(beatHz * t);
    out[i] += static_cast<float>(0.25 * flutter.step(noise.white(), 1800, 2).band * beat * expDecay(t, 0.01, 0.2));
  }
  mixInto(out, noiseBand(noise.nextSeed(), 5000, 0.7, 0.02, 0.12, 0.4), frames(0.15), 0.3f);
  fadeEdges(out, 0.002, 0.05);
  normalise(out, 0.8f);
  return out;
}

// A beast's death: a falling growl, a second voice a fifth under it, a roar of breath and the thud
// of the body.
Samples enemyDied(int take) {
  Noise noise(83u + static_cast<std::uint32_t>(take));
  Svf growl, under;
  OnePole thud;
  const double length = 0.9 + 0.1 * take;
  const double pitch = 95.0 * (1.0 + 0.08 * (take - 1));
  Samples out(frames(length));
  double phase = 0, phaseUnder = 0;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    const double hz = pitch - 50.0 * (t / length);
    phase += hz / kRate;
    phaseUnder += hz * 2.0 / 3.0 / kRate;
    const double env = adsr(t, 0.02, 0.2, 0.6, 0.4, length);
    const double voice = growl.step(static_cast<float>(softSaw(phase, 20)), 700, 1.5).low * env;
    const double low = under.step(static_cast<float>(softSaw(phaseUnder, 12)), 400, 1.2).low * env * 0.5;
    const double hit = thud.low(noise.white(), 180) * 4.0 * expDecay(t, 0.002, 0.09);
    out[i] = static_cast<float>(voice + low + hit);
  }
  mixInto(out, noiseSweep(noise.nextSeed(), 2500, 600, 0.2, 0.3, length), frames(0.03), 0.25f);
  out.resize(frames(length));
  fadeEdges(out, 0.002, 0.06);
  normalise(out, 0.85f);
  return out;
}

namespace {

// A cry in layers: the voice, a second breath of it a touch sharp and late (the throat is never
// clean), and the air rushing out through the first formant.
Samples layeredCry(const std::array<double, 3>& vowel, double peak, double endShare, double seconds,
                   std::uint32_t seed) {
  Samples out = cry(shapeOf(vowel, peak * 0.8, peak, peak * endShare, seconds, seed));
  mixInto(out, cry(shapeOf(vowel, peak * 0.81, peak * 1.012, peak * endShare, seconds * 0.97, seed + 50)),
          frames(0.012), 0.35f);
  mixInto(out, noiseBand(seed + 90, vowel[0], 2.5, 0.03, seconds * 0.4, seconds), 0, 0.2f);
  out.resize(frames(seconds));
  fadeEdges(out, 0.005, 0.03);
  normalise(out, 0.85f);
  return out;
}

}  // namespace

Samples maleCry(int variant) {
  const int v = variant % 3;
  const double seconds[3] = {0.95, 0.8, 1.1};
  const double peaks[3] = {210, 240, 190};
  return layeredCry(kMaleVowels[v], peaks[v], 0.55, seconds[v], 100u + v);
}

Samples femaleCry(int variant) {
  const int v = variant % 3;
  const double seconds[3] = {0.9, 0.75, 1.05};
  const double peaks[3] = {520, 580, 480};
  return layeredCry(kFemaleVowels[v], peaks[v], 0.6, seconds[v], 200u + v);
}

}  // namespace soundgen
