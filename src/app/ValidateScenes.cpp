/*
 * Loads each scene of the build list in one headless game and prints what breaks the scene
 * contract. A scene that fails to load counts as one problem and the rest are still checked.
 */
#include "app/ValidateScenes.h"

#include <unistd.h>

#include "app/BuildList.h"
#include "app/HeadlessGame.h"
#include "app/SceneContract.h"
#include "engine/scene/SceneLoader.h"

namespace app {
namespace {

// The check writes no save of its own: the store lives in a scratch folder that goes with the run.
struct ScratchFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("sharkgame-validate-" + std::to_string(getpid()));
  // Runs after the game is gone, since validateScenes declares the folder before it; the
  // error_code form keeps a failed removal from throwing out of the destructor.
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

int validateScenes(const std::filesystem::path& assets, std::ostream& out) {
  ScratchFolder scratch;
  std::string error;
  auto game = HeadlessGame::open(scratch.path, assets, error);
  if (!game) {
    out << "sharkgame: " << error << "\n";
    return 2;
  }
  game->engine().log().setStderr(false);
  size_t problems = 0;
  const auto scenes = buildList();
  const eng::Scene& keptScene = game->engine().persistentScene();
  for (const auto& entry : scenes) {
    const size_t keptBefore = keptScene.roots().size();
    try {
      game->load(entry.name);
    } catch (const eng::SceneLoadError& e) {
      out << entry.name << ": (file): " << e.what() << "\n";
      ++problems;
      continue;
    }
    std::vector<const eng::GameObject*> kept;
    // With 2 persistent roots before the load and 4 after, roots 2 and 3 go to the check as this
    // scene's own; this counts on new roots being added at the end.
    for (size_t i = keptBefore; i < keptScene.roots().size(); ++i) kept.push_back(keptScene.roots()[i].get());
    for (const SceneProblem& p : checkScene(*game->engine().activeScene(), kept)) {
      out << p.line() << "\n";
      ++problems;
    }
  }
  if (problems == 0) out << "all " << scenes.size() << " shipped scenes keep the scene contract\n";
  return problems == 0 ? 0 : 2;
}

}  // namespace app
