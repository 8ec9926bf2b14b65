#pragma once
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "app/ActiveScreen.h"
#include "app/AutoplayPilot.h"
#include "app/ButtonReaction.h"
#include "app/StepWatch.h"

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace app {

// Plays a whole session like a player, from the start-up scene on: claims the daily reward, leaves the
// shop with the shark it already owns, picks hunting mode and the highest unlocked level, lets the
// level pilot win it, and goes on from the complete panel until `levels` levels are won. It only
// presses on-screen buttons (and the close button of full-screen ads) and prints one line per step.
// The Game calls it before each frame, like the level pilot.
class SessionPilot {
 public:
  SessionPilot(eng::Engine& engine, int levels, std::ostream& out);

  void beforeFrame();
  // After the run's last frame: counts a level won in it, and presses nothing.
  void lookAfterLastFrame();
  // Every level it was asked for is won, or it stopped.
  bool finished() const { return stopped_ || won_ >= levels_; }
  // It stopped before the last level was won.
  bool stopped() const { return stopped_; }
  const std::string& whyStopped() const { return whyStopped_; }
  // Ends the session early and says why, with what it was waiting for.
  void stop(const std::string& why);

 private:
  void noticeScene();
  std::string sceneName() const;
  void arrive();
  void act();
  bool closeFullScreenAd();
  void mainMenu();
  void rewardPanel();
  bool freeCoins();
  void shop();
  void levelPanels();
  void level();
  void levelWon();
  void restartLevel(const std::string& restartButton, const std::string& how);
  void afterLevel();

  bool pressOnce(const std::string& path);
  void waitFor(const std::string& what, double limitSeconds);
  void say(const std::string& line);
  int cash() const;
  int sharkNumber() const;
  int levelNumber() const;

  eng::Engine& engine_;
  ActiveScreen screen_;
  ButtonReaction buttons_;
  const int levels_;
  std::ostream& out_;
  StepWatch watch_;

  // The scene seen last frame; a load gives a new one even under the same name.
  const eng::Scene* scene_ = nullptr;
  std::weak_ptr<const char> sceneLife_;
  bool sceneIsNew_ = false;
  // Buttons pressed in this scene, each once, so that no press is repeated while it takes effect.
  std::set<std::string> pressed_;
  // When the screen in view settled or was last pressed: the next press waits a moment after it.
  double lookingSince_ = 0;
  // When the close button of the full-screen ad in view showed.
  std::optional<double> adCloseSince_;

  std::unique_ptr<AutoplayPilot> levelPilot_;
  double levelStartedAt_ = 0;
  int cashAtLevelStart_ = 0;
  bool levelCounted_ = false;
  int won_ = 0;
  bool offerWatched_ = false;
  bool freeCoinsDone_ = false;
  std::optional<double> freeCoinsPressedAt_;
  int cashBeforeFreeCoins_ = 0;
  int restarts_ = 0;

  bool stopped_ = false;
  std::string whyStopped_;
};

}  // namespace app
