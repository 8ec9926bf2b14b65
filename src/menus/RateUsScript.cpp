/*
 * Every button first claims the dialog's single answer. Later and Never start the tally and close
 * at once, while Rate leaves both to a delayed _callLevel. Rate and Never store the same "yes";
 * Later stores nothing.
 */
#include "menus/RateUsScript.h"

#include <utility>

#include "engine/store/Prefs.h"
#include "menus/MenuSounds.h"
#include "menus/OutboundLink.h"
#include "menus/UserPreferences.h"
#include "mission/GamePlayController.h"
#include "state/SavedKeys.h"

void RateUsScript::describe(eng::TypeBuilder<RateUsScript>& b) {
  b.field("isAmazonPlatform", &RateUsScript::isAmazonPlatform)
      .op("Rate", &RateUsScript::Rate)
      .op("Later", &RateUsScript::Later)
      .op("Never", &RateUsScript::Never)
      .op("_callLevel", &RateUsScript::_callLevel);
}

// exchange returns the old flag while setting it: the first call gets false and answers true,
// later ones answer false until enabled resets it.
bool RateUsScript::answer() { return !std::exchange(answered_, true); }

void RateUsScript::Rate() {
  if (!answer()) return;
  storeRated();
  openOutboundLink(engine(), isAmazonPlatform ? UserPreferences::rateUsAmazonLink : UserPreferences::rateUsLink);
  // The dialog stays active through the delay, so answered_ is what blocks further presses
  // meanwhile.
  callLater("_callLevel", kTallyDelayAfterRating);
}

void RateUsScript::Later() {
  if (!answer()) return;
  startTally();
  menuSound::button();
  close();
}

void RateUsScript::Never() {
  if (!answer()) return;
  storeRated();
  startTally();
  menuSound::button();
  close();
}

void RateUsScript::_callLevel() {
  startTally();
  close();
}

void RateUsScript::startTally() {
  if (GamePlayController* controller = GamePlayController::Instance.get()) controller->OnCompleteFun();
}

void RateUsScript::storeRated() {
  if (eng::Prefs* prefs = engine().system<eng::Prefs>()) saved::write(*prefs, saved::kRateUs, "yes");
}
