#pragma once
#include "engine/core/Core.h"
#include "engine/platform/AppHandle.h"
#include "engine/platform/DependencyStatus.h"

// Starts the app-services bootstrap: asks it to check and fix its dependencies, and keeps the
// default app once they are available. Nothing else in the game reads what it keeps.
class AppServicesScript : public eng::Component {
 public:
  static constexpr const char* kTypeName = "AppServicesScript";
  static void describe(eng::TypeBuilder<AppServicesScript>&) {}

  void started() override;

  // Set on the main thread by the bootstrap's completion; empty when the services are unavailable.
  eng::AppHandle app;

 private:
  void dependenciesChecked(eng::DependencyStatus status, eng::AppHandle defaultApp);
};
