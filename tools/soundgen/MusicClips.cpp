#include "Instruments.h"
#include "Recipes.h"

namespace soundgen {

namespace {

constexpr double kBeat = 0.5;  // 120 beats a minute
constexpr int kBars = 8;

struct Chord {
  int bass;      // root, low
  int tones[3];  // the triad, middle octave
};
// C, A minor, F, G, twice: bright and easy for a day at the beach.
constexpr Chord kProgression[kBars] = {{36, {60, 64, 67}}, {33, {57, 60, 64}}, {41, {53, 57, 60}}, {43, {55, 59, 62}},
                                       {36, {60, 64, 67}}, {33, {57, 60, 64}}, {41, {53, 57, 60}}, {43, {55, 59, 62}}};
// Which chord tone each eighth note of a bar picks (3 is the root an octave up); the second half varies.
constexpr int kArpFirst[8] = {0, 1, 2, 1, 3, 2, 1, 2};
constexpr int kArpSecond[8] = {0, 2, 1, 3, 2, 1, 2, 3};

int arpNote(const Chord& c, int step) { return step == 3 ? c.tones[0] + 24 : c.tones[step] + 12; }

}  // namespace

Samples musicLoop() {
  Samples out(frames(kBeat * 4 * kBars));
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = kProgression[bar];
    const int barStart = frames(bar * 4 * kBeat);
    mixWrapped(out, padChord(c.tones, 3, 4 * kBeat + 0.3, 1400), barStart, 0.22f);
    for (int beat : {0, 2})
      mixWrapped(out, pluck(midiHz(c.bass + 12), 0.9, 400u + bar * 2 + beat), barStart + frames(beat * kBeat), 0.5f);
    mixWrapped(out, pluck(midiHz(c.bass + 24), 0.4, 500u + bar), barStart + frames(3.5 * kBeat), 0.3f);
    const int* pattern = bar < kBars / 2 ? kArpFirst : kArpSecond;
    for (int e = 0; e < 8; ++e)
      mixWrapped(out, marimba(midiHz(arpNote(c, pattern[e])), 0.6), barStart + frames(e * kBeat / 2), 0.22f);
    for (int beat : {0, 2}) mixWrapped(out, kick(0.3), barStart + frames(beat * kBeat), 0.35f);
    for (int s = 0; s < 16; ++s) {
      const float accent = s % 4 == 2 ? 0.16f : 0.07f;
      mixWrapped(out, shaker(0.08, 600u + bar * 16 + s), barStart + frames(s * kBeat / 4), accent);
    }
  }
  normalise(out, 0.6f);
  return out;
}

}  // namespace soundgen
