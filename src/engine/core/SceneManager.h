#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace eng {

class Engine;

// A scene file that cannot be used: the message names the file, the JSON path and the problem.
struct SceneLoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct SceneEntry {
  std::string name;
  std::string file;
};

// Progress of a background load; with activation held back it stops at 0.9 until allowed.
class AsyncLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // The scene could not be found or built; the load is over (done) and nothing was switched.
  bool failed() const { return failed_; }
  bool allowActivation = true;
  const std::string& sceneName() const { return name_; }

 private:
  friend class SceneManager;
  std::string name_;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
};

// The build list and the pending scene switch; switches happen at the end of a frame.
class SceneManager {
 public:
  // Builds a detached scene from its file; throws SceneLoadError.
  using Loader = std::function<std::unique_ptr<Scene>(Engine&, const SceneEntry&, int buildIndex)>;

  explicit SceneManager(Engine& engine) : engine_(engine) {}

  void setBuildList(std::vector<SceneEntry> list) { build_ = std::move(list); }
  const std::vector<SceneEntry>& buildList() const { return build_; }
  void setLoader(Loader loader) { loader_ = std::move(loader); }
  int buildIndexOf(const std::string& name) const;

  // Scene files that scenes name (rather than the command line) must lie in this folder, relative to
  // the assets folder; empty: anywhere under the assets folder.
  void setSceneFolder(std::string folder) { sceneFolder_ = std::move(folder); }

  // A build-list name, or a path to a scene file ending in ".json" inside the scene folder: scene data
  // comes from outside and must not reach files elsewhere. Unknown names and other paths are logged
  // and ignored.
  void load(const std::string& nameOrFile);
  void load(int buildIndex);
  void reload();
  std::shared_ptr<AsyncLoad> loadAsync(const std::string& name);
  std::shared_ptr<AsyncLoad> loadAsync(int buildIndex);

  // Loads and mounts at once, outside a frame (start-up): the command line's scene may be any file.
  // Throws SceneLoadError.
  void loadNow(const std::string& nameOrFile);

  bool switchPending() const { return pending_.has_value(); }
  // Engine side, once per frame after render.
  void endOfFrame();

 private:
  struct Request {
    SceneEntry entry;
    int buildIndex;
  };
  std::optional<Request> resolve(const std::string& nameOrFile) const;
  std::optional<Request> resolveConfined(const std::string& nameOrFile) const;
  bool insideSceneFolder(const std::string& file) const;
  std::optional<Request> resolve(int buildIndex) const;
  void queue(const Request& r);
  bool switchTo(const Request& r);
  bool advanceAsync();

  Engine& engine_;
  std::vector<SceneEntry> build_;
  Loader loader_;
  std::string sceneFolder_;
  std::optional<Request> pending_;
  struct Background {
    Request request;
    std::shared_ptr<AsyncLoad> op;
    std::unique_ptr<Scene> scene;
  };
  std::vector<Background> background_;
};

}  // namespace eng
