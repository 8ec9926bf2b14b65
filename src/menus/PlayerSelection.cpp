/*
 * Runs the shop around bIndex, the 1-based number of the shark on show. The arrows, the direct
 * shark buttons and the opening all go through OnClickWeaponBtn, which checks the number, draws
 * the shark and then sets the controls for owned or locked. Ownership and the selected shark live
 * in Prefs, while the cash goes through CashCalculate. created must fill in missing ownership keys
 * before started reads the selection and shows the first shark.
 */
#include "menus/PlayerSelection.h"

#include <algorithm>
#include <string>

#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "menus/MenuObjects.h"
#include "menus/MenuSounds.h"
#include "state/CashCalculate.h"
#include "state/SavedKeys.h"

namespace {

constexpr float kLoadingMusicVolume = 0.1f;

// Null for an empty reference as well as for an object without a button, so callers need one
// check.
eng::Button* buttonOf(const eng::Ref<eng::GameObject>& object) {
  eng::GameObject* o = object.get();
  return o ? o->getComponent<eng::Button>() : nullptr;
}

}  // namespace

void PlayerSelection::describe(eng::TypeBuilder<PlayerSelection>& b) {
  b.field("bikeArr", &PlayerSelection::bikeArr)
      .field("bSpecArr", &PlayerSelection::bSpecArr)
      .field("_nextBtn", &PlayerSelection::_nextBtn)
      .field("_buyBtn", &PlayerSelection::_buyBtn)
      .field("hint", &PlayerSelection::hint)
      .field("loadingPanel", &PlayerSelection::loadingPanel)
      .field("bikePrice", &PlayerSelection::bikePrice)
      .field("lockImage", &PlayerSelection::lockImage)
      .field("leftBtn", &PlayerSelection::leftBtn)
      .field("rightBtn", &PlayerSelection::rightBtn)
      .op("OnRightBtn", &PlayerSelection::OnRightBtn)
      .op("OnLeftBtn", &PlayerSelection::OnLeftBtn)
      .op("OnClickWeaponBtn", &PlayerSelection::OnClickWeaponBtn)
      .op("OnBuyBike", &PlayerSelection::OnBuyBike)
      .op("OnNext", &PlayerSelection::OnNext)
      .op("OnBack", &PlayerSelection::OnBack);
}

// The shorter list decides: nine prices with ten models give 9, with seven models 7. Every number
// up to this count can index both lists.
int PlayerSelection::sharkCount() const { return static_cast<int>(std::min(bikeArr.size(), bPriceArr.size())); }

// Writes only keys that do not exist yet, so purchases survive later openings. On a first run
// shark 1 starts owned and 2 to 7 start locked.
void PlayerSelection::created() {
  eng::Prefs* prefs = engine().system<eng::Prefs>();
  if (!prefs) return;
  eng::Prefs::Change firstRun(prefs);
  for (int n = 1; n <= kSharksWithKeys; ++n)
    if (!saved::has(*prefs, saved::sharkOwned(n))) saved::write(*prefs, saved::sharkOwned(n), n == 1 ? 1 : 0);
}

// The token is kept so that disabled removes exactly this listener; without that, each re-enabling
// would add another purchase call per click.
void PlayerSelection::enabled() {
  if (eng::Button* buy = buttonOf(_buyBtn)) buyListener_ = buy->onClick.addListener([this] { OnBuyBike(); });
}

void PlayerSelection::disabled() {
  if (eng::Button* buy = buttonOf(_buyBtn)) buy->onClick.removeListener(buyListener_);
  buyListener_ = 0;
}

// With seven models a stored 9 opens on shark 7. The inner max keeps the upper bound at 1 or more,
// because std::clamp requires bounds in order; with no sharks at all OnClickWeaponBtn then returns
// without drawing.
void PlayerSelection::started() {
  HideBike();
  const eng::Prefs* prefs = engine().system<eng::Prefs>();
  // A stored number outside the list (an older save, a smaller scene) falls back into it.
  bIndex = std::clamp(prefs ? saved::read(*prefs, saved::kSharkNumber) : 1, 1, std::max(sharkCount(), 1));
  menu::setShown(_buyBtn, false);
  OnClickWeaponBtn(bIndex);
}

// Refreshed on every update, so the arrows follow bIndex whichever method changed it. With an
// empty list both are off.
void PlayerSelection::update() {
  menu::setInteractable(leftBtn, bIndex > 1);
  menu::setInteractable(rightBtn, bIndex < sharkCount());
}

void PlayerSelection::HideBike() {
  for (const auto& model : bikeArr) menu::setShown(model, false);
  menu::setShown(lockImage, false);
  menu::setShown(_buyBtn, false);
}

void PlayerSelection::setRating(size_t label, int value) {
  eng::GameObject* o = menu::entry(bSpecArr, label);
  if (eng::Text* text = o ? o->getComponent<eng::Text>() : nullptr) text->setText(std::to_string(value) + "%");
}

// Num must lie in 1 to sharkCount(), since the tables are indexed unchecked; OnClickWeaponBtn
// ensures it. The rating tables have ten entries against nine prices, so an index with a price
// also has ratings. Shark 3 gives i = 2: price 14000, ratings 52%, 70% and 45%.
void PlayerSelection::ShowBike(int Num) {
  const size_t i = static_cast<size_t>(Num - 1);
  for (const auto& model : bikeArr) menu::setShown(model, false);
  menu::setShown(bikeArr, i, true);
  if (eng::Text* price = bikePrice.get()) {
    price->setText(std::to_string(bPriceArr[i]));
    price->gameObject().setActive(true);
  }
  setRating(0, speedPowerArr[i]);
  setRating(1, killPowerArr[i]);
  setRating(2, immuPowerArr[i]);
}

bool PlayerSelection::isOwned(int number) const {
  const eng::Prefs* prefs = engine().system<eng::Prefs>();
  return prefs && saved::read(*prefs, saved::sharkOwned(number)) == 1;
}

// Shared by browsing and buying. It hides the price that ShowBike turns on, so it has to run after
// ShowBike.
void PlayerSelection::showAsOwned() {
  menu::setShown(_buyBtn, false);
  if (eng::Text* price = bikePrice.get()) price->gameObject().setActive(false);
  menu::setShown(lockImage, false);
  menu::setInteractable(_nextBtn, true);
}

// A number outside the list returns before anything changes, which lets the arrow handlers pass
// bIndex + 1 or bIndex - 1 unchecked.
void PlayerSelection::OnClickWeaponBtn(int Number) {
  if (Number < 1 || Number > sharkCount()) return;
  // A direct shark button moves the shop onto that shark too, so a purchase buys the one on show.
  bIndex = Number;
  ShowBike(Number);
  eng::Prefs* prefs = engine().system<eng::Prefs>();
  const int owned = prefs ? saved::read(*prefs, saved::sharkOwned(Number)) : 0;
  log().line(saved::sharkOwned(Number).name + "Value===" + std::to_string(owned));
  if (owned == 1) {
    showAsOwned();
    // Saved for owned sharks only: browsing past a locked one leaves the earlier selection in
    // force.
    if (prefs) saved::write(*prefs, saved::kSharkNumber, Number);
  } else {
    menu::setInteractable(_nextBtn, false);
    menu::setShown(_buyBtn, true);
    menu::setShown(lockImage, true);
  }
}

void PlayerSelection::OnRightBtn() {
  OnClickWeaponBtn(bIndex + 1);
  menuSound::button1();
}

void PlayerSelection::OnLeftBtn() {
  OnClickWeaponBtn(bIndex - 1);
  menuSound::button1();
}

// Ownership is checked first, so a repeated press cannot charge twice once the purchase is stored.
// Cash equal to the price is enough. For shark 2 at 12000, a balance of 9500 shows "You need $2500
// more" and changes nothing.
void PlayerSelection::OnBuyBike() {
  if (bIndex < 1 || bIndex > sharkCount() || isOwned(bIndex)) return;
  const int price = bPriceArr[static_cast<size_t>(bIndex - 1)];
  const int cash = CashCalculate::GetCash(engine());
  if (cash < price) {
    menuSound::button1();
    menu::setText(hint, "You need $" + std::to_string(price - cash) + " more");
    return;
  }
  // Clears the shortfall message a previous press may have left.
  menu::setText(hint, "");
  menuSound::button();
  eng::Prefs* prefs = engine().system<eng::Prefs>();
  {
    // Debit and ownership are one change: a crash between them must not take the cash for nothing.
    eng::Prefs::Change change(prefs);
    CashCalculate::minusCash(engine(), price);
    if (prefs) {
      saved::write(*prefs, saved::sharkOwned(bIndex), 1);
      saved::write(*prefs, saved::kSharkNumber, bIndex);
    }
  }
  showAsOwned();
}

// Loads no scene itself; it only brings up the loading panel and lowers the music.
void PlayerSelection::OnNext() {
  menuSound::button();
  menu::setShown(loadingPanel, true);
  menuSound::setMusicVolume(kLoadingMusicVolume);
}

void PlayerSelection::OnBack() {
  menuSound::button1();
  engine().scenes().load("MainMenu");
}
