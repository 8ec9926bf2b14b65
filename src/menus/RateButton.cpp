/*
 * Plays the button cue, then opens one of two links chosen by the scene's flag. The result is
 * ignored because openOutboundLink reports a failure itself.
 */
#include "menus/RateButton.h"

#include "menus/MenuSounds.h"
#include "menus/OutboundLink.h"
#include "menus/UserPreferences.h"

void RateButton::describe(eng::TypeBuilder<RateButton>& b) {
  b.field("isAmazonPlatform", &RateButton::isAmazonPlatform).op("RateButtonClick", &RateButton::RateButtonClick);
}

void RateButton::RateButtonClick() {
  menuSound::button();
  openOutboundLink(engine(), isAmazonPlatform ? UserPreferences::rateUsAmazonLink : UserPreferences::rateUsLink);
}
