#pragma once
#include <functional>
#include <optional>

#include "engine/core/Core.h"
#include "engine/math/Color.h"
#include "state/FadeMaterial.h"

// A screen fade on a camera: after the camera renders, one quad covers the picture in `color` with the
// coverage `alpha` (0 clear, 1 covered). The static operations fade that coverage in or out on the
// enabled instance; starting a fade cancels a running one without calling its callback.
class CameraFadeNew : public eng::Component {
 public:
  static constexpr const char* kTypeName = "CameraFadeNew";
  static void describe(eng::TypeBuilder<CameraFadeNew>& b);

  using Callback = std::function<void()>;

  // Its alpha always equals `alpha`.
  eng::Color color{0, 0, 0, 0};
  float alpha = 0;
  std::optional<FadeMaterial> material;
  int materialColorID = 0;

  // The enabled fade component, if any.
  static CameraFadeNew* Instance() { return instance_.get(); }
  // Transparent black without an instance.
  static eng::Color Color();
  // Sets r, g and b and keeps the coverage; nothing without an instance.
  static void Color(const eng::Color& value);
  // 0 without an instance.
  static float Alpha();
  // Clamped to [0, 1]; an unchanged value leaves the material untouched.
  static void Alpha(float value);

  // From the current coverage to clear. `restart` starts from fully covered; `fixedDuration` stretches
  // the duration so that the rest of the fade takes all of it.
  static void In(float duration, bool restart, bool fixedDuration);
  static void In(Callback callback, float duration, bool restart, bool fixedDuration);
  // From the current coverage to fully covered; `restart` starts from clear.
  static void Out(float duration, bool restart, bool fixedDuration);
  static void Out(Callback callback, float duration, bool restart, bool fixedDuration);

  void created() override;
  void enabled() override;
  void disabled() override;
  void postRender() override;

 private:
  static inline eng::Ref<CameraFadeNew> instance_;

  // Scene-bound forms: a fade over `duration` seconds from the current coverage.
  void bindIn(float duration) { In(duration, false, true); }
  void bindOut(float duration) { Out(duration, false, true); }

  static void begin(eng::Sequence (CameraFadeNew::*fade)(Callback, float, bool, bool), Callback callback,
                    float duration, bool restart, bool fixedDuration);
  eng::Sequence fadeIn(Callback callback, float duration, bool restart, bool fixedDuration);
  eng::Sequence fadeOut(Callback callback, float duration, bool restart, bool fixedDuration);
  void updateMaterial();
};
