#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "SceneTestTypes.h"
#include "engine/scene/SceneLoader.h"

namespace scenetest {

// An engine with the test components registered and a loader whose assets folder is fixtures/.
struct LoaderFixture : ::testing::Test {
  eng::Engine engine;
  eng::SceneLoader loader{engine, SHARK_TEST_DIR "/engine/scene/fixtures"};

  LoaderFixture() {
    engine.log().setStderr(false);
    engine.log().startCapture();
    engine.types().add<TestTarget>();
    engine.types().add<TestMover>();
    engine.types().add<TestUnique>();
  }

  std::unique_ptr<eng::Scene> load(const std::string& file, int buildIndex = -1) {
    return loader.load({file, file}, buildIndex);
  }

  std::vector<std::string> logLines() {
    std::vector<std::string> out;
    for (const auto& l : engine.log().captured()) out.push_back(l.text);
    return out;
  }
};

}  // namespace scenetest
