/*
 * Turns mouse and touch events into presses and releases on the full-screen ad, all in drawable
 * pixels. press() stores the target under the point, and release() acts only if it finds the same
 * target again, so sliding from the ad onto the close button does nothing.
 */
#include "engine/render/gl/AdOverlayClicks.h"

#include <SDL2/SDL.h>

#include "engine/ads/AdsSandbox.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/gl/AdOverlayLayout.h"

namespace eng {

void AdOverlayClicks::handle(const SDL_Event& e) {
  Vec2 size = window_.drawableSize();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL can report a touch as a mouse event too; skipping those keeps one tap from being
      // handled twice.
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        press(window_.toDrawable({float(e.button.x), float(e.button.y)}));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        release(window_.toDrawable({float(e.button.x), float(e.button.y)}));
      break;
    // Finger positions are fractions of the window: 0.5 across a 1920-pixel drawable gives x =
    // 960.
    case SDL_FINGERDOWN: press({e.tfinger.x * size.x, e.tfinger.y * size.y}); break;
    case SDL_FINGERUP: release({e.tfinger.x * size.x, e.tfinger.y * size.y}); break;
    default: break;
  }
}

AdOverlayClicks::Target AdOverlayClicks::targetAt(Vec2 point) const {
  AdsSandbox* ads = AdsSandbox::find(engine_);
  if (!ads) return Target::Nothing;
  auto full = ads->fullScreen();
  if (!full) return Target::Nothing;
  AdOverlayLayout layout{window_.drawableSize()};
  // Tested before the panel, so the button wins where the two overlap.
  if (full->closeAllowed && layout.closeButton().contains(point)) return Target::Close;
  if (layout.fullScreenPanel().contains(point)) return Target::Ad;
  return Target::Nothing;
}

void AdOverlayClicks::press(Vec2 point) { pressed_ = targetAt(point); }

void AdOverlayClicks::release(Vec2 point) {
  Target was = pressed_.value_or(Target::Nothing);
  pressed_.reset();
  // A match also means targetAt just found the sandbox, so ads below is not null.
  if (was == Target::Nothing || targetAt(point) != was) return;
  AdsSandbox* ads = AdsSandbox::find(engine_);
  if (was == Target::Close)
    ads->clickClose();
  else
    ads->clickAd();
}

}  // namespace eng
