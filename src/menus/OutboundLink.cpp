/*
 * Tries the device services first and falls back to a notice, so false means either no services or
 * a page that did not open.
 */
#include "menus/OutboundLink.h"

#include "engine/core/Engine.h"
#include "engine/platform/DeviceServices.h"
#include "menus/ScreenNotice.h"

bool openOutboundLink(eng::Engine& engine, const std::string& url) {
  eng::DeviceServices* device = engine.system<eng::DeviceServices>();
  if (!device) return false;
  if (device->openUrl(url)) return true;
  ScreenNotice::say(engine, "The page could not be opened");
  return false;
}
