#include "LevelGroups.h"

#include <cmath>
#include <cstdio>

#include "LevelDressing.h"
#include "LevelGeometry.h"
#include "state/Constant.h"

namespace levelgen {
namespace {

constexpr int kSpares = 1;  // a level never runs out of targets when one is lost off screen

V3 spawnFor(bool deep) { return deep ? V3{kDeepOrigin.x, 76, -70} : V3{kSurfaceOrigin.x, kWaterLine - 0.5f, -60}; }

V3 offset(V3 base, float dx, float dy, float dz) { return {base.x + dx, base.y + dy, base.z + dz}; }

// The on-screen pointer toward prey that is hard to spot from the shark.
Json marker(const char* color) { return component("NavMarker", {{"showIndicator", true}, {"color", color}}); }

// A closed route of waypoints as children of `holder`, listed in travel order.
Json route(const std::string& holderPath, Json& holder, const std::vector<V3>& points) {
  Json refs = Json::array();
  for (size_t i = 0; i < points.size(); ++i) {
    const std::string name = "Waypoint" + std::to_string(i);
    addChild(holder, object(name, points[i]));
    refs.push_back(holderPath + "/" + name);
  }
  return refs;
}

// How a moving swimmer crosses the water: prefab name around the sex, and its speed.
struct Style {
  const char* prefix;
  const char* suffix;
  float speed;
};
constexpr Style kStyles[] = {{"swimmer_", "", 0.8f},      {"swimmer_", "_swimming", 0.8f},
                             {"tube_swimmer_", "", 0.6f}, {"swimmer_", "_swimming_top", 0.8f},
                             {"jetski_rider_", "", 2.5f}, {"swimmer_", "_swimming_inside", 0.8f},
                             {"tube_rider_", "", 0.6f}};
constexpr int kStyleCount = sizeof kStyles / sizeof kStyles[0];

class GroupFiller {
 public:
  GroupFiller(std::string path, Json& group, int level, bool deep)
      : path_(std::move(path)), group_(group), level_(level), deep_(deep) {}

  // Swimmers in a row off the beach, men and women in turn; each swims to the shore and back. Away from
  // the first level they swim in every style, on tubes and jet skis, and every third one keeps still in
  // a pose of its own.
  void swimmers(int count, bool toBeach) {
    static constexpr const char* kStill[] = {"_waving", "_idle", "_drowning", "_shivering", "_sitting"};
    Json escapees = Json::array();
    for (int i = 0; i < count; ++i) {
      const std::string name = "Swimmer" + std::to_string(i);
      const std::string sex = i % 2 ? "female" : "male";
      const V3 start{kSurfaceOrigin.x - 40 + 80.0f * i / std::max(1, count - 1), kWaterLine - 0.4f,
                     toBeach ? 40.0f + 6 * (i % 2) : 10.0f + 25 * (i % 3)};
      if (!toBeach && i % 3 == 2) {
        Json still = prefab("swimmer_" + sex + kStill[(i / 3 + level_) % 5], name, start);
        still["rotation"] = vec({0, 45.0f * i, 0});
        addComponent(still, marker("#ff4040"));
        addChild(group_, std::move(still));
        continue;
      }
      const Style style = toBeach ? Style{"swimmer_", "", 1.2f} : kStyles[(i + i / 3 + level_) % kStyleCount];
      Json s = prefab(style.prefix + sex + style.suffix, name, start);
      s["rotation"] = vec({0, toBeach ? 0.0f : 90.0f * (i % 4), 0});
      Json routeHolder = object(name + "Route");
      const V3 far = toBeach ? V3{start.x, start.y, kBeachZ - 8} : offset(start, 12, 0, 0);
      // A mover starts on its first waypoint: beach-bound swimmers set out from the sea.
      Json refs = route(path_ + "/" + name + "Route", routeHolder,
                        toBeach ? std::vector<V3>{start, far} : std::vector<V3>{far, start});
      addComponent(s, component("WaypointController", {{"waypoints", refs}, {"movementSpeed", style.speed}}));
      addComponent(s, marker("#ff4040"));
      addChild(group_, std::move(routeHolder));
      addChild(group_, std::move(s));
      if (toBeach) escapees.push_back(path_ + "/" + name);
    }
    if (!escapees.empty()) escapeWatch(std::move(escapees));
  }

  // Swimmers that reach the shore uneaten are gone; too many gone and the level is lost.
  void escapeWatch(Json escapees) {
    addComponent(group_, component("LevelFailWatch", {{"escapees", std::move(escapees)}, {"escapeLine", kBeachZ - 9}}));
  }

  // Divers hovering over the deep floor on short loops; the shark eats them like swimmers.
  void divers(int count) {
    for (int i = 0; i < count; ++i) {
      const std::string name = "Diver" + std::to_string(i);
      const V3 start{kDeepOrigin.x - 45 + 30.0f * i, kDeepBottom + 8 + 4 * (i % 3), -10.0f + 20 * (i % 2)};
      Json d = prefab("deep_diver", name, start);
      Json routeHolder = object(name + "Route");
      Json refs = route(path_ + "/" + name + "Route", routeHolder,
                        {offset(start, 10, 0, 0), offset(start, 10, 0, 10), offset(start, 0, 0, 10), start});
      addComponent(d, component("WaypointController", {{"waypoints", refs}, {"movementSpeed", 1.0f}}));
      addComponent(d, marker("#ff4040"));
      addChild(group_, std::move(routeHolder));
      addChild(group_, std::move(d));
    }
  }

  // Birds resting on the water in a loose line, low enough for a shark held at the surface to snap.
  void birds(int count) {
    for (int i = 0; i < count; ++i) {
      Json b = prefab("bird", "Bird" + std::to_string(i),
                      {kSurfaceOrigin.x - 50 + 25.0f * i, kWaterLine + 0.05f, 60.0f + 15 * (i % 3)});
      b["overrides"] = {{"", {{"components", {{"Rigidbody", {{"fields", {{"useGravity", false}}}}}}}}}};
      addComponent(b, marker("#ffd040"));
      addChild(group_, std::move(b));
    }
  }

  // Attack boats circling rectangular loops out at sea.
  void boats(int count) {
    for (int i = 0; i < count; ++i) {
      const std::string name = "Boat" + std::to_string(i);
      const V3 c{kSurfaceOrigin.x - 70 + 35.0f * i, kWaterLine, 20.0f + 25 * (i % 2)};
      Json routeHolder = object(name + "Route");
      Json refs = route(path_ + "/" + name + "Route", routeHolder,
                        {offset(c, 15, 0, 0), offset(c, 15, 0, 30), offset(c, -15, 0, 30), offset(c, -15, 0, 0)});
      Json b = prefab("attack_boat", name, offset(c, -15, 0, 0));
      b["overrides"] = {{"", {{"components", {{"WaypointController", {{"fields", {{"waypoints", refs}}}}}}}}}};
      addChild(group_, std::move(routeHolder));
      addChild(group_, std::move(b));
    }
  }

  // A school of fish in a tight block mid-water.
  void fish(int count) {
    const int perRow = 6;
    for (int i = 0; i < count; ++i) {
      const int row = i / perRow, col = i % perRow;
      Json f = prefab("fish", "Fish" + std::to_string(i),
                      {kDeepOrigin.x - 20 + 4.0f * col + (row % 2) * 2, kDeepBottom + 12 + 2.0f * (row % 4),
                       -20.0f + 4 * (row / 4) + 3 * col});
      f["rotation"] = vec({0, 90, 0});
      addChild(group_, std::move(f));
    }
  }

  // Rings laid out ahead of the spawn point. A chain shows one at a time; otherwise every ring shows.
  void rings(int count, bool chain) {
    const V3 spawn = spawnFor(deep_);
    Json holder = object(chain ? "RingChain" : "Rings");
    const std::string holderPath = path_ + "/" + holder["name"].get<std::string>();
    Json refs = Json::array();
    for (int i = 0; i < count; ++i) {
      const std::string name = "Ring" + std::to_string(i);
      const float sway = 14 * std::sin(0.9f * i);
      const float rise = deep_ ? 5 * std::cos(0.7f * i) : 0;
      addChild(holder, prefab("ring", name, offset(spawn, sway, rise, 25.0f + 18 * i)));
      refs.push_back(holderPath + "/" + name);
    }
    if (chain) addComponent(holder, component("RingCalaculate", {{"totalChild", count}, {"ringCollections", refs}}));
    addChild(group_, std::move(holder));
  }

  // The intro camera sweeps nothing itself; it frames the level's content from above the spawn point.
  void cutScene(float seconds) {
    const V3 spawn = spawnFor(deep_);
    const V3 eye = offset(spawn, -25, deep_ ? 6 : 14, -15);
    const V3 focus = offset(spawn, 0, deep_ ? -4 : -1, 60);
    Json cam = object("CutSceneCamera", eye);
    cam["active"] = false;
    cam["rotation"] = vec(lookAt(eye, focus));
    addComponent(cam, component("Camera", {{"fieldOfView", 55}, {"farClip", 1000}, {"depth", 1}}));
    addChild(group_, std::move(cam));
    addComponent(group_, component("CreateTimeLine", {{"Camera", path_ + "/CutSceneCamera"}, {"time", seconds}}));
  }

 private:
  std::string path_;
  Json& group_;
  int level_;  // each level starts the styles and poses at a different one
  bool deep_;
};

int withSpares(int target) { return target > 0 ? target + kSpares : 0; }

std::string twoDigits(int level) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", level);
  return digits;
}

LevelSet makeSet(const std::string& groupsRoot, const std::string& spawnRoot, const std::string& prefix,
                 bool (*deepLevel)(int), void (*fill)(GroupFiller&, int level, bool deep),
                 void (*dress)(WorldObjects&, int level, bool deep)) {
  LevelSet set{object(groupsRoot), object(spawnRoot), {}, {}};
  for (int level = 1; level <= Constant::kLevels; ++level) {
    const bool deep = deepLevel(level);
    const std::string name = prefix + twoDigits(level);
    const std::string path = "/" + groupsRoot + "/" + name;
    Json group = object(name);
    group["active"] = false;
    GroupFiller filler(path, group, level, deep);
    fill(filler, level, deep);
    WorldObjects extras(path, group);
    dress(extras, level, deep);
    addChild(set.groups, std::move(group));
    set.groupPaths.push_back(path);

    Json spawn = object(name + "Spawn", spawnFor(deep));
    addChild(set.spawnPoints, std::move(spawn));
    set.spawnPaths.push_back("/" + spawnRoot + "/" + name + "Spawn");
  }
  return set;
}

void fillHunting(GroupFiller& g, int level, bool deep) {
  const int i = level - 1;
  if (const int people = withSpares(Constant::enemyArr[i])) {
    if (deep)
      g.divers(people);
    else
      g.swimmers(people, level == 1);
  }
  if (const int n = withSpares(Constant::birdArr[i])) g.birds(n);
  if (const int n = withSpares(Constant::boatArr[i])) g.boats(n);
  if (const int n = withSpares(Constant::ringArr[i])) g.rings(n, true);
  if (const int n = Constant::fishArr[i]) g.fish(n + 5);
  g.cutScene(level == 1 ? 5.0f : 3.0f);
}

void fillFun(GroupFiller& g, int level, bool) { g.rings(withSpares(Constant::ringArr1[level - 1]), false); }

}  // namespace

LevelSet buildHuntingLevels() {
  return makeSet("HuntingLevels", "HuntingSpawnPoints", "HuntLevel", &Constant::isDeepSeaHunting, &fillHunting,
                 &dressHuntingLevel);
}

LevelSet buildFunLevels() {
  return makeSet("FunLevels", "FunSpawnPoints", "FunLevel", &Constant::isDeepSeaFun, &fillFun, &dressFunLevel);
}

}  // namespace levelgen
