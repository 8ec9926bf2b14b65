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

Samples birdCaught() {
  Samples out;
  mixInto(out, chirp(2600, 3400, 0.08), 0, 0.8f);
  mixInto(out, chirp(2900, 3600, 0.07), frames(0.1), 0.7f);
  mixInto(out, chirp(3600, 1500, 0.28), frames(0.2), 1.0f);
  Noise noise(71);
  Svf flutter;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    const double beat = 0.5 + 0.5 * sineWave(18.0 * t);
    out[i] += static_cast<float>(0.25 * flutter.step(noise.white(), 1800, 2).band * beat * expDecay(t, 0.01, 0.2));
  }
  fadeEdges(out, 0.002, 0.05);
  normalise(out, 0.8f);
  return out;
}

Samples enemyDied() {
  Noise noise(83);
  Svf growl;
  OnePole thud;
  Samples out(frames(0.9));
  double phase = 0;
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    const double t = timeAt(i);
    phase += (95.0 - 50.0 * (t / 0.9)) / kRate;
    const double voice =
        growl.step(static_cast<float>(softSaw(phase, 20)), 700, 1.5).low * adsr(t, 0.02, 0.2, 0.6, 0.4, 0.9);
    const double hit = thud.low(noise.white(), 180) * 4.0 * expDecay(t, 0.002, 0.09);
    out[i] = static_cast<float>(voice + hit);
  }
  fadeEdges(out, 0.002, 0.06);
  normalise(out, 0.85f);
  return out;
}

Samples maleCry(int variant) {
  const int v = variant % 3;
  const double seconds[3] = {0.95, 0.8, 1.1};
  const double peaks[3] = {210, 240, 190};
  Samples out = cry(shapeOf(kMaleVowels[v], peaks[v] * 0.8, peaks[v], peaks[v] * 0.55, seconds[v], 100u + v));
  normalise(out, 0.85f);
  return out;
}

Samples femaleCry(int variant) {
  const int v = variant % 3;
  const double seconds[3] = {0.9, 0.75, 1.05};
  const double peaks[3] = {520, 580, 480};
  Samples out = cry(shapeOf(kFemaleVowels[v], peaks[v] * 0.8, peaks[v], peaks[v] * 0.6, seconds[v], 200u + v));
  normalise(out, 0.85f);
  return out;
}

}  // namespace soundgen
