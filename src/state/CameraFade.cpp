#include "state/CameraFade.h"

#include <limits>

namespace {
eng::Color blackWithAlpha(double alpha) { return {0, 0, 0, static_cast<float>(alpha)}; }
}  // namespace

void CameraFade::describe(eng::TypeBuilder<CameraFade>& b) {
  b.field("img", &CameraFade::img)
      .field("val", &CameraFade::val)
      .op("FadeInFadeOut", &CameraFade::FadeInFadeOut)
      .op("hide", &CameraFade::hide)
      .sequence("FadeImage", &CameraFade::FadeImage);
}

void CameraFade::created() {
  if (!_instance) _instance = this;
  hide();
}

void CameraFade::FadeInFadeOut() {
  // Two fades at once would fight over the image, and a hide still due would cut the new one short.
  stopSequence("FadeImage");
  cancelCalls("hide");
  startSequence("FadeImage");
}

void CameraFade::hide() {
  if (eng::Image* image = img.get()) image->gameObject().setActive(false);
}

eng::Sequence CameraFade::FadeImage() {
  eng::Image* image = img.get();
  if (!image) co_return;
  image->gameObject().setActive(true);
  double i = 1;
  image->setColor(blackWithAlpha(i));
  for (;;) {
    co_await eng::nextFrame();
    // A length of 0 or less means no fade at all, never one that runs backwards.
    double step = val > 0 ? time().deltaTime() / val : std::numeric_limits<double>::infinity();
    i -= step;
    if (i < 0) break;
    if (eng::Image* still = img.get()) still->setColor(blackWithAlpha(i));
  }
  callLater("hide", 0);
}
