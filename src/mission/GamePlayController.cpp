/*
 * Runs a level from its start until its targets are met. On creation the shared level state in
 * Constant is reset, then the targets of the selected level are filled in, and from then on each
 * update compares progress with them, so the targets must be written before the first update. One
 * table of objective slots drives both the win test and the HUD labels. Once the level is won,
 * control passes to the victory sequence, and update goes on to advance the score tallies that the
 * sequence's later steps start.
 */
#include "mission/GamePlayController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/store/Prefs.h"
#include "mission/MissionOutcome.h"
#include "mission/NamedLookup.h"
#include "state/AudioManager.h"
#include "state/Constant.h"
#include "state/SelectedMode.h"

namespace {

// Holds pointers into the counters of Constant, not copies, so a read through a slot gives the
// value of the moment.
struct ObjectiveSlot {
  const int* target;
  const int* progress;
};

// In the order of the objective labels.
const ObjectiveSlot kSlots[] = {
    {&Constant::totalHunmanKill, &Constant::currentHumanKill},
    {&Constant::totalBirdsKill, &Constant::currentBirdKill},
    {&Constant::totalRingCount, &Constant::currentRingCount},
    {&Constant::totalBoatDestoy, &Constant::currentBoatDestroy},
    {&Constant::totalFishesEat, &Constant::currentFishesEat},
};

std::string progressOverTarget(int progress, int target) {
  return std::to_string(progress) + "/" + std::to_string(target);
}

}  // namespace

void GamePlayController::describe(eng::TypeBuilder<GamePlayController>& b) {
  b.field("mainPanel", &GamePlayController::mainPanel)
      .field("pausePanel", &GamePlayController::pausePanel)
      .field("gFailPanel", &GamePlayController::gFailPanel)
      .field("gCompletePanel", &GamePlayController::gCompletePanel)
      .field("RateDialog", &GamePlayController::RateDialog)
      .field("objectivePanel", &GamePlayController::objectivePanel)
      .field("loading", &GamePlayController::loading)
      .field("victoryPanel", &GamePlayController::victoryPanel)
      .field("newSharkPanel", &GamePlayController::newSharkPanel)
      .field("_next", &GamePlayController::_next)
      .field("UIImage", &GamePlayController::UIImage)
      .field("HelicoterObj", &GamePlayController::HelicoterObj)
      .field("scoreTxt", &GamePlayController::scoreTxt)
      .field("tempLevelNo", &GamePlayController::tempLevelNo)
      .field("Clevel", &GamePlayController::Clevel)
      .field("Slevel", &GamePlayController::Slevel)
      .field("lblKill", &GamePlayController::lblKill)
      .field("lblLevelScore", &GamePlayController::lblLevelScore)
      .field("lblDamageScore", &GamePlayController::lblDamageScore)
      .field("lblTotalScore", &GamePlayController::lblTotalScore)
      .field("killTxt", &GamePlayController::killTxt)
      .field("surfaceParticle", &GamePlayController::surfaceParticle);
  b.op("ObjecticeShown", &GamePlayController::ObjecticeShown)
      .op("OKButton", &GamePlayController::OKButton)
      .op("hideLoading", &GamePlayController::hideLoading)
      .op("VictoryCalling", &GamePlayController::VictoryCalling)
      .op("OnRateUsPaneCalling", &GamePlayController::OnRateUsPaneCalling)
      .op("OnCompleteFun", &GamePlayController::OnCompleteFun)
      .op("OnFail", &GamePlayController::OnFail)
      .op("OnPause", &GamePlayController::OnPause)
      .op("OnResume", &GamePlayController::OnResume)
      .op("OnRestart", &GamePlayController::OnRestart)
      .op("NextLevel", &GamePlayController::NextLevel)
      .op("MainMenu", &GamePlayController::MainMenu);
  // startSequence finds a sequence by the name given here; VictoryCalling and OnCompleteFun depend
  // on these two strings.
  b.sequence("Victory", &GamePlayController::Victory).sequence("OnComplete", &GamePlayController::OnComplete);
}

// ---- lifecycle ----

void GamePlayController::created() {
  // A second controller does not displace a living one. After a scene change the old reference
  // reads as none, so the new scene's controller takes the place.
  if (!Instance) Instance = this;
  time().setTimeScale(1);
  Constant::resetLevelState();
  // The tallies start at zero with their flags down, because update advances them from the first
  // frame and they must stand still until OnComplete raises each flag.
  levelScoreCounter = damageScoreCounter = totalScoreCounter = 0;
  currentScore1 = currentScore2 = currentScore3 = 0;
  isLevelScoreCounter = isDamageScoreCounter = isTotalScoreCounter = false;
  tallyStarted_ = false;
  if (auto* outcome = engine().system<MissionOutcome>()) outcome->levelStarted();
}

// Hunting sets all five targets from its tables, fun sets only the ring target, and the remaining
// modes set none and keep the tempLevelNo the scene gave.
void GamePlayController::started() {
  switch (mode()) {
    case SelectedMode::Hunting: {
      // The level comes back clamped to the tables, so level - 1 is a valid index: level 1 reads
      // entry 0 and level 20 reads entry 19.
      int level = selectedLevel(SelectedMode::Hunting);
      Constant::CurrentLevelNo = tempLevelNo = level;
      Constant::totalHunmanKill = Constant::enemyArr[level - 1];
      Constant::totalBirdsKill = Constant::birdArr[level - 1];
      Constant::totalRingCount = Constant::ringArr[level - 1];
      Constant::totalBoatDestoy = Constant::boatArr[level - 1];
      Constant::totalFishesEat = Constant::fishArr[level - 1];
      setActive(surfaceParticle, GetLevel(Constant::CurrentLevelNo));
      break;
    }
    case SelectedMode::Fun: {
      int level = selectedLevel(SelectedMode::Fun);
      Constant::CurrentLevelNo = tempLevelNo = level;
      Constant::totalRingCount = Constant::ringArr1[level - 1];
      break;
    }
    case SelectedMode::Free:
    case SelectedMode::None: break;
  }
  // The last level has no successor: on level 20, NextLevel would store 21 as the selection.
  if (tempLevelNo == Constant::kLevels) setActive(_next, false);
  // The HUD stays hidden while the objective is read; OKButton leads to its being shown.
  setActive(mainPanel, false);
}

void GamePlayController::update() {
  // The targets stay met on later frames, so the flag is raised before the victory starts and
  // keeps it from starting again.
  if (GetLevelCondtion() && !Constant::isGameOver) {
    Constant::isGameOver = true;
    VictoryCalling();
  }
  // This pair of counters is separate from the ring slot, which uses currentRingCount and
  // totalRingCount.
  if (lblKill) lblKill->setText(progressOverTarget(Constant::RingCount, Constant::TotalRing));
  updateObjectiveLabels();
  advanceTallies();
}

void GamePlayController::updateObjectiveLabels() {
  // The scene decides how many labels there are; taking the smaller count keeps both lists in
  // bounds, and surplus labels or slots are ignored.
  size_t labels = std::min(killTxt.size(), std::size(kSlots));
  for (size_t i = 0; i < labels; ++i) {
    eng::Text* label = killTxt[i].get();
    if (!label) continue;
    const ObjectiveSlot& slot = kSlots[i];
    // With 2 of 4 eaten the label reads 2/4 in red; at 4/4 it turns green, and a count above the
    // target stays green.
    label->setText(progressOverTarget(*slot.progress, *slot.target));
    // A slot without a target keeps the colour the scene gave its label.
    if (*slot.target > 0) label->setColor(*slot.progress < *slot.target ? eng::Color::red : eng::Color::green);
  }
}

// ---- mission rules ----

void GamePlayController::ObjecticeShown() { setActive(objectivePanel, true); }

// Fun mode goes straight to play, while the other modes first ask the level set-up for its cut
// scene.
void GamePlayController::OKButton() {
  if (AudioManager* s = sound()) s->buttonSound();
  setActive(objectivePanel, false);
  Constant::isTrailActive = true;
  if (mode() == SelectedMode::Fun)
    ShowMainPanel();
  else
    callFirstNamed(engine(), "LevelController", "OnCallingCutScene");  // the cut scene shows mainPanel at its end
}

void GamePlayController::ShowMainPanel() {
  setActive(objectivePanel, false);
  if (AudioManager* s = sound()) s->PlayBgMusic();
  setActive(mainPanel, true);
}

// A target of 0 is met from the start, so only the objectives a level sets hold it open: with
// targets 4, 0, 0, 5, 0 it waits for people and boats alone. Progress past a target still counts
// as met.
bool GamePlayController::GetLevelCondtion() const {
  return std::all_of(std::begin(kSlots), std::end(kSlots),
                     [](const ObjectiveSlot& slot) { return *slot.progress >= *slot.target; });
}

bool GamePlayController::GetLevel(int level) const { return !Constant::isDeepSeaHunting(level); }

void GamePlayController::hideLoading() { setActive(loading, false); }

// ---- helpers ----

void GamePlayController::setActive(const eng::Ref<eng::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

eng::Ref<eng::GameObject> GamePlayController::inPlayControls() const {
  // Reading entry 1 needs at least two entries; a shorter list gives an empty reference, which
  // setActive ignores.
  return UIImage.size() > 1 ? UIImage[1] : eng::Ref<eng::GameObject>();
}

AudioManager* GamePlayController::sound() const { return AudioManager::_Instance.get(); }

void GamePlayController::setSourceVolume(size_t source, float volume) const {
  if (AudioManager* s = sound())
    if (eng::AudioSource* target = s->source(source)) target->setVolume(volume);
}

SelectedMode GamePlayController::mode() const { return selectedMode(engine()); }

// The leading :: in the call reaches the free function of the same name, which this member would
// otherwise hide. The clamp turns 0 into 1 and 25 into 20.
int GamePlayController::selectedLevel(SelectedMode levelMode) const {
  // The tables hold levels 1 to 20; a selection outside them (a store written by hand, a command line's
  // level 0 or 25) plays the nearest level instead of reading past the tables.
  return std::clamp(::selectedLevel(engine(), levelMode), 1, Constant::kLevels);
}
