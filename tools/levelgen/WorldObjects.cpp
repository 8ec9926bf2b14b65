/*
 * Fills one holder object with a level's props, each made from a prefab and placed by position.
 * Things that move get a WaypointController listing the scene paths of their waypoints, which are
 * built from path_; the path given to the constructor therefore has to be the holder's real place
 * in the scene. One counter numbers most of the names, so they stay unique across kinds within one
 * builder.
 */
#include "WorldObjects.h"

namespace levelgen {
namespace {

V3 plus(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 times(V3 v, float k) { return {v.x * k, v.y * k, v.z * k}; }

// Degrees are about the vertical axis; a zero turn writes no rotation and leaves the object as it
// came.
Json turned(Json object, float degrees) {
  if (degrees != 0) object["rotation"] = vec({0, degrees, 0});
  return object;
}

Json mover(const Json& waypoints, float speed) {
  return component("WaypointController", {{"waypoints", waypoints}, {"movementSpeed", speed}});
}

}  // namespace

// The reference points into the holder's children, so use it before the next add, which may move
// them.
Json& WorldObjects::add(Json object) { return addChild(holder_, std::move(object)); }

// Adds the waypoints to the holder at once and gives back their paths, in the order of points.
Json WorldObjects::route(const std::string& name, const std::vector<V3>& points) {
  Json holder = object(name);
  Json refs = Json::array();
  for (size_t i = 0; i < points.size(); ++i) {
    const std::string point = "Waypoint" + std::to_string(i);
    addChild(holder, object(point, points[i]));
    refs.push_back(path_ + "/" + name + "/" + point);
  }
  add(std::move(holder));
  return refs;
}

// The counter is shared: two balloons followed by a chest are named Balloon0, Balloon1 and Chest2.
// Item i stands at first + i * step, so with x from 10 and a step of 3 they are at 10, 13 and 16.
void WorldObjects::balloons(V3 first, int count, V3 step) {
  for (int i = 0; i < count; ++i)
    add(prefab("balloon", "Balloon" + std::to_string(count_++), plus(first, times(step, i))));
}

void WorldObjects::coinBags(V3 first, int count, V3 step, bool plain) {
  for (int i = 0; i < count; ++i) {
    Json bag = prefab("coin_bag", "CoinBag" + std::to_string(count_++), plus(first, times(step, i)));
    // Overrides the prefab's tag for this one bag.
    if (plain) bag["tag"] = "Untagged";
    add(std::move(bag));
  }
}

void WorldObjects::chest(V3 at, float turn) {
  add(turned(prefab("wooden_chest", "Chest" + std::to_string(count_++), at), turn));
}

// Here w and d are half sizes: 10 and 6 give corners at x -10 and 10, z -6 and 6 around c. The
// boat starts on the route's last corner, so waypoint 0 is one full side away. The name is not
// numbered; the caller has to keep it unique.
Json& WorldObjects::audienceBoat(const std::string& name, V3 c, float w, float d) {
  const Json refs =
      route(name + "Route", {plus(c, {w, 0, -d}), plus(c, {w, 0, d}), plus(c, {-w, 0, d}), plus(c, {-w, 0, -d})});
  Json boat = prefab("audience_boat", name, plus(c, {-w, 0, -d}));
  addComponent(boat, mover(refs, 2.5f));
  return add(std::move(boat));
}

void WorldObjects::boatAfterThirdKill(V3 centre) {
  const std::string name = "LateAudienceBoat";
  // The flag is set through the returned reference before the watcher is added, as that add could
  // move the boat's entry. The fixed names allow one such boat per holder.
  audienceBoat(name, centre, 10, 6)["active"] = false;
  // The watcher is an object of its own, so it is active while the boat is not.
  Json watcher = object("BoatAfterThirdKill");
  addComponent(watcher, component("Level4Script", {{"boatObj", path_ + "/" + name}}));
  add(std::move(watcher));
}

void WorldObjects::diverCrate(V3 at) { add(prefab("diver_crate", "DiverCrate" + std::to_string(count_++), at)); }

void WorldObjects::diverHull(V3 at, float turn) {
  add(turned(prefab("diver_hull", "DiverHull" + std::to_string(count_++), at), turn));
}

// HumanKill hides the second and third child of an object named "ScubaDiver" too (tank and bubbles),
// so each diver keeps that name inside a holder of its own.
void WorldObjects::scubaDiver(V3 at, bool human) {
  const std::string holderName = (human ? "Snorkeler" : "ScubaDiver") + std::to_string(count_++);
  Json holder = object(holderName);
  const std::string base = path_ + "/" + holderName;
  Json refs = Json::array();
  Json loop = object("Route");
  // A diamond at constant height, starting at the diver's own position: 8 to each side and 8 deep.
  // The loop below counts to 4 and has to change with this list.
  const V3 points[] = {at, plus(at, {8, 0, 4}), plus(at, {0, 0, 8}), plus(at, {-8, 0, 4})};
  for (int i = 0; i < 4; ++i) {
    addChild(loop, object("Waypoint" + std::to_string(i), points[i]));
    refs.push_back(base + "/Route/Waypoint" + std::to_string(i));
  }
  Json diver = prefab("scuba_diver", human ? "Snorkeler" : "ScubaDiver", at);
  if (human) diver["tag"] = "human";
  addComponent(diver, mover(refs, 1.2f));
  addChild(holder, std::move(loop));
  addChild(holder, std::move(diver));
  add(std::move(holder));
}

void WorldObjects::swimmingGirl(V3 at, float lap) {
  const std::string name = "SwimmingGirl" + std::to_string(count_++);
  // The far end comes first because the girl starts at the second point: from x 5 with a lap of
  // 12, the waypoints are at x 17 and then 5.
  const Json refs = route(name + "Route", {plus(at, {lap, 0, 0}), at});
  Json girl = prefab("swimming_girl", name, at);
  girl["rotation"] = vec({0, 90, 0});
  addComponent(girl, mover(refs, 1.0f));
  add(std::move(girl));
}

void WorldObjects::ringChain(V3 first, int count, V3 step) {
  const std::string name = "BonusRingChain";
  Json chain = object(name);
  Json refs = Json::array();
  for (int i = 0; i < count; ++i) {
    // Rings are numbered from 0 within the chain and do not use the shared counter. The chain's
    // name is fixed, so a second chain in one holder would share its paths.
    const std::string ring = "Ring" + std::to_string(i);
    addChild(chain, prefab("ring", ring, plus(first, times(step, i))));
    refs.push_back(path_ + "/" + name + "/" + ring);
  }
  addComponent(chain, component("RingCalaculate", {{"totalChild", count}, {"ringCollections", refs}}));
  add(std::move(chain));
}

}  // namespace levelgen
