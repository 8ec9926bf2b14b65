#include "ads/AppServicesScript.h"

#include <string>

#include "engine/platform/AppServices.h"

void AppServicesScript::started() {
  auto* services = engine().system<eng::AppServices>();
  if (!services) return;  // this engine runs without app services
  eng::Ref<AppServicesScript> self(this);
  services->checkAndFixDependencies([self, services](eng::DependencyStatus status) {
    // The component may have gone with its scene before the check completed.
    if (AppServicesScript* script = self.get()) script->dependenciesChecked(status, services->defaultApp());
  });
}

void AppServicesScript::dependenciesChecked(eng::DependencyStatus status, eng::AppHandle defaultApp) {
  if (status == eng::DependencyStatus::Available) {
    app = std::move(defaultApp);
    return;
  }
  log().error(std::string("Could not resolve all app services dependencies: ") + eng::dependencyStatusName(status));
}
