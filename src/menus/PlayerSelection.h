#pragma once
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

// The shark shop: one shark on the stand at a time with its price and ratings, browsed with two
// arrows. Browsing onto an owned shark selects it for play; a locked one can be bought with cash.
// The list ends at the last shark model the scene gives that also has a price, so the right arrow
// stops on the last shark for sale.
class PlayerSelection : public eng::Component {
 public:
  static constexpr const char* kTypeName = "PlayerSelection";
  static void describe(eng::TypeBuilder<PlayerSelection>& b);

  // Sharks whose ownership keys the shop creates on its first opening.
  static constexpr int kSharksWithKeys = 7;

  std::vector<eng::Ref<eng::GameObject>> bikeArr;
  // Rating labels: [0] speed, [1] kill, [2] immunity.
  std::vector<eng::Ref<eng::GameObject>> bSpecArr;
  eng::Ref<eng::GameObject> _nextBtn;
  eng::Ref<eng::GameObject> _buyBtn;
  eng::Ref<eng::GameObject> loadingPanel;
  // Says why a press did nothing (not enough cash, and how much more is needed).
  eng::Ref<eng::GameObject> hint;
  eng::Ref<eng::Text> bikePrice;
  eng::Ref<eng::GameObject> lockImage;
  eng::Ref<eng::GameObject> leftBtn;
  eng::Ref<eng::GameObject> rightBtn;
  // Entry n-1 belongs to shark n; fixed values, not scene data.
  const std::vector<int> bPriceArr{0, 12000, 14000, 16000, 18000, 20000, 22000, 24000, 26000};
  const std::vector<int> speedPowerArr{40, 45, 52, 58, 63, 67, 70, 72, 76, 79};
  const std::vector<int> killPowerArr{60, 68, 70, 74, 76, 80, 82, 86, 89, 91};
  const std::vector<int> immuPowerArr{32, 38, 45, 49, 51, 57, 60, 58, 61, 68};
  int bIndex = 1;

  // The last shark of the list: the scene's shark models that have a price.
  int sharkCount() const;

  void created() override;
  void enabled() override;
  void started() override;
  void update() override;
  void disabled() override;

  void OnRightBtn();
  void OnLeftBtn();
  void OnClickWeaponBtn(int Number);
  void OnBuyBike();
  void OnNext();
  void OnBack();

 private:
  void HideBike();
  void ShowBike(int Num);
  bool isOwned(int number) const;
  void showAsOwned();
  void setRating(size_t label, int value);

  eng::Event::Token buyListener_ = 0;
};
