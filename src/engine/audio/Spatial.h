#pragma once
#include "engine/audio/Listener.h"

namespace eng {

// How loud a spatial voice is in each ear: full up close, falling with distance and silent past
// kSilentBeyond; a source to one side is quieter in the other ear (never louder than centred, so
// panning cannot push the mix into clipping).
struct StereoGain {
  float left = 1;
  float right = 1;
};

inline constexpr float kFullVolumeWithin = 8;  // metres
inline constexpr float kSilentBeyond = 160;    // metres
inline constexpr float kFarEarCut = 0.8f;      // share a hard-panned source loses in the far ear

StereoGain spatialGain(const Listener& listener, Vec3 source);

}  // namespace eng
