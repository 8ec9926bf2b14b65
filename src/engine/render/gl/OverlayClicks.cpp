/*
 * Turns SDL mouse and finger events into the same press and release calls, in drawable pixels, and
 * passes them to the engine's overlay layers when it has them.
 */
#include "engine/render/gl/OverlayClicks.h"

#include <SDL2/SDL.h>

#include "engine/core/Engine.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/OverlayLayers.h"

namespace eng {

void OverlayClicks::handle(const SDL_Event& e) {
  Vec2 size = window_.drawableSize();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL also makes mouse events out of touches. Those are skipped here by their id, or one tap
      // would press twice: here and through SDL_FINGERDOWN.
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        press(window_.toDrawable({float(e.button.x), float(e.button.y)}));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        release(window_.toDrawable({float(e.button.x), float(e.button.y)}));
      break;
    // Finger positions are fractions of the window, so 0.5 across an 800 pixel wide drawable gives
    // 400.
    case SDL_FINGERDOWN: press({e.tfinger.x * size.x, e.tfinger.y * size.y}); break;
    case SDL_FINGERUP: release({e.tfinger.x * size.x, e.tfinger.y * size.y}); break;
    default: break;
  }
}

void OverlayClicks::press(Vec2 point) {
  if (OverlayLayers* layers = engine_.system<OverlayLayers>()) layers->press(point, window_.drawableSize());
}

void OverlayClicks::release(Vec2 point) {
  if (OverlayLayers* layers = engine_.system<OverlayLayers>()) layers->release(point, window_.drawableSize());
}

}  // namespace eng
