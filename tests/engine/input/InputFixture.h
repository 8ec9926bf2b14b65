/*
 * Gives each input test an engine with a captured log and one Input object, seen both as the
 * reader and as the feed that tests push events into.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/input/Input.h"

namespace inputtest {

constexpr double kDt = 0.02;

struct InputFixture : ::testing::Test {
  eng::Engine engine;
  eng::Input& input = engine.addSystem(std::make_unique<eng::Input>(engine.log()));
  eng::InputFeed& feed = input;

  InputFixture() {
    engine.log().setStderr(false);
    engine.log().startCapture();
  }
  void frame() { engine.frame(kDt); }
  size_t errors() {
    size_t n = 0;
    for (const auto& l : engine.log().captured()) n += l.error;
    return n;
  }
};

}  // namespace inputtest
