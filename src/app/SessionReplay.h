#pragma once
#include <cstdint>

#include "app/ReplayFile.h"

namespace eng {
class Engine;
}

namespace app {

// --replay: before each frame, makes the recorded calls and feeds the recorded input of that frame,
// and gives the frame its recorded time.
class SessionReplay {
 public:
  SessionReplay(eng::Engine& engine, Replay replay);

  // Feeds the next frame; false once every recorded frame has been played.
  bool beforeFrame();
  // The time of the frame just fed.
  double frameTime() const { return double(micros_) / 1e6; }
  std::int64_t frameCount() const { return replay_.frameCount; }

 private:
  void feed(const ReplayFrame& frame);
  void call(const ReplayCall& call);

  eng::Engine& engine_;
  Replay replay_;
  std::size_t next_ = 0;        // the recorded frame (or run of quiet frames) to play
  std::int64_t leftInRun_ = 0;  // quiet frames of the current run still to play
  std::int64_t micros_ = 0;
};

}  // namespace app
