/*
 * Runs the main menu's panels and buttons. `created` picks the first panel from the saved launch
 * and auto-open keys, and `started` resets the time scale and hides the loading panel. From then
 * on `_OnButtonPress` leads to a handler, which may slide the main panel out at once and leave the
 * next step to `callLater`. Those delayed steps are given as strings, the same names that
 * `describe` registers, so a rename must change both.
 */
#include "menus/mmManager.h"

#include <utility>

#include "ads/_AdsManager.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/platform/DeviceServices.h"
#include "engine/store/Prefs.h"
#include "menus/CalendarDayKeys.h"
#include "menus/MenuObjects.h"
#include "menus/MenuSounds.h"
#include "menus/OutboundLink.h"
#include "menus/UserPreferences.h"
#include "state/SavedKeys.h"

namespace {

const CalendarDayKeys kAutoOpenDay{saved::kAutoOpenDay, saved::kAutoOpenEpochDay};

constexpr double kLoadDelay = 1.0;
constexpr double kRewardPanelDelay = 1.0;
constexpr double kRewardSplashDelay = 1.3;
constexpr double kExitSplashDelay = 0.4;
constexpr float kLoadingMusicVolume = 0.1f;

}  // namespace

void mmManager::describe(eng::TypeBuilder<mmManager>& b) {
  b.field("exitPanel", &mmManager::exitPanel)
      .field("mainPanel", &mmManager::mainPanel)
      .field("rewardPanel", &mmManager::rewardPanel)
      .field("loadingPanel", &mmManager::loadingPanel)
      .field("isAmazonPlatform", &mmManager::isAmazonPlatform)
      .op("_OnButtonPress", &mmManager::_OnButtonPress)
      .op("ReverseAnimateObject", &mmManager::ReverseAnimateObject)
      .op("FarwordAnimateObject", &mmManager::FarwordAnimateObject)
      .op("loadNextLevel", &mmManager::loadNextLevel)
      .op("OnHide", &mmManager::OnHide)
      .op("PlaySplashSound", &mmManager::PlaySplashSound);
}

void mmManager::created() {
  if (eng::Prefs* prefs = engine().system<eng::Prefs>()) chooseFirstPanel(*prefs);
  _AdsManager::HideBannerCenter();
}

void mmManager::chooseFirstPanel(eng::Prefs& prefs) {
  // Lives until the method returns, by whichever branch, so the marks written below form one
  // change.
  eng::Prefs::Change change(&prefs);
  const eng::Date today = engine().date().today();
  if (saved::has(prefs, saved::kFirstLaunch)) {
    const int opened = saved::read(prefs, saved::kAutoOpenCount);
    // Both tests must hold. With a count of 6 the panel opens and 7 is stored; from 7 on the main
    // panel comes first. The day and the count are written only when the panel opens, so a second
    // visit on the same day shows the main panel.
    const bool open = kAutoOpenDay.isLaterDay(prefs, today) && opened < kAutoOpenDays;
    showRewardFirst(open);
    if (open) {
      kAutoOpenDay.store(prefs, today);
      saved::write(prefs, saved::kAutoOpenCount, opened + 1);
    }
    return;
  }
  // Written before the early return below, so later visits take the branch above.
  saved::write(prefs, saved::kFirstLaunch, 1);
  // A store that already has a day but no launch mark keeps the panels as the scene gives them.
  if (saved::has(prefs, saved::kAutoOpenDay)) return;
  kAutoOpenDay.store(prefs, today);
  showRewardFirst(true);
}

void mmManager::showRewardFirst(bool reward) {
  menu::setShown(rewardPanel, reward);
  menu::setShown(mainPanel, !reward);
}

void mmManager::started() {
  // Puts the time scale back to normal, whatever value it had when the menu opened.
  time().setTimeScale(1);
  menu::setShown(loadingPanel, false);
  _AdsManager::HideNativeAds();
}

void mmManager::_OnButtonPress(eng::GameObject* obj) {
  if (!obj) return;
  using Handler = void (mmManager::*)();
  // The names must match the scene's objects. A button missing from this table does nothing when
  // pressed, not even a click sound.
  static const std::pair<const char*, Handler> kButtons[] = {
      {"playBtn", &mmManager::onPlay}, {"dailyReward", &mmManager::onDailyReward},
      {"ExitBtn", &mmManager::onExit}, {"Yes", &mmManager::onExitYes},
      {"No", &mmManager::onExitNo},    {"moreBtn", &mmManager::onMoreGames},
      {"rateBtn", &mmManager::onRate}, {"FreeCoins", &mmManager::onFreeCoins},
  };
  for (const auto& [name, handler] : kButtons) {
    if (obj->name() == name) {
      (this->*handler)();
      return;
    }
  }
}

void mmManager::onPlay() {
  menuSound::button();
  slideOut();
  callLater("loadNextLevel", kLoadDelay);
  _AdsManager::ShowAppOpenAds_1();
}

void mmManager::onDailyReward() {
  menuSound::button();
  slideOut();
  // The panel appears at 1.0 and its sound follows at 1.3. Both delays count from the press, not
  // from each other.
  callLater("OnHide", kRewardPanelDelay);
  callLater("PlaySplashSound", kRewardSplashDelay);
}

void mmManager::onExit() {
  menuSound::button();
  slideOut();
  // The exit panel is switched on while the main panel is still sliding away; `onExitNo` undoes
  // both.
  menu::setShown(exitPanel, true);
  callLater("PlaySplashSound", kExitSplashDelay);
}

void mmManager::onExitYes() {
  quitApplication();
  menuSound::button();
}

void mmManager::onExitNo() {
  menu::setShown(exitPanel, false);
  slideIn();
  menuSound::button();
}

void mmManager::onMoreGames() {
  menuSound::button();
  openLink(isAmazonPlatform ? UserPreferences::moreAppAmazonLink : UserPreferences::moreAppsLink);
}

void mmManager::onRate() {
  menuSound::button();
  openLink(isAmazonPlatform ? UserPreferences::rateUsAmazonLink : UserPreferences::rateUsLink);
}

void mmManager::onFreeCoins() { menuSound::button(); }

void mmManager::openLink(const std::string& url) { openOutboundLink(engine(), url); }

// Without device services (a bare engine) the frame loop still ends.
void mmManager::quitApplication() {
  if (eng::DeviceServices* device = engine().system<eng::DeviceServices>()) {
    device->quit();
  } else {
    engine().quit();
  }
}

// Without an animation component or a last clip this does nothing, and the object stays as it is.
void mmManager::ReverseAnimateObject(eng::GameObject* obj) {
  auto* animation = obj ? obj->getComponent<eng::LegacyAnimation>() : nullptr;
  eng::AnimationState* slide = animation ? animation->lastState() : nullptr;
  if (!slide) return;
  slide->speed = -1;
  // Playing backwards has to begin at the clip's end; from time 0 there would be nothing left to
  // play.
  slide->setTime(slide->length());
  animation->play(slide->name());
}

void mmManager::FarwordAnimateObject(eng::GameObject* obj) {
  if (!obj) return;
  // Comes before the animation lookup, so a panel without a clip still appears. It is also needed
  // when `showRewardFirst` has switched the main panel off.
  obj->setActive(true);
  auto* animation = obj->getComponent<eng::LegacyAnimation>();
  eng::AnimationState* slide = animation ? animation->lastState() : nullptr;
  if (!slide) return;
  // An earlier `ReverseAnimateObject` leaves the speed at -1 on the same clip.
  slide->speed = 1;
  animation->play(slide->name());
}

// Shows the loading panel and lowers the music to 0.1. Despite the name, the method itself opens
// no scene.
void mmManager::loadNextLevel() {
  menu::setShown(loadingPanel, true);
  menuSound::setMusicVolume(kLoadingMusicVolume);
}

void mmManager::OnHide() { menu::setShown(rewardPanel, true); }

void mmManager::PlaySplashSound() { menuSound::splash(); }
