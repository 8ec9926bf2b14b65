/*
 * Supplies the oscillators, noise, filters and envelopes that recipes evaluate frame by frame, and
 * the buffer operations that then mix, fade and scale the result in place. Noise, Svf and OnePole
 * carry state from call to call, so each instance should follow one signal in time order. The
 * envelopes and waveforms depend on their arguments alone.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

float Noise::white() {
  // xorshift32
  state_ ^= state_ << 13;
  // Shifts and xors can never leave zero, which is why the constructor replaces a zero seed.
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ / 4294967295.0 * 2.0 - 1.0);
}

double Noise::uniform(double lo, double hi) { return lo + (white() * 0.5 + 0.5) * (hi - lo); }

Svf::Out Svf::step(float in, double cutoffHz, double q) {
  // Trapezoidal (zero-delay feedback) form: stable for any cutoff and resonance, even when swept.
  const double g = std::tan(kPi * std::clamp(cutoffHz, 10.0, kRate * 0.45) / kRate);
  const double k = 1.0 / std::max(q, 0.5);
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = in - ic2_;
  const double v1 = a1 * ic1_ + a2 * v3;
  const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  // The integrator states advance only after v1 and v2 have been computed from the old ones.
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(in - k * v1 - v2)};
}

float OnePole::low(float in, double cutoffHz) {
  const double a = 1.0 - std::exp(-2.0 * kPi * cutoffHz / kRate);
  state_ += static_cast<float>(a) * (in - state_);
  return state_;
}

double expDecay(double t, double attack, double decay) {
  if (t < 0) return 0;
  // With attack 0 this line is never reached, so nothing divides by zero.
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

double adsr(double t, double a, double d, double s, double r, double length) {
  if (t < 0 || t > length) return 0;
  double level;
  if (t < a)
    level = t / a;
  else if (t < a + d)
    level = 1.0 - (1.0 - s) * (t - a) / d;
  else
    level = s;
  const double releaseStart = length - r;
  // Release scales the level reached so far, so a short note can start fading while still in its
  // attack.
  if (t > releaseStart) level *= std::max(0.0, (length - t) / r);
  return level;
}

double sineWave(double phase) { return std::sin(2.0 * kPi * phase); }

double triangleWave(double phase) {
  const double p = phase - std::floor(phase);
  // Starts at the trough: phase 0 gives -1, 0.25 gives 0, 0.5 gives 1.
  return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
}

double softSaw(double phase, int harmonics) {
  double sum = 0;
  for (int k = 1; k <= harmonics; ++k) sum += std::sin(2.0 * kPi * phase * k) / k;
  return sum * (2.0 / kPi);
}

void mixInto(Samples& dst, const Samples& src, int at, float gain) {
  const std::size_t end = static_cast<std::size_t>(at) + src.size();
  if (dst.size() < end) dst.resize(end, 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void mixWrapped(Samples& dst, const Samples& src, int at, float gain) {
  const std::size_t n = dst.size();
  // dst sets the loop length and must not be empty: with 100 frames, at = 90 and i = 15 lands on
  // frame 5.
  for (std::size_t i = 0; i < src.size(); ++i) dst[(at + i) % n] += src[i] * gain;
}

void normalise(Samples& s, float peak) {
  float most = 0;
  for (float x : s) most = std::max(most, std::fabs(x));
  // Silence stays as it is; scaling it would divide by zero.
  if (most <= 0) return;
  const float k = peak / most;
  for (float& x : s) x *= k;
}

void fadeEdges(Samples& s, double inSeconds, double outSeconds) {
  const int in = std::min<int>(frames(inSeconds), static_cast<int>(s.size()));
  const int out = std::min<int>(frames(outSeconds), static_cast<int>(s.size()));
  for (int i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
  for (int i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

}  // namespace soundgen
