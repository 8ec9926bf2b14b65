#pragma once
#include <array>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"

namespace eng {
class Prefs;
}

// The daily reward panel of the main menu: a run of seven cash rewards, one a calendar day. On the
// first day reward 1 is claimable; each later day after a claim makes the next one claimable. A claim
// credits the day's cash, shows five coins one after another and closes the panel.
class myDailyRewardScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "myDailyRewardScript";
  static void describe(eng::TypeBuilder<myDailyRewardScript>& b);

  static constexpr int kDays = 7;
  static constexpr std::array<int, kDays> kRewards{1000, 1500, 2000, 2200, 2500, 3000, 4000};
  static constexpr int kCoins = 5;
  static constexpr double kCoinInterval = 0.2;
  static constexpr double kCloseDelay = 2.0;

  // States of a day: its cell shows the child with the same number.
  static constexpr int kNotYet = 0;
  static constexpr int kClaimable = 1;
  static constexpr int kClaimed = 2;

  // The day cells, days 1 to 7.
  std::vector<eng::Ref<eng::GameObject>> Obj;
  eng::Ref<eng::Button> claimBtn;
  eng::Ref<eng::Button> backBtn;
  int OldDate = 0;
  int CurrentDate = 0;
  std::vector<eng::Ref<eng::GameObject>> coinObjects;
  int Counter = 0;
  int number = 0;

  void created() override;
  void started() override;

  void OnClickClaimBtn();
  void OnClikBack();
  void GetReward1() { credit(1); }
  void GetReward2() { credit(2); }
  void GetReward3() { credit(3); }
  void GetReward4() { credit(4); }
  void GetReward5() { credit(5); }
  void GetReward6() { credit(6); }
  void GetReward7() { credit(7); }

 private:
  void credit(int day);
  void refresh();
  void showDay(int day, int state);
  static void setAttention(const eng::Ref<eng::Button>& button, bool on);

  // Called by delay, by name.
  void OnAddCoin();
  void onHideRewardPanel();
};
