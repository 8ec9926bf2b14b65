/*
 * Loads scene and prefab files into detached object trees. Both kinds follow one sequence: read
 * the file, check its top-level keys, build the objects, then bind references once the whole tree
 * exists. A prefab named inside a file comes back through prefabFor into loadPrefab, which runs a
 * nested buildPrefab with a context of its own. cache_ is shared by these nested calls and holds
 * both the templates and the chain of open loads.
 */
#include "engine/scene/SceneLoader.h"

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/JsonValues.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneLimits.h"
#include "engine/scene/UntrustedJson.h"

namespace eng {

using nlohmann::json;

namespace {

// Prefabs are named relative to the assets folder and must stay inside it; the normalised name is the
// cache key, so "prefabs/./a.json" and "prefabs/a.json" share one template.
std::optional<std::string> prefabKey(const std::string& file) {
  for (char c : file)
    if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
  std::filesystem::path path(file);
  if (file.empty() || path.is_absolute()) return std::nullopt;
  auto normal = path.lexically_normal();
  // After normalising, ".." remains only where the path climbs out: "a/../b.json" becomes "b.json"
  // and passes, "a/../../b.json" becomes "../b.json" and is refused.
  for (const auto& part : normal)
    if (part == "..") return std::nullopt;
  // Refuses names that denote a folder: "prefabs/" has an empty file name and "a/.." normalises to
  // ".".
  if (normal.filename().empty() || normal == ".") return std::nullopt;
  return normal.generic_string();
}

// A scene listed in the build list must call itself by the same name, or name lookups in game code
// would quietly miss it.
std::string sceneName(const json& doc, const SceneEntry& entry, LoadContext& ctx) {
  // An entry whose name merely repeats its file name does not count as listed, so the file may
  // then choose any non-empty name.
  bool listed = !entry.name.empty() && entry.name != entry.file;
  std::string fromFile;
  ifKey(doc, "name", ctx, [&](const json& v) {
    fromFile = readString(v, ctx);
    if (fromFile.empty()) ctx.fail("a scene name must not be empty");
    if (listed && fromFile != entry.name)
      ctx.fail("the build list names this scene " + quoteText(entry.name) + " but the file names it " +
               quoteText(fromFile));
  });
  // The file's own name wins, then the entry's, then the file stem: "levels/one.json" gives "one".
  if (!fromFile.empty()) return fromFile;
  if (!entry.name.empty()) return entry.name;
  return std::filesystem::path(entry.file).stem().string();
}

// Objects and colliders a scene creates, checked as each root is built.
struct SceneCost {
  std::size_t objects = 0;
  std::size_t colliders = 0;

  // Counts the whole subtree, so a prefab instance costs as much as all the objects cloned for it.
  void add(const GameObject& object) {
    ++objects;
    for (const auto& c : object.components())
      if (c->typeName().ends_with("Collider")) ++colliders;  // BoxCollider, SphereCollider, CapsuleCollider
    for (size_t i = 0; i < object.childCount(); ++i) add(*object.child(i));
  }
  void check(LoadContext& ctx) const {
    if (objects > SceneLimits::kMaxObjects)
      ctx.fail("the scene creates more than " + std::to_string(SceneLimits::kMaxObjects) + " objects");
    if (colliders > SceneLimits::kMaxColliders)
      ctx.fail("the scene creates more than " + std::to_string(SceneLimits::kMaxColliders) + " colliders");
  }
};

}  // namespace

SceneLoader::SceneLoader(Engine& engine, std::filesystem::path assetsRoot)
    : engine_(engine), root_(std::move(assetsRoot)) {}

std::filesystem::path SceneLoader::locate(const std::string& file) const {
  std::filesystem::path path(file);
  return path.is_absolute() ? path : root_ / path;
}

std::unique_ptr<Scene> SceneLoader::load(const SceneEntry& entry, int buildIndex) {
  LoadContext ctx(engine_.types(), *this, entry.file, false);
  if (entry.file.empty()) ctx.fail("no scene file given for scene " + quoteText(entry.name));
  json doc = readUntrustedJson(locate(entry.file), ctx);
  return ctx.guarded([&] {
    requireObject(doc, ctx);
    rejectUnknownKeys(doc, {"name", "objects"}, ctx);
    std::string name = sceneName(doc, entry, ctx);
    const json& objects = requireKey(doc, "objects", ctx);
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<GameObject*> rootPointers;
    {
      // This step ends with the block, before references are resolved; each pending reference
      // carries its own location.
      PathStep step(ctx, "objects");
      requireArray(objects, ctx);
      ObjectBuilder builder(engine_, ctx);
      SceneCost cost;
      for (size_t i = 0; i < objects.size(); ++i) {
        PathStep item(ctx, i);
        roots.push_back(builder.build(objects[i]));
        rootPointers.push_back(roots.back().get());
        cost.add(*roots.back());
        // The totals run across roots, so loading stops at the root that crosses a limit. Exactly
        // the limit still passes.
        cost.check(ctx);
      }
    }
    ctx.resolveReferences(rootPointers);
    auto scene = std::make_unique<Scene>(std::move(name), buildIndex, entry.file);
    // Only ownership moves here. The objects stay at their addresses, so references bound above
    // remain valid.
    for (auto& root : roots) scene->addRoot(std::move(root));
    return scene;
  });
}

const GameObject& SceneLoader::prefab(const std::string& file) {
  // No other file refers to this prefab, so the context names the prefab file itself and a bad
  // name is reported against it.
  LoadContext self(engine_.types(), *this, file, true);
  return loadPrefab(file, self, false);
}

GameObject& SceneLoader::prefabFor(const std::string& file, LoadContext& referrer) {
  return loadPrefab(file, referrer, true);
}

GameObject& SceneLoader::loadPrefab(const std::string& file, LoadContext& referrer, bool fromAnotherFile) {
  auto key = prefabKey(file);
  if (!key) referrer.fail(quoteText(file) + " is not a file name inside the assets folder");
  // A finished template is returned before the cycle and depth checks, so reusing it is allowed at
  // any depth.
  if (GameObject* tpl = cache_.find(*key)) return *tpl;
  if (cache_.isLoading(*key)) referrer.fail("prefab cycle: " + cache_.cycleThrough(*key));
  // With a limit of 16, sixteen loads may be open at once and the next one fails.
  if (cache_.loadingDepth() >= SceneLimits::kMaxPrefabNesting)
    referrer.fail("prefabs nested more than " + std::to_string(SceneLimits::kMaxPrefabNesting) + " deep");
  if (!std::filesystem::is_regular_file(root_ / *key)) referrer.fail("prefab file " + quoteText(*key) + " not found");
  // Opened only after the checks above, so a refused name leaves nothing on the chain.
  cache_.beginLoading(*key);
  try {
    // buildPrefab runs before finishLoading is entered, so the key is still on the chain while
    // nested prefabs load. That is what exposes a cycle.
    return cache_.finishLoading(*key, buildPrefab(*key));
  } catch (const SceneLoadError& e) {
    cache_.abandonLoading(*key);
    if (!fromAnotherFile) throw;
    // Each enclosing load adds its own place: for a scene using A, which uses B, an error in B
    // gains the location in A and then the one in the scene.
    throw SceneLoadError(std::string(e.what()) + " (in the prefab used at " + referrer.location() + ")");
  }
}

std::unique_ptr<GameObject> SceneLoader::buildPrefab(const std::string& key) {
  LoadContext ctx(engine_.types(), *this, key, true);
  json doc = readUntrustedJson(root_ / key, ctx);
  return ctx.guarded([&] {
    requireObject(doc, ctx);
    rejectUnknownKeys(doc, {"root"}, ctx);
    const json& entry = requireKey(doc, "root", ctx);
    PathStep step(ctx, "root");
    auto root = ObjectBuilder(engine_, ctx).build(entry);
    // The prefab's references bind within its own tree, before the template is cached or cloned.
    ctx.resolveReferences({root.get()});
    return root;
  });
}

void SceneLoader::install(SceneManager& scenes) {
  scenes.setLoader([this](Engine&, const SceneEntry& entry, int buildIndex) { return load(entry, buildIndex); });
}

}  // namespace eng
