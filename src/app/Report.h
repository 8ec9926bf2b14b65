#pragma once
#include <string>

#include "app/FrameStats.h"

namespace eng {
class Engine;
class Store;
}  // namespace eng

namespace app {

struct RunSummary {
  long long frames = 0;
  double wallSeconds = 0;
  FrameStats frameTimes;
  // In a window only: how many frames were drawn (the rest looked like the one before), and per drawn frame.
  long long framesDrawn = 0;
  FrameStats drawCalls;
  FrameStats triangles;
};

// The --report file: what ran and how fast. Returns false (and says why) when it cannot be written.
[[nodiscard]] bool writeReport(const std::string& path, eng::Engine& engine, const RunSummary& run, std::string& error);

// Every stored key as {"key": {"type": ..., "value": ...}}.
std::string prefsAsJson(const eng::Store& store);

}  // namespace app
