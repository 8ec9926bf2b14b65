#include "app/SessionPilot.h"

#include <cstdio>

#include "engine/ads/AdsSandbox.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "mission/GamePlayController.h"
#include "state/CashCalculate.h"
#include "state/SavedKeys.h"

namespace app {

namespace {
// Generous bounds, in unscaled seconds: each menu step takes a few seconds, a level a minute or two.
constexpr double kMenuStepSeconds = 60;
constexpr double kLevelSeconds = 900;
// Simulated seconds after which a level not yet won is restarted, at most kMostRestarts times.
constexpr double kLevelRestartSeconds = 600;
// A reward panel whose claim button stays off this long has nothing to claim today.
constexpr double kNothingToClaimSeconds = 2;
// A rewarded video that has not paid out in this long is not coming.
constexpr double kNoVideoSeconds = 8;
constexpr int kMostRestarts = 3;
constexpr double kLookSeconds = 0.75;
constexpr int kLevelButtons = 20;

const std::string kRewardPanel = "/Canvas/RewardPanel";
const std::string kMainPanel = "/Canvas/MainPanel";
const std::string kHuntingLevels = "/Canvas/HuntingLevels";
const std::string kLevelList = kHuntingLevels + "/List/Content/Level";
const std::string kStand = "/Stand/Turntable/Shark";

std::string oneDecimal(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}
}  // namespace

SessionPilot::SessionPilot(eng::Engine& engine, int levels, std::ostream& out)
    : engine_(engine), screen_(engine), buttons_(engine), levels_(levels), out_(out) {}

void SessionPilot::beforeFrame() {
  if (finished()) return;
  noticeScene();
  // A scene that just loaded has not started yet: a player sees it first and acts from the next frame.
  if (sceneIsNew_)
    arrive();
  else if (!closeFullScreenAd())
    act();
  const double now = engine_.time().unscaledTime();
  if (!finished() && watch_.overdue(now))
    stop("waited " + oneDecimal(watch_.waited(now)) + " seconds for " + watch_.what());
}

void SessionPilot::lookAfterLastFrame() {
  if (!finished() && levelPilot_ && !levelCounted_ && levelPilot_->done()) levelWon();
}

void SessionPilot::stop(const std::string& why) {
  if (finished()) return;
  stopped_ = true;
  whyStopped_ = why;
  say("autoplay stopped after " + std::to_string(won_) + " of " + std::to_string(levels_) + " levels: " + why);
}

void SessionPilot::noticeScene() {
  const eng::Scene* scene = engine_.activeScene();
  sceneIsNew_ = scene && (sceneLife_.expired() || scene != scene_);
  if (!sceneIsNew_) return;
  scene_ = scene;
  sceneLife_ = scene->lifetime().watch();
  pressed_.clear();
  lookingSince_ = engine_.time().unscaledTime();
  // What the level pilot remembers belongs to the objects of its level; lift any finger it left down.
  if (levelPilot_)
    if (auto* input = engine_.system<eng::Input>()) input->releaseAll();
  levelPilot_.reset();
}

std::string SessionPilot::sceneName() const {
  const eng::Scene* scene = engine_.activeScene();
  return scene ? scene->name() : "";
}

void SessionPilot::arrive() {
  const std::string name = sceneName();
  if (name == "MainMenu") say("main menu reached");
  if (name == "Level1") {
    levelPilot_ = std::make_unique<AutoplayPilot>(engine_);
    // Once a session, the new-shark offer is taken with its video, as a player keen on the shark would.
    if (!offerWatched_) levelPilot_->watchTheOffer();
    levelStartedAt_ = engine_.time().time();
    cashAtLevelStart_ = cash();
    levelCounted_ = false;
  }
  waitFor("the scene " + name + " to start", kMenuStepSeconds);
}

void SessionPilot::act() {
  const std::string name = sceneName();
  if (name == "Boot")
    waitFor("the start-up scene to hand over to the main menu", kMenuStepSeconds);
  else if (name == "MainMenu")
    mainMenu();
  else if (name == "SharkSelection")
    shop();
  else if (name == "LevelSelection")
    levelPanels();
  else if (name == "Level1")
    level();
  else
    stop("the session went off the menu path, into the scene \"" + name + "\"");
}

// A player cannot reach the game behind a full-screen ad: close it once its close button shows, and a
// rewarded video once it has paid out (closing it early would earn nothing), a reaction time later.
bool SessionPilot::closeFullScreenAd() {
  eng::AdsSandbox* ads = eng::AdsSandbox::find(engine_);
  auto onScreen = ads ? ads->fullScreen() : std::nullopt;
  const double now = engine_.time().unscaledTime();
  const bool worthClosing = onScreen && onScreen->closeAllowed && (!onScreen->rewardedFormat || onScreen->rewardEarned);
  if (!worthClosing) adCloseSince_.reset();
  if (!onScreen) return false;
  if (worthClosing && !adCloseSince_) adCloseSince_ = now;
  if (adCloseSince_ && now - *adCloseSince_ >= ButtonReaction::kReactionSeconds) {
    ads->clickClose();
    adCloseSince_.reset();
  }
  waitFor("the close button of a full-screen " + std::string(adFormatName(onScreen->format)) + " ad", kMenuStepSeconds);
  return true;
}

void SessionPilot::mainMenu() {
  if (screen_.shown(kRewardPanel)) return rewardPanel();
  if (freeCoins()) return;
  const std::string play = kMainPanel + "/playBtn";
  if (pressed_.count(play)) return waitFor("the shop to open", kMenuStepSeconds);
  // The panel slides in: a player presses once it has come to rest.
  eng::GameObject* panel = screen_.find(kMainPanel);
  const auto* slide = panel ? panel->getComponent<eng::LegacyAnimation>() : nullptr;
  const bool panelUp = panel && panel->activeInHierarchy() && !(slide && slide->isPlaying());
  if (!panelUp) lookingSince_ = engine_.time().unscaledTime();  // the look starts when it settles
  if (!panelUp || !pressOnce(play)) waitFor("the main menu's play button", kMenuStepSeconds);
}

// Once a session, the free-coins video: pressed when the menu has settled, watched to the end, and the
// cash it brings noted. A video that does not come leaves the menu as it was.
bool SessionPilot::freeCoins() {
  const std::string button = kMainPanel + "/FreeCoins";
  if (freeCoinsDone_ || !screen_.shown(button)) return false;
  const double now = engine_.time().unscaledTime();
  if (!freeCoinsPressedAt_) {
    if (!pressOnce(button)) {
      waitFor("the free-coins button", kMenuStepSeconds);
      return true;
    }
    freeCoinsPressedAt_ = now;
    cashBeforeFreeCoins_ = cash();
    return true;
  }
  if (cash() > cashBeforeFreeCoins_) {
    freeCoinsDone_ = true;
    say("free coins: " + std::to_string(cash() - cashBeforeFreeCoins_) + " cash for a video");
    lookingSince_ = now;
    return true;
  }
  if (now - *freeCoinsPressedAt_ > kNoVideoSeconds) {
    freeCoinsDone_ = true;
    say("free coins: no video to watch");
    return false;
  }
  waitFor("the free-coins video", kMenuStepSeconds);
  return true;
}

void SessionPilot::rewardPanel() {
  const std::string claim = kRewardPanel + "/Claim";
  if (pressed_.count(claim)) return waitFor("the daily reward panel to close", kMenuStepSeconds);
  const int before = cash();
  if (pressOnce(claim)) return say("daily reward claimed: " + std::to_string(cash() - before) + " cash");
  waitFor("the daily reward to be claimable", kMenuStepSeconds);
  if (watch_.waited(engine_.time().unscaledTime()) > kNothingToClaimSeconds && pressOnce(kRewardPanel + "/Back"))
    say("daily reward: nothing to claim today");
}

// The shop starts on the selected shark; one that is not owned shows its lock, and shark 1, always
// owned, lies to the left of every other.
void SessionPilot::shop() {
  if (pressed_.count("/Canvas/Next")) return waitFor("the level selection to open", kMenuStepSeconds);
  if (screen_.shown("/Canvas/Lock")) {
    buttons_.press("/Canvas/Left");
    return waitFor("an owned shark on the shop's stand", kMenuStepSeconds);
  }
  int shark = 0;
  for (int n = 1; !shark && screen_.find(kStand + std::to_string(n)); ++n)
    if (screen_.shown(kStand + std::to_string(n))) shark = n;
  if (!shark || !pressOnce("/Canvas/Next")) return waitFor("the shop's Next button", kMenuStepSeconds);
  say("shop: shark " + std::to_string(shark) + " selected, nothing bought");
  waitFor("the level selection to open", kMenuStepSeconds);
}

void SessionPilot::levelPanels() {
  if (pressed_.count(kHuntingLevels + "/Next")) return waitFor("the level to load", kMenuStepSeconds);
  if (screen_.shown("/Canvas/ModePanel/Buttons/hunting")) {
    pressOnce("/Canvas/ModePanel/Buttons/hunting");
    return waitFor("the hunting level panel", kMenuStepSeconds);
  }
  if (!screen_.shown(kHuntingLevels)) return waitFor("the hunting level panel", kMenuStepSeconds);
  int highest = 0;
  for (int n = kLevelButtons; n >= 1 && !highest; --n) {
    const std::string button = kLevelList + std::to_string(n);
    if (screen_.shown(button) && !screen_.shown(button + "/Lock")) highest = n;
  }
  const std::string button = kLevelList + std::to_string(highest);
  if (!highest || !(pressed_.count(button) || pressOnce(button)))
    return waitFor("an unlocked level on the hunting level panel", kMenuStepSeconds);
  if (!screen_.shown(button + "/Selected") || !pressOnce(kHuntingLevels + "/Next"))
    return waitFor("hunting level " + std::to_string(highest) + " to be selected", kMenuStepSeconds);
  say("level panel: hunting level " + std::to_string(highest) + " chosen");
  waitFor("the level to load", kMenuStepSeconds);
}

void SessionPilot::level() {
  if (levelCounted_) return afterLevel();
  if (levelPilot_->done()) return levelWon();
  if (screen_.shown("/Canvas/FailPanel")) return restartLevel("/Canvas/FailPanel/RestartButton", "failed");
  if (screen_.shown("/Canvas/PausePanel")) return restartLevel("/Canvas/PausePanel/RestartButton", "not won");
  // A level the level pilot has not won in this long goes better from a fresh start, as for a player.
  if (engine_.time().time() - levelStartedAt_ > kLevelRestartSeconds) {
    pressOnce("/Canvas/MainPanel/PauseButton");
    return waitFor("the pause panel", kMenuStepSeconds);
  }
  levelPilot_->beforeFrame();
  waitFor("hunting level " + std::to_string(levelNumber()) + " to be won", kLevelSeconds);
}

void SessionPilot::restartLevel(const std::string& restartButton, const std::string& how) {
  if (!pressed_.count(restartButton) && restarts_ >= kMostRestarts)
    return stop("hunting level " + std::to_string(levelNumber()) + " " + how + " after " + std::to_string(restarts_) +
                " restarts");
  if (pressOnce(restartButton)) {
    ++restarts_;
    say("hunting level " + std::to_string(levelNumber()) + " " + how + " after " +
        oneDecimal(engine_.time().time() - levelStartedAt_) + " simulated seconds; restarting");
  }
  waitFor("the level to restart", kMenuStepSeconds);
}

void SessionPilot::levelWon() {
  levelCounted_ = true;
  if (levelPilot_->offerWon()) {
    offerWatched_ = true;
    say("new-shark offer: video watched, shark " + std::to_string(sharkNumber()) + " won");
  }
  restarts_ = 0;
  ++won_;
  say("hunting level " + std::to_string(levelNumber()) + " won in " +
      oneDecimal(engine_.time().time() - levelStartedAt_) + " simulated seconds with " +
      std::to_string(cash() - cashAtLevelStart_) + " cash");
  if (finished())
    say("session done: " + std::to_string(won_) + (won_ == 1 ? " level" : " levels") + " won, balance " +
        std::to_string(cash()) + " cash");
}

// On from the complete panel; after the last level there is no Next, and the way on is the menu.
void SessionPilot::afterLevel() {
  const std::string next = "/Canvas/CompletePanel/NextButton";
  const std::string menu = "/Canvas/CompletePanel/MenuButton";
  if (pressed_.count(next) || pressed_.count(menu)) return waitFor("the next scene to load", kMenuStepSeconds);
  if (pressOnce(next)) return say("complete panel: on to hunting level " + std::to_string(levelNumber() + 1));
  if (!screen_.shown(next) && pressOnce(menu)) return say("complete panel: no next level, back to the main menu");
  waitFor("the complete panel's buttons", kMenuStepSeconds);
}

// Like a player, it looks at each screen for a moment before pressing, and between presses.
bool SessionPilot::pressOnce(const std::string& path) {
  const double now = engine_.time().unscaledTime();
  if (pressed_.count(path) || now - lookingSince_ < kLookSeconds || !buttons_.press(path)) return false;
  pressed_.insert(path);
  lookingSince_ = now;
  return true;
}

void SessionPilot::waitFor(const std::string& what, double limitSeconds) {
  watch_.waitFor(what, limitSeconds, engine_.time().unscaledTime());
}

void SessionPilot::say(const std::string& line) { out_ << line << std::endl; }

int SessionPilot::cash() const { return CashCalculate::GetCash(engine_); }

int SessionPilot::sharkNumber() const {
  const auto* prefs = engine_.system<eng::Prefs>();
  return prefs ? saved::read(*prefs, saved::kSharkNumber) : 1;
}

int SessionPilot::levelNumber() const {
  const auto* controller = engine_.findFirst<GamePlayController>();
  return controller ? controller->tempLevelNo : 0;
}

}  // namespace app
