/*
 * Connects the sandbox ads to the screen and the pointer. paint() draws their current state, while
 * press() remembers a target and release() acts on it if the pointer is still there.
 */
#include "engine/ads/AdOverlay.h"

#include "engine/ads/AdOverlayLayout.h"
#include "engine/ads/AdOverlayPainter.h"
#include "engine/ads/AdsSandbox.h"

namespace eng {

void AdOverlay::paint(Vec2 screen, OverlayCanvas& canvas) const {
  AdOverlayPainter(canvas).paint(ads_.banners(), ads_.fullScreen(), screen);
}

AdOverlay::Target AdOverlay::targetAt(Vec2 point, Vec2 screen) const {
  auto full = ads_.fullScreen();
  if (!full) return Target::Nothing;
  AdOverlayLayout layout{screen};
  // The button lies inside the panel, so it is tested first. Until closing is allowed, its area
  // counts as the ad.
  if (full->closeAllowed && layout.closeButton().contains(point)) return Target::Close;
  if (layout.fullScreenPanel().contains(point)) return Target::Ad;
  return Target::Nothing;
}

void AdOverlay::press(Vec2 point, Vec2 screen) { pressed_ = targetAt(point, screen); }

void AdOverlay::release(Vec2 point, Vec2 screen) {
  Target was = pressed_.value_or(Target::Nothing);
  // Cleared before the checks, so an old press cannot pair with a later release.
  pressed_.reset();
  if (was == Target::Nothing || targetAt(point, screen) != was) return;
  if (was == Target::Close)
    ads_.clickClose();
  else
    ads_.clickAd();
}

}  // namespace eng
