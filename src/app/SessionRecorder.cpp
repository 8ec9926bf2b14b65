#include "app/SessionRecorder.h"

#include <cmath>

#include "engine/ads/AdsSandbox.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"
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
      frame_.input.insert(frame_.input.end(), events.begin(), events.end());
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
}

SessionRecorder::~SessionRecorder() {
  if (auto* input = engine_.system<eng::Input>()) input->setFrameTap({});
  if (auto* ui = engine_.system<eng::UiSystem>()) ui->setCallTap({});
  if (auto* ads = eng::AdsSandbox::find(engine_)) ads->setClickTap({});
  pauseTap_->recorder_ = nullptr;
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
