/*
 * Gives order tests a recorder, a component and an engine system that write to it, and a helper
 * that prepares such a component for a scene. Callbacks, operations and sequences all go through
 * `rec`, which writes "object.event", while the engine system writes bare event names into the
 * same list. One list therefore shows the order of component work and frame stages together.
 */
#pragma once
// A component that writes every callback it receives into a trace, for order tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace probe {

struct Trace {
  std::vector<std::string> lines;
  void add(const std::string& s) { lines.push_back(s); }
  // Only the lines that mention `what`, e.g. ".update".
  std::vector<std::string> only(const std::string& what) const {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l.find(what) != std::string::npos) out.push_back(l);
    return out;
  }
  // Counts whole lines that are equal, unlike `only`, which matches any part of a line.
  size_t count(const std::string& line) const {
    size_t n = 0;
    for (const auto& l : lines) n += l == line;
    return n;
  }
  // Returns the number of lines when nothing matches, so an absent line compares as later than
  // every recorded one.
  size_t indexOf(const std::string& line) const {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == line) return i;
    return lines.size();
  }
};

class Probe : public eng::Component {
 public:
  static constexpr const char* kTypeName = "Probe";
  // These names are what tests pass to `sendMessage`, `callLater` and `startSequence`.
  static void describe(eng::TypeBuilder<Probe>& b) {
    b.op("Ping", &Probe::ping)
        .op("Say", &Probe::say)
        .sequence("Waiter", &Probe::waiter)
        .sequence("Ticker", &Probe::ticker);
  }

  Trace* trace = nullptr;
  std::function<void(Probe&)> onUpdate;
  std::function<void(Probe&)> onStarted;
  double waitSeconds = 0.1;

  void created() override { rec("created"); }
  void enabled() override { rec("enabled"); }
  void started() override {
    rec("started");
    if (onStarted) onStarted(*this);
  }
  void physicsStep() override { rec("physicsStep"); }
  void update() override {
    rec("update");
    // The hook runs after the line is recorded, so whatever it writes follows "update".
    if (onUpdate) onUpdate(*this);
  }
  void lateUpdate() override { rec("lateUpdate"); }
  void disabled() override { rec("disabled"); }
  void destroyed() override { rec("destroyed"); }
  void appPause(bool p) override { rec(p ? "appPause(true)" : "appPause(false)"); }
  void ping() { rec("Ping"); }
  void say(std::string s) { rec("Say " + s); }

  eng::Sequence waiter() {
    rec("waiter begin");
    co_await eng::wait(waitSeconds);
    rec("waiter end");
  }
  // Waits before it records, so starting it writes nothing; it then ticks once per frame until
  // something stops it.
  eng::Sequence ticker() {
    for (;;) {
      co_await eng::nextFrame();
      rec("tick");
    }
  }

  void rec(const std::string& what) {
    // The name is read at the time of the event, so a clone records under its own name, such as
    // "T(Clone)". With no trace set the event is dropped.
    if (trace) trace->add(gameObject().name() + "." + what);
  }
};

// An engine subsystem that marks render and end of frame in the trace.
class FrameMarks : public eng::EngineSystem {
 public:
  explicit FrameMarks(Trace& t) : trace_(t) {}
  void render() override { trace_.add("render"); }
  void endFrame() override { trace_.add("endFrame"); }

 private:
  Trace& trace_;
};

// Builds a detached object with one probe; `active` and `enabled` set its flags.
inline eng::GameObject& addProbeObject(eng::Engine& e, eng::Scene& scene, const std::string& name, Trace& trace,
                                       bool active = true, bool enabled = true) {
  auto obj = e.makeDetached(name);
  obj->setActive(active);
  auto* p = static_cast<Probe*>(obj->addComponent(e.types().add<Probe>()));
  // Trace and flags are set before the object joins the scene, so even the first callbacks are
  // recorded.
  p->trace = &trace;
  p->setEnabled(enabled);
  return scene.addRoot(std::move(obj));
}

}  // namespace probe
