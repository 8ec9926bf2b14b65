#pragma once
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

inline int frames(double seconds) { return static_cast<int>(seconds * kRate + 0.5); }
inline double timeAt(int i) { return static_cast<double>(i) / kRate; }

// Seeded noise: the same seed gives the same sound on every run.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  float white();  // in [-1, 1]
  double uniform(double lo, double hi);
  // A seed for another layer's noise, drawn from this one.
  std::uint32_t nextSeed() { return static_cast<std::uint32_t>(uniform(1, 4294967295.0)); }

 private:
  std::uint32_t state_;
};

// Two-pole state-variable filter; cutoff may change every sample (sweeps).
class Svf {
 public:
  struct Out {
    float low, band, high;
  };
  Out step(float in, double cutoffHz, double q);

 private:
  double ic1_ = 0, ic2_ = 0;
};

// One-pole low-pass smoothing, for brown noise and gentle roll-off.
class OnePole {
 public:
  float low(float in, double cutoffHz);

 private:
  float state_ = 0;
};

// Envelopes, all zero before `start`.
double expDecay(double t, double attack, double decay);  // fast rise, then e^(-t/decay)
double adsr(double t, double a, double d, double s, double r, double length);
double sineWave(double phase);  // phase in cycles
double triangleWave(double phase);
double softSaw(double phase, int harmonics);  // band-limited sawtooth

// Adds `src` into `dst` from frame `at`, scaled; grows dst as needed.
void mixInto(Samples& dst, const Samples& src, int at, float gain = 1);
// Adds `src` into a loop of dst.size() frames, wrapping what runs past the end to the start.
void mixWrapped(Samples& dst, const Samples& src, int at, float gain = 1);
// Scales so that the loudest sample reaches `peak`.
void normalise(Samples& s, float peak);
// Short linear fades at both ends so that no clip starts or stops with a click.
void fadeEdges(Samples& s, double inSeconds, double outSeconds);

}  // namespace soundgen
