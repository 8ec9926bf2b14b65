#include "menus/OutboundLink.h"

#include "engine/core/Engine.h"
#include "engine/platform/DeviceServices.h"

void openOutboundLink(eng::Engine& engine, const std::string& url) {
  if (eng::DeviceServices* device = engine.system<eng::DeviceServices>()) device->openUrl(url);
}
