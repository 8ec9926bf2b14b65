#pragma once
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Image.h"

// The loading panel into play: when it opens it loads the selected mode's scene in the background and
// fills its bar by 10 percent a second; the new scene may replace this one from 60 percent on, so the
// panel shows for at least five seconds. With no mode selected it does nothing.
class Loading : public eng::Component {
 public:
  static constexpr const char* kTypeName = "Loading";
  static void describe(eng::TypeBuilder<Loading>& b);

  static constexpr float kStepPercent = 10;
  static constexpr float kActivationPercent = 60;
  static constexpr double kStepSeconds = 1;

  std::shared_ptr<eng::AsyncLoad> async;
  std::string sceneName;
  float perx = 0;
  eng::Ref<eng::Image> bar;

  void enabled() override;

  void ActivateScene();

 private:
  eng::Sequence LoadAsyncScene();
  void ProgressBarCount();
  bool loadInFlight() const { return async && !async->isDone(); }
};
