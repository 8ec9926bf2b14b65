#pragma once
#include <string>

#include "engine/core/Core.h"

namespace eng {
class Prefs;
}

// The main menu. When the scene opens it shows either the daily reward panel (on the first run and on
// each later calendar day, for the first seven such days) or the main button panel. Every main-menu
// button calls `_OnButtonPress` with its own object, and the handler goes by the object's name.
// Panels slide by playing their last animation clip forwards or backwards.
class mmManager : public eng::Component {
 public:
  static constexpr const char* kTypeName = "mmManager";
  static void describe(eng::TypeBuilder<mmManager>& b);

  // How many later days the reward panel opens by itself.
  static constexpr int kAutoOpenDays = 7;

  eng::Ref<eng::GameObject> exitPanel;
  eng::Ref<eng::GameObject> mainPanel;
  eng::Ref<eng::GameObject> rewardPanel;
  eng::Ref<eng::GameObject> loadingPanel;
  bool isAmazonPlatform = false;

  void created() override;
  void started() override;

  void _OnButtonPress(eng::GameObject* obj);
  void ReverseAnimateObject(eng::GameObject* obj);
  void FarwordAnimateObject(eng::GameObject* obj);

 private:
  void chooseFirstPanel(eng::Prefs& prefs);
  void showRewardFirst(bool reward);
  void slideOut() { ReverseAnimateObject(mainPanel.get()); }
  void slideIn() { FarwordAnimateObject(mainPanel.get()); }
  void openLink(const std::string& url);
  void quitApplication();

  void onPlay();
  void onDailyReward();
  void onExit();
  void onExitYes();
  void onExitNo();
  void onMoreGames();
  void onRate();
  void onFreeCoins();

  // Called by delay, by name.
  void loadNextLevel();
  void OnHide();
  void PlaySplashSound();
};
