#include "app/SessionRecorder.h"

#include <cmath>

#include "engine/ads/AdsSandbox.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"
#include "engine/remoteconfig/RemoteConfig.h"
#include "engine/ui/UiSystem.h"

namespace app {

// Pause notices reach the engine's systems; this one passes them on while the recorder listens.
class SessionRecorder::PauseTap final : public eng::EngineSystem {
 public:
  explicit PauseTap(SessionRecorder* recorder) : recorder_(recorder) {}
  void appPaused(bool paused) override {
    if (recorder_) recorder_->frame_.calls.push_back(PauseNotice{paused});
  }
  SessionRecorder* recorder_;
};

std::unique_ptr<SessionRecorder> SessionRecorder::start(eng::Engine& engine, const std::filesystem::path& file,
                                                        const ReplayStart& start, std::string& error) {
  std::unique_ptr<SessionRecorder> r(new SessionRecorder(engine));
  if (!r->writer_.open(file, start, error)) return nullptr;
  return r;
}

SessionRecorder::SessionRecorder(eng::Engine& engine) : engine_(engine) {
  if (auto* input = engine_.system<eng::Input>())
    input->setFrameTap([this](const std::vector<eng::InputEvent>& events) {
      for (const eng::InputEvent& e : events)
        if (!repeatsLevel(e)) frame_.input.push_back(e);
    });
  // Calls made by the game itself inside a frame are left out: the replay makes them again.
  if (auto* ui = engine_.system<eng::UiSystem>())
    ui->setCallTap([this](const eng::UiSystem::PointerCall& call) {
      if (inFrame_) return;
      noteScreenSize();  // the layout the call met
      frame_.calls.push_back(call);
    });
  if (auto* ads = eng::AdsSandbox::find(engine_))
    ads->setClickTap([this](bool close) {
      if (!inFrame_) frame_.calls.push_back(AdClick{close});
    });
  pauseTap_ = &engine_.addSystem(std::make_unique<PauseTap>(this));
  // Delivered in the frame's start, whenever the fetch's thread ended: the replay hands it over then.
  if (auto* rc = engine_.system<eng::RemoteConfig>())
    configToken_ =
        rc->onFetchCompleted([this](const eng::ConfigResponse& r) { frame_.calls.push_back(ConfigDelivery{r}); });
}

SessionRecorder::~SessionRecorder() {
  if (auto* input = engine_.system<eng::Input>()) input->setFrameTap({});
  if (auto* ui = engine_.system<eng::UiSystem>()) ui->setCallTap({});
  if (auto* ads = eng::AdsSandbox::find(engine_)) ads->setClickTap({});
  pauseTap_->recorder_ = nullptr;
  if (auto* rc = engine_.system<eng::RemoteConfig>(); rc && configToken_) rc->removeListener(*configToken_);
}

// Feeding an axis the level it holds changes nothing (a pilot or a held key does that every frame),
// so such a set is left out; letting go of everything zeroes the levels.
bool SessionRecorder::repeatsLevel(const eng::InputEvent& e) {
  if (std::holds_alternative<eng::ReleaseEverything>(e)) {
    levels_.clear();
    return false;
  }
  const auto* set = std::get_if<eng::AxisSet>(&e);
  if (!set) return false;
  auto [it, added] = levels_.try_emplace({set->source, set->name}, set->value);
  if (!added && it->second == set->value) return true;
  it->second = set->value;
  return false;
}

void SessionRecorder::noteScreenSize() {
  auto* ui = engine_.system<eng::UiSystem>();
  if (!ui || ui->screenSize() == screen_) return;
  screen_ = ui->screenSize();
  frame_.calls.push_back(ScreenSize{screen_});
}

double SessionRecorder::frameTime(double seconds) {
  noteScreenSize();
  frame_.micros = std::llround(seconds * 1e6);
  inFrame_ = true;
  return double(frame_.micros) / 1e6;
}

void SessionRecorder::frameDone() {
  inFrame_ = false;
  writer_.frame(frame_);
  frame_ = {};
}

bool SessionRecorder::finish() { return writer_.close(); }

}  // namespace app
