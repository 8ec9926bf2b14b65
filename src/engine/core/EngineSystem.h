#pragma once

namespace eng {

class Scene;

// A subsystem (physics, animation, rendering, input, audio...) hooked into the frame at fixed points.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void beginFrame() {}               // gather input and platform events
  virtual void simulate(double /*step*/) {}  // one physics simulation step
  virtual void afterSimulate() {}            // trigger callbacks of that step
  virtual void animate(double /*dt*/) {}
  virtual void render() {}
  virtual void endFrame() {}
  virtual void sceneLoaded(Scene&) {}
  virtual void sceneUnloading(Scene&) {}
  virtual void appPaused(bool /*paused*/) {}
};

}  // namespace eng
