#include "menus/NewSharkUnlock.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ads/_AdsManager.h"
#include "engine/store/Prefs.h"
#include "menus/MenuObjects.h"
#include "menus/MenuSounds.h"
#include "menus/RewardedVideo.h"
#include "mission/GamePlayController.h"
#include "state/Constant.h"
#include "state/SelectedMode.h"

void NewSharkUnlock::describe(eng::TypeBuilder<NewSharkUnlock>& b) {
  b.field("shark", &NewSharkUnlock::shark)
      .field("startsObj", &NewSharkUnlock::startsObj)
      .field("rewardObjt", &NewSharkUnlock::rewardObjt)
      .field("succesPaanel", &NewSharkUnlock::succesPaanel)
      .field("rewardeIndex", &NewSharkUnlock::rewardeIndex)
      .op("OnVideoCalling", &NewSharkUnlock::OnVideoCalling)
      .op("OnClickCloseBtn", &NewSharkUnlock::OnClickCloseBtn)
      .op("OkButton", &NewSharkUnlock::OkButton)
      .op("OnWatchVideoReward", &NewSharkUnlock::OnWatchVideoReward)
      .sequence("UpdateFillAmount", &NewSharkUnlock::UpdateFillAmount);
}

// ---- lifecycle ----

void NewSharkUnlock::created() {
  if (eng::Prefs* prefs = engine().system<eng::Prefs>(); prefs && !saved::has(*prefs, saved::kRewardShark))
    saved::write(*prefs, saved::kRewardShark, 1);
  if (int index = offerIndex())
    startOffer(index);
  else
    close();
}

void NewSharkUnlock::enabled() { subscribeOnce(); }

void NewSharkUnlock::disabled() { unsubscribe(); }

// Switched off by its own flag the component gets no disabled call, yet the button may have subscribed.
void NewSharkUnlock::destroyed() { unsubscribe(); }

int NewSharkUnlock::offerIndex() const {
  // Fun-mode wins offer no reward shark, whatever hunting level was chosen last.
  if (selectedMode(engine()) != SelectedMode::Hunting) return 0;
  // The level as the mission controller plays it: a stored selection outside the tables plays the
  // nearest level.
  const int level = std::clamp(saved::read(engine(), saved::kHuntingLevel), 1, Constant::kLevels);
  if (level % kOfferEveryLevels != 0) return 0;
  const int index = saved::read(engine(), saved::kRewardShark);
  const int lastIndex = std::min(kLastRewardShark - 1, static_cast<int>(shark.size()) - 1);
  return index >= 1 && index <= lastIndex ? index : 0;
}

// ---- the offer ----

void NewSharkUnlock::startOffer(int index) {
  rewardeIndex = index;
  log().line("Shark Inde ========>" + std::to_string(rewardeIndex));
  showPictures(rewardeIndex);
  offerOpen_ = true;
  startSequence("UpdateFillAmount");
}

void NewSharkUnlock::showPictures(int index) {
  for (size_t i = 0; i < shark.size(); ++i) menu::setShown(shark, i, static_cast<int>(i) == index);
  eng::GameObject* row = succesPaanel ? succesPaanel->child(0) : nullptr;
  eng::GameObject* pictures = row ? row->child(0) : nullptr;
  if (!pictures) return;
  for (size_t i = 0; i < pictures->childCount(); ++i) pictures->child(i)->setActive(static_cast<int>(i) == index);
}

eng::Sequence NewSharkUnlock::UpdateFillAmount() {
  co_await eng::nextFrame();
  co_await eng::nextFrame();
  menu::setShown(rewardObjt, true);
  menu::setShown(startsObj, false);
}

void NewSharkUnlock::OnVideoCalling() {
  menuSound::button();
  subscribeOnce();
  playRewardedVideo(engine());
}

void NewSharkUnlock::OnWatchVideoReward() {
  // One shark per offer: a reward that reaches a settled or closed panel grants nothing.
  if (!offerOpen_) return;
  offerOpen_ = false;
  const int k = saved::read(engine(), saved::kRewardShark);
  log().line("Reward Id===" + std::to_string(k));
  // The shark, its selection and the next offer are one change: a crash between them would grant the
  // same shark again or skip one.
  eng::Prefs::Change change(engine().system<eng::Prefs>());
  saved::write(engine(), saved::sharkOwned(k + 1), 1);
  saved::write(engine(), saved::kSharkNumber, k + 1);
  advanceOffer(k);
  menu::setShown(succesPaanel, true);
}

void NewSharkUnlock::OnClickCloseBtn() {
  // After a reward the offer has already moved on; closing then only closes.
  if (offerOpen_) {
    offerOpen_ = false;
    advanceOffer(saved::read(engine(), saved::kRewardShark));
  }
  close();
}

void NewSharkUnlock::OkButton() { close(); }

void NewSharkUnlock::advanceOffer(int from) {
  rewardeIndex = from + 1;
  saved::write(engine(), saved::kRewardShark, rewardeIndex);
}

// Hands over to the rate-us step once, and takes the victory banner and this panel off the screen.
void NewSharkUnlock::close() {
  if (std::exchange(closed_, true)) return;
  offerOpen_ = false;
  if (GamePlayController* controller = GamePlayController::Instance.get()) {
    controller->OnRateUsPaneCalling();
    menu::setShown(controller->victoryPanel, false);
  }
  gameObject().setActive(false);
}

// ---- helpers ----

void NewSharkUnlock::subscribeOnce() {
  _AdsManager::_rewardedAdReward.unsubscribe(handler());
  _AdsManager::_rewardedAdReward.subscribe(handler());
}

void NewSharkUnlock::unsubscribe() { _AdsManager::_rewardedAdReward.unsubscribe(handler()); }
