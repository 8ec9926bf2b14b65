// The end of a level on the mission controller: victory, the hand-over to the new-shark panel and the
// rate-us dialog, the score tally with its cash and unlock, failure and the panels' buttons.
#include "ads/_AdsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/store/Prefs.h"
#include "mission/GamePlayController.h"
#include "mission/MissionOutcome.h"
#include "mission/NamedLookup.h"
#include "state/AudioManager.h"
#include "state/CashCalculate.h"
#include "state/Constant.h"
#include "state/SelectedMode.h"

namespace {

constexpr int kLevelScoreStep = 10;
constexpr int kDamageScoreStep = 50;
constexpr int kTotalScoreStep = 70;
// Play unlocks at most this many levels per mode.
constexpr int kMostUnlockedLevels = 10;
constexpr int kMainMenuBuildIndex = 1;

// One step of a counted-up tally; the shown value may end above the target, at a multiple of the step.
void advanceTally(int target, int& shown, bool& running, eng::Text* label, int step) {
  if (!running) return;
  if (shown < target)
    shown += step;
  else
    running = false;
  if (label) label->setText(std::to_string(shown));
}

int sumOfTargets() {
  return Constant::totalHunmanKill + Constant::totalBirdsKill + Constant::totalRingCount + Constant::totalBoatDestoy +
         Constant::totalFishesEat;
}

}  // namespace

void GamePlayController::VictoryCalling() {
  startSequence("Victory");
  setActive(mainPanel, false);
  setActive(inPlayControls(), false);
  callFirstNamed(engine(), "InputControl", "OnStopSharkOnComplete");
}

eng::Sequence GamePlayController::Victory() {
  co_await eng::wait(2);
  if (AudioManager* s = sound()) s->stopBgMusic();
  callFirstNamed(engine(), "LevelController", "OnHideLevels");
  setActive(victoryPanel, true);
  co_await eng::wait(5);
  if (victoryPanel && victoryPanel->child(0) && victoryPanel->child(0)->child(1)) {
    eng::GameObject* decorations = victoryPanel->child(0)->child(1);
    for (size_t i : {0, 1})
      if (eng::GameObject* decoration = decorations->child(i)) decoration->setActive(false);
  }
  showNewSharkPanel();
  co_await eng::wait(0.1);
}

void GamePlayController::showNewSharkPanel() {
  if (newSharkPanel && newSharkPanel->componentOfType("NewSharkUnlock")) {
    newSharkPanel->setActive(true);  // the panel calls OnRateUsPaneCalling when it closes
    return;
  }
  // Without the panel nothing would ever close it, and the level's tally would never be credited: go on
  // as the panel does when it closes.
  OnRateUsPaneCalling();
  setActive(victoryPanel, false);
}

void GamePlayController::OnRateUsPaneCalling() {
  _AdsManager::ShowNativeAds();
  eng::Prefs* prefs = engine().system<eng::Prefs>();
  std::string rated = prefs ? saved::read(*prefs, saved::kRateUs) : "";
  // A scene without the dialog goes straight on, or the flow would stop here.
  if (rated == "yes" || tempLevelNo % 3 != 0 || !RateDialog)
    OnCompleteFun();
  else
    RateDialog->setActive(true);  // each of its buttons ends by calling OnCompleteFun
}

void GamePlayController::OnCompleteFun() { startSequence("OnComplete"); }

eng::Sequence GamePlayController::OnComplete() {
  if (!Constant::isGameComplete) {
    Constant::isGameComplete = true;
    if (AudioManager* s = sound()) s->levelCompleteSound();
    _AdsManager::ShowInterstitial();
  }
  setActive(gCompletePanel, true);
  if (tallyStarted_) co_return;  // one tally and one credit per level, however often the panel is asked for
  tallyStarted_ = true;
  co_await eng::wait(1);
  levelScoreCounter = 100 * sumOfTargets();
  isLevelScoreCounter = true;
  co_await eng::wait(0.5);
  damageScoreCounter = random().range(1, 50);
  isDamageScoreCounter = true;
  co_await eng::wait(0.5);
  totalScoreCounter = levelScoreCounter + damageScoreCounter;
  isTotalScoreCounter = true;
  co_await eng::wait(0.1);
  {
    // Credit and unlock are one change: a level replayed after a crash between them would pay twice.
    eng::Prefs::Change change(engine().system<eng::Prefs>());
    CashCalculate::AddCash(engine(), totalScoreCounter);
    unlockNextLevel();
  }
  if (Constant::isGameOver)
    if (auto* outcome = engine().system<MissionOutcome>()) outcome->levelCredited();
}

void GamePlayController::unlockNextLevel() {
  const SelectedMode m = mode();
  if (m != SelectedMode::Hunting && m != SelectedMode::Fun) return;
  const IntKey& selectionKey = levelSelectionKey(m);
  const IntKey& completeKey = levelsUnlockedKey(m);
  Slevel = saved::read(engine(), selectionKey, 0);
  Clevel = saved::read(engine(), completeKey, 0);
  if (Clevel == Slevel) {
    if (Clevel < kMostUnlockedLevels) saved::write(engine(), completeKey, ++Clevel);
  } else {
    saved::write(engine(), selectionKey, Slevel);
  }
}

void GamePlayController::advanceTallies() {
  advanceTally(levelScoreCounter, currentScore1, isLevelScoreCounter, lblLevelScore.get(), kLevelScoreStep);
  advanceTally(damageScoreCounter, currentScore2, isDamageScoreCounter, lblDamageScore.get(), kDamageScoreStep);
  advanceTally(totalScoreCounter, currentScore3, isTotalScoreCounter, lblTotalScore.get(), kTotalScoreStep);
}

void GamePlayController::OnFail() {
  if (!Constant::isLevelFail) {
    Constant::isLevelFail = true;
    _AdsManager::ShowInterstitial();
  }
  setActive(gFailPanel, true);
  _AdsManager::ShowNativeAds();
  setActive(HelicoterObj, false);
}

void GamePlayController::OnPause() {
  if (AudioManager* s = sound()) {
    s->buttonSound();
    setSourceVolume(AudioManager::kMusic, 0);
  }
  // The time scale stays as it is: the level goes on behind the pause panel.
  setActive(pausePanel, true);
  setActive(inPlayControls(), false);
  _AdsManager::ShowNativeAds();
  setActive(HelicoterObj, false);
}

void GamePlayController::OnResume() {
  time().setTimeScale(1);
  if (AudioManager* s = sound()) {
    setSourceVolume(AudioManager::kMusic, 1);
    s->buttonSound();
  }
  setActive(pausePanel, false);
  setActive(inPlayControls(), true);
  _AdsManager::HideNativeAds();
}

void GamePlayController::OnRestart() {
  if (AudioManager* s = sound()) {
    setSourceVolume(0, 1);
    s->buttonSound();
  }
  setActive(pausePanel, false);
  _AdsManager::HideNativeAds();
  setActive(loading, true);  // its loader loads the gameplay scene again, for the same selected level
}

void GamePlayController::NextLevel() {
  if (AudioManager* s = sound()) s->buttonSound();
  Slevel = tempLevelNo + 1;
  switch (mode()) {
    case SelectedMode::Hunting:
    case SelectedMode::Fun: saved::write(engine(), levelSelectionKey(mode()), Slevel); break;
    case SelectedMode::Free:
    case SelectedMode::None: break;
  }
  setActive(loading, true);
  Constant::isMoveToLevelSelection = true;
  time().setTimeScale(1);
}

void GamePlayController::MainMenu() {
  if (AudioManager* s = sound()) {
    setSourceVolume(AudioManager::kMusic, 1);
    s->buttonSound();
  }
  _AdsManager::ShowInterstitial();
  _AdsManager::HideNativeAds();
  _AdsManager::HideBannerCenter();
  engine().scenes().load(kMainMenuBuildIndex);
}
