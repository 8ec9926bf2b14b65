#pragma once
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "state/SelectedMode.h"

class AudioManager;

// The mission controller of the gameplay scene that hunting and fun mode share, and its singleton.
// Sets the level's targets from the level tables, keeps the objective labels of the HUD up to date, and
// runs the level's end: victory, the score tally with its cash reward and unlock, failure, pause,
// restart, next level and main menu.
//
// Classes of other subsystems are known by their registered type names only: the shark's `InputControl`
// and the level set-up `LevelController` are found by a scene-wide search and called by operation name,
// and the new-shark panel is recognised by its `NewSharkUnlock` component. One missing from the scene, or
// not built into the program, is skipped; without the panel the level end goes on as if it had closed.
class GamePlayController : public eng::Component {
 public:
  static constexpr const char* kTypeName = "GamePlayController";
  static void describe(eng::TypeBuilder<GamePlayController>& b);

  // The scene's mission controller; reads as none once it was destroyed with its scene.
  static inline eng::Ref<GamePlayController> Instance;

  eng::Ref<eng::GameObject> mainPanel;
  eng::Ref<eng::GameObject> pausePanel;
  eng::Ref<eng::GameObject> gFailPanel;
  eng::Ref<eng::GameObject> gCompletePanel;
  eng::Ref<eng::GameObject> RateDialog;
  eng::Ref<eng::GameObject> objectivePanel;
  eng::Ref<eng::GameObject> loading;
  eng::Ref<eng::GameObject> victoryPanel;
  eng::Ref<eng::GameObject> newSharkPanel;
  eng::Ref<eng::GameObject> _next;
  // Entry 1 is the group of in-play controls.
  std::vector<eng::Ref<eng::GameObject>> UIImage;
  eng::Ref<eng::GameObject> HelicoterObj;
  // Pop-up text that prey and pick-ups activate and fill; this class never writes it.
  eng::Ref<eng::GameObject> scoreTxt;
  int tempLevelNo = 1;
  int Clevel = 0;
  int Slevel = 0;
  eng::Ref<eng::Text> lblKill;
  eng::Ref<eng::Text> lblLevelScore;
  eng::Ref<eng::Text> lblDamageScore;
  eng::Ref<eng::Text> lblTotalScore;
  // Objective labels: 0 people, 1 birds, 2 rings, 3 boats, 4 fish; empty entries are skipped.
  std::vector<eng::Ref<eng::Text>> killTxt = std::vector<eng::Ref<eng::Text>>(5);
  int levelScoreCounter = 0;
  int damageScoreCounter = 0;
  int totalScoreCounter = 0;
  int currentScore1 = 0;
  int currentScore2 = 0;
  int currentScore3 = 0;
  bool isLevelScoreCounter = false;
  bool isDamageScoreCounter = false;
  bool isTotalScoreCounter = false;
  eng::Ref<eng::GameObject> surfaceParticle;

  void created() override;
  void started() override;
  void update() override;

  // ---- mission rules and HUD ----
  void ObjecticeShown();
  void OKButton();
  // Every progress counter has reached its target.
  bool GetLevelCondtion() const;
  // False for the hunting deep-sea levels, where the sea-surface effect does not show.
  bool GetLevel(int level) const;
  void hideLoading();

  // ---- level end ----
  void VictoryCalling();
  eng::Sequence Victory();
  void OnRateUsPaneCalling();
  void OnCompleteFun();
  eng::Sequence OnComplete();
  void OnFail();
  void OnPause();
  void OnResume();
  void OnRestart();
  void NextLevel();
  void MainMenu();

 private:
  void ShowMainPanel();
  void updateObjectiveLabels();
  void advanceTallies();
  void unlockNextLevel();
  void showNewSharkPanel();

  static void setActive(const eng::Ref<eng::GameObject>& object, bool active);
  eng::Ref<eng::GameObject> inPlayControls() const;
  // The scene's sound manager, or null: every sound and volume step is skipped without one.
  AudioManager* sound() const;
  void setSourceVolume(size_t source, float volume) const;

  SelectedMode mode() const;
  // The level selected for a level mode, kept within the level tables.
  int selectedLevel(SelectedMode levelMode) const;

  // Set once this level's tally has been started, so that a second completion call cannot credit it again.
  bool tallyStarted_ = false;
};
