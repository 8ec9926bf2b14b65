/*
 * Checks a level scene, read as JSON, against the objective counts in Constant, giving one verdict
 * for each mode and level. validateLevels finds the LevelController's fields once, and check uses
 * them to look up the level's group and spawn point by path. count then walks the group into a
 * Census, which check compares with the targets. Checks run in a fixed order and the first fault
 * found is the one reported; an empty fault string means the level passed.
 */
#include "levelcheck/LevelValidator.h"

#include <array>
#include <functional>
#include <map>

#include "state/Constant.h"

namespace levelcheck {
namespace {

using Json = nlohmann::ordered_json;

// The deep-sea environment's water ceiling (LevelController copies it in at y 96, ceiling 5 below).
constexpr float kDeepSurface = 91;

// The order is shared with kKindNames, Census::counts and the targets in check, which are all
// indexed by kind. kKinds is the number of counted kinds, so Other, which comes after it, must not
// be used as an index.
enum Kind { People, Birds, Rings, Boats, Fish, kKinds, Other };
const char* const kKindNames[kKinds] = {"people", "birds", "rings", "boats", "fish"};

// Only prey that raises a level counter counts: every swimmer, rider and deep diver is a person; the
// divers killed on contact, the swimming girl and the audience boats are scenery to the objectives
// (their kills count elsewhere or not at all).
Kind kindOf(const Json& object) {
  static const std::map<std::string, Kind> kPrefabs = {{"prefabs/deep_diver.json", People},
                                                       {"prefabs/bird.json", Birds},
                                                       {"prefabs/ring.json", Rings},
                                                       {"prefabs/attack_boat.json", Boats},
                                                       {"prefabs/fish.json", Fish}};
  static const char* const kPeople[] = {"prefabs/swimmer_", "prefabs/tube_", "prefabs/jetski_"};
  if (!object.contains("prefab")) return Other;
  const std::string file = object["prefab"].get<std::string>();
  // Whole file names are tried before the prefixes, which cover families of prefabs:
  // "prefabs/swimmer_" followed by anything is a person.
  if (auto it = kPrefabs.find(file); it != kPrefabs.end()) return it->second;
  for (const char* prefix : kPeople)
    if (file.rfind(prefix, 0) == 0) return People;
  return Other;
}

// An object without a name goes by its prefab file, and one with neither gives an empty string.
std::string nameOf(const Json& object) {
  if (object.contains("name")) return object["name"].get<std::string>();
  return object.value("prefab", "");
}

float heightOf(const Json& object) {
  const Json* p = object.contains("position") ? &object["position"] : nullptr;
  // A missing position, or one that is not an array of three, counts as height 0.
  return p && p->is_array() && p->size() == 3 ? (*p)[1].get<float>() : 0;
}

bool hasComponent(const Json& object, const std::string& type) {
  if (!object.contains("components")) return false;
  for (const Json& c : object["components"])
    if (c.value("type", "") == type) return true;
  return false;
}

// The first object down `path` ("/A/B"), as the loader resolves scene paths.
const Json* find(const Json& scene, const std::string& path) {
  const Json* list = &scene["objects"];
  const Json* found = nullptr;
  // Starts past the leading slash. For "/A/B", start 1 and end 2 give "A", start 3 and end 4 give
  // "B", and start 5 lies beyond the length of 4, which ends the loop.
  size_t start = 1;
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string step = path.substr(start, end - start);
    found = nullptr;
    if (list && list->is_array())
      for (const Json& o : *list)
        if (nameOf(o) == step) {
          found = &o;
          // The first of several siblings with the same name is taken, and the search does not
          // come back to try the others if a later step fails.
          break;
        }
    if (!found) return nullptr;
    list = found->contains("children") ? &(*found)["children"] : nullptr;
    start = end + 1;
  }
  return found;
}

const Json* levelControllerFields(const Json& scene) {
  // Goes depth first, an object's own components before its children. A LevelController without
  // "fields" is passed over and the search continues.
  std::function<const Json*(const Json&)> search = [&](const Json& list) -> const Json* {
    for (const Json& o : list) {
      if (o.contains("components"))
        for (const Json& c : o["components"])
          if (c.value("type", "") == "LevelController" && c.contains("fields")) return &c["fields"];
      if (o.contains("children"))
        if (const Json* f = search(o["children"])) return f;
    }
    return nullptr;
  };
  return scene.contains("objects") ? search(scene["objects"]) : nullptr;
}

struct Census {
  std::array<int, kKinds> counts{};
  int chainedRings = 0;
  std::string aboveDeepSurface;  // the first deep-sea object found above the water
};

// Counts targets below `object`; `y` is the height of its parent (the generator never rotates or
// scales the holders, so heights add up).
void count(const Json& object, float parentY, bool inChain, Census& census) {
  const float y = parentY + heightOf(object);
  // Once an ancestor carries the component, everything below it counts as chained, however deep.
  const bool chain = inChain || hasComponent(object, "RingCalaculate");
  const Kind kind = kindOf(object);
  if (kind != Other) {
    ++census.counts[kind];
    if (kind == Rings && chain) ++census.chainedRings;
    // The surface itself counts as above: holders at 60 and 20 with a fish at 11 give 91, which is
    // recorded. Only the first name is kept, as the later check needs just one.
    if (y >= kDeepSurface && census.aboveDeepSurface.empty()) census.aboveDeepSurface = nameOf(object);
    // A counted object is not searched further, so targets nested inside it add nothing.
    return;
  }
  if (object.contains("children"))
    for (const Json& child : object["children"]) count(child, y, chain, census);
}

std::string check(const Json& scene, const Json* fields, const char* groupsKey, const char* spawnsKey, bool hunting,
                  int level) {
  if (!fields) return "no LevelController in the scene";
  // Reads the path for this level from one of the controller's arrays. Levels start at 1, so level
  // 3 reads index 2 and needs at least three entries. A missing or short array, or an entry that
  // is not a string, gives an empty path, which the callers treat as not found.
  const auto entry = [&](const char* key) -> std::string {
    if (!fields->contains(key) || !(*fields)[key].is_array() || (*fields)[key].size() < size_t(level)) return "";
    const Json& ref = (*fields)[key][level - 1];
    return ref.is_string() ? ref.get<std::string>() : "";
  };
  const std::string groupPath = entry(groupsKey);
  const Json* group = groupPath.empty() ? nullptr : find(scene, groupPath);
  if (!group) return "no level group";
  const std::string spawnPath = entry(spawnsKey);
  if (spawnPath.empty() || !find(scene, spawnPath)) return "no spawn point";

  Census census;
  // The group itself is not counted; its height starts the sum for its children, and each child
  // begins outside a chain.
  if (group->contains("children"))
    for (const Json& child : (*group)["children"]) count(child, heightOf(*group), false, census);
  const int i = level - 1;
  // Values stand in Kind order. A fun level asks for rings alone, so its other targets are 0 and
  // cannot fall short.
  const std::array<int, kKinds> targets =
      hunting ? std::array<int, kKinds>{Constant::enemyArr[i], Constant::birdArr[i], Constant::ringArr[i],
                                        Constant::boatArr[i], Constant::fishArr[i]}
              : std::array<int, kKinds>{0, 0, Constant::ringArr1[i], 0, 0};
  // Having more than the target is accepted. Three birds against a target of five stops here with
  // "birds 3 < 5", even if a later kind is short as well.
  for (int k = 0; k < kKinds; ++k)
    if (census.counts[k] < targets[k])
      return std::string(kKindNames[k]) + " " + std::to_string(census.counts[k]) + " < " + std::to_string(targets[k]);
  // Hunting shows its rings through the chain only; fun mode never advances a chain.
  if (hunting && census.chainedRings < targets[Rings]) return "rings not in a ring chain";
  // Reached only when the counts suffice, so a level short of rings reports that first.
  if (!hunting && census.chainedRings > 0) return "ring chain in a fun level";
  const bool deep = hunting ? Constant::isDeepSeaHunting(level) : Constant::isDeepSeaFun(level);
  if (deep && !census.aboveDeepSurface.empty()) return census.aboveDeepSurface + " above the deep-sea surface";
  return "";
}

}  // namespace

// Gives, for example, "hunting 3 ok" or "hunting 3 FAIL birds 3 < 5".
std::string LevelVerdict::line() const {
  return mode + " " + std::to_string(level) + (ok() ? " ok" : " FAIL " + fault);
}

std::vector<LevelVerdict> validateLevels(const Json& scene) {
  // May be null; check then reports the missing controller for each level, so the list keeps its
  // full length. Hunting levels come first, then fun levels, both in rising order.
  const Json* fields = levelControllerFields(scene);
  std::vector<LevelVerdict> verdicts;
  for (bool hunting : {true, false})
    for (int level = 1; level <= Constant::kLevels; ++level)
      verdicts.push_back({hunting ? "hunting" : "fun", level,
                          check(scene, fields, hunting ? "_levelObj1" : "_levelObj",
                                hunting ? "_PlayerSP1" : "_PlayerSP", hunting, level)});
  return verdicts;
}

}  // namespace levelcheck
