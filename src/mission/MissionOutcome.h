#pragma once
#include "engine/core/EngineSystem.h"

// How the levels of this run ended, for the app's report and its autoplay: kept by the engine, so it
// outlives the gameplay scenes that write it. The mission controller writes it when the engine has one.
class MissionOutcome final : public eng::EngineSystem {
 public:
  // A gameplay scene began a level: that level is not won (yet).
  void levelStarted() { levelWon_ = false; }
  // The level's targets were reached and its tally was credited to the wallet.
  void levelCredited() {
    levelWon_ = true;
    ++levelsWon_;
  }

  // The level of the latest gameplay scene was won and credited.
  bool levelWon() const { return levelWon_; }
  // Levels won and credited since the run began.
  int levelsWon() const { return levelsWon_; }

 private:
  bool levelWon_ = false;
  int levelsWon_ = 0;
};
