/*
 * Turns scene names, file paths and build indices into requests and carries them out through the
 * loader and Engine::replaceScene(). load() and reload() fill a single pending slot, while
 * loadAsync() appends to a first-in, first-out list. endOfFrame() serves both: it advances the
 * front background load first and touches the pending request only once that list is empty.
 * loadNow() bypasses both and switches at once.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

namespace {
constexpr float kHeldProgress = 0.9f;
constexpr float kProgressPerFrame = 0.3f;

// The size test makes ".json" alone, without a stem, not count as a file.
bool isSceneFile(const std::string& s) { return s.size() > 5 && s.compare(s.size() - 5, 5, ".json") == 0; }
}  // namespace

int SceneManager::buildIndexOf(const std::string& name) const {
  for (size_t i = 0; i < build_.size(); ++i)
    if (build_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Build-list names win over file paths. A listed file gets its entry's name and index; an unlisted
// one uses its path as its name and -1 as its index.
std::optional<SceneManager::Request> SceneManager::resolve(const std::string& nameOrFile) const {
  int index = buildIndexOf(nameOrFile);
  if (index >= 0) return Request{build_[index], index};
  if (isSceneFile(nameOrFile)) {
    for (size_t i = 0; i < build_.size(); ++i)
      if (build_[i].file == nameOrFile) return Request{build_[i], static_cast<int>(i)};
    return Request{SceneEntry{nameOrFile, nameOrFile}, -1};
  }
  engine_.log().error("Scene '" + nameOrFile + "' is not in the build list");
  return std::nullopt;
}

// Compares the path text only, without looking at the disk.
bool SceneManager::insideSceneFolder(const std::string& file) const {
  std::filesystem::path path(file);
  if (path.empty() || path.has_root_name() || path.has_root_directory()) return false;
  for (const auto& part : path)
    if (part == "..") return false;
  if (sceneFolder_.empty()) return true;
  auto folder = std::filesystem::path(sceneFolder_);
  // Compares whole path components, so with folder "scenes" the path "scenes/a.json" passes and
  // "scenes2/a.json" does not. The folder itself is refused too, as nothing is left after the
  // match.
  auto [f, p] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return f == folder.end() && p != path.end();
}

std::optional<SceneManager::Request> SceneManager::resolveConfined(const std::string& nameOrFile) const {
  // A build-list name skips the folder check.
  if (buildIndexOf(nameOrFile) < 0 && isSceneFile(nameOrFile) && !insideSceneFolder(nameOrFile)) {
    engine_.log().error("Scene file '" + nameOrFile + "' is outside the " +
                        (sceneFolder_.empty() ? std::string("assets") : "'" + sceneFolder_ + "'") +
                        " folder; a scene may only load scenes of the game");
    return std::nullopt;
  }
  return resolve(nameOrFile);
}

std::optional<SceneManager::Request> SceneManager::resolve(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(build_.size())) {
    engine_.log().error("No scene at build index " + std::to_string(buildIndex));
    return std::nullopt;
  }
  return Request{build_[buildIndex], buildIndex};
}

void SceneManager::queue(const Request& r) {
  if (!background_.empty())
    engine_.log().line("Scene '" + r.entry.name + "' loads after the background load of '" +
                       background_.front().request.entry.name + "'");
  pending_ = r;  // the last request of a frame wins
}

void SceneManager::load(const std::string& nameOrFile) {
  if (auto r = resolveConfined(nameOrFile)) queue(*r);
}

void SceneManager::load(int buildIndex) {
  if (auto r = resolve(buildIndex)) queue(*r);
}

void SceneManager::reload() {
  Scene* active = engine_.activeScene();
  if (!active) return;
  // Built from the active scene rather than the build list, so a scene loaded from an unlisted
  // file can be reloaded too. It replaces any request already pending.
  pending_ = Request{SceneEntry{active->name(), active->file()}, active->buildIndex()};
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(const std::string& name) {
  auto op = std::make_shared<AsyncLoad>();
  op->name_ = name;
  if (auto r = resolveConfined(name)) {
    background_.push_back({*r, op, nullptr});
  } else {
    op->failed_ = true;
    op->done_ = true;
  }
  return op;
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(int buildIndex) {
  auto r = resolve(buildIndex);
  return loadAsync(r ? r->entry.name : std::string{});
}

void SceneManager::loadNow(const std::string& nameOrFile) {
  auto r = resolve(nameOrFile);
  if (!r) throw SceneLoadError("scene '" + nameOrFile + "' is not in the build list and is not a .json file");
  engine_.replaceScene(loader_(engine_, r->entry, r->buildIndex));
}

// The loader throws before replaceScene() is reached, so a scene that fails to load leaves the
// current one in place.
bool SceneManager::switchTo(const Request& r) {
  try {
    engine_.replaceScene(loader_(engine_, r.entry, r.buildIndex));
    return true;
  } catch (const SceneLoadError& e) {
    engine_.log().error(e.what());
    return false;
  }
}

// Works on the front load only and returns true when it switched scenes. The loader builds the
// whole scene in the first call; progress then climbs by frame, 0.3, 0.6, 0.9, and the third call
// can activate it.
bool SceneManager::advanceAsync() {
  if (background_.empty()) return false;
  Background& b = background_.front();
  if (!b.scene) {
    try {
      b.scene = loader_(engine_, b.request.entry, b.request.buildIndex);
    } catch (const SceneLoadError& e) {
      engine_.log().error(e.what());
      b.op->failed_ = true;
      b.op->done_ = true;
      background_.erase(background_.begin());
      return false;
    }
  }
  b.op->progress_ = std::min(kHeldProgress, b.op->progress_ + kProgressPerFrame);
  if (b.op->progress_ < kHeldProgress || !b.op->allowActivation) return false;
  // Taken out of the list before the switch: a loadAsync() made while scenes change could
  // reallocate the list and leave b dangling.
  auto op = b.op;
  auto scene = std::move(b.scene);
  background_.erase(background_.begin());
  engine_.replaceScene(std::move(scene));
  op->progress_ = 1.f;
  op->done_ = true;
  return true;
}

void SceneManager::endOfFrame() {
  if (advanceAsync()) return;  // a queued load-at-once follows on the next frame
  if (!pending_) return;
  if (!background_.empty()) return;  // waits until the held background load has been activated
  // Copied and cleared first, so a load requested during the switch stays pending for a later
  // frame.
  Request r = *pending_;
  pending_.reset();
  switchTo(r);
}

}  // namespace eng
