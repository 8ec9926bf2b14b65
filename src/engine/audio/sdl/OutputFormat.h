#pragma once

namespace eng {

// The sample stream a mixer writes: interleaved 32-bit floats at this rate and channel count.
struct OutputFormat {
  int sampleRate = 48000;
  int channels = 2;
};

}  // namespace eng
