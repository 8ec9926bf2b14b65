#include "FreePrey.h"

#include <string>
#include <vector>

namespace freegen {
namespace {

using levelgen::addChild;
using levelgen::addComponent;
using levelgen::component;
using levelgen::object;
using levelgen::prefab;
using levelgen::V3;
using levelgen::vec;

// Heights and distances that follow from the free-mode environment placed at (303, 96, 0): its water
// surface, the top of its sea floor and where its shore begins.
constexpr V3 kOrigin{303, 96, 0};
constexpr float kWaterLine = 90;
constexpr float kFloorTop = 56;
constexpr float kShoreZ = 205;
constexpr const char* kPreyPath = "/Prey";

V3 offset(V3 base, float dx, float dy, float dz) { return {base.x + dx, base.y + dy, base.z + dz}; }

// A closed route of waypoints as children of `holder`, listed in travel order.
Json route(Json& holder, const std::vector<V3>& points) {
  const std::string holderPath = std::string(kPreyPath) + "/" + holder["name"].get<std::string>();
  Json refs = Json::array();
  for (size_t i = 0; i < points.size(); ++i) {
    const std::string name = "Waypoint" + std::to_string(i);
    addChild(holder, object(name, points[i]));
    refs.push_back(holderPath + "/" + name);
  }
  return refs;
}

// Men and women spread along the beach, swimming, on tubes and on a jet ski; each heads for the shore
// and back out.
void addSwimmers(Json& group) {
  const char* prefabs[] = {"swimmer_male",        "swimmer_female_swimming", "tube_rider_male",
                           "jetski_rider_female", "tube_swimmer_male",       "swimmer_female_swimming_top"};
  for (int i = 0; i < 6; ++i) {
    const std::string name = "Swimmer" + std::to_string(i);
    const V3 start{kOrigin.x - 60 + 24.0f * i, kWaterLine - 0.4f, 10.0f + 12 * (i % 3)};
    Json holder = object(name + "Route");
    const Json refs = route(holder, {{start.x, start.y, kShoreZ - 15}, start});
    Json s = prefab(prefabs[i], name, start);
    addComponent(s, component("WaypointController", {{"waypoints", refs}, {"movementSpeed", 1.0f}}));
    addChild(group, std::move(holder));
    addChild(group, std::move(s));
  }
}

// Birds gliding low over the water; gravity off so they stay in the air until caught.
void addBirds(Json& group) {
  for (int i = 0; i < 4; ++i) {
    Json b = prefab("bird", "Bird" + std::to_string(i),
                    {kOrigin.x - 45 + 30.0f * i, kWaterLine + 2.5f + (i % 2), -25.0f + 15 * (i % 2)});
    b["overrides"] = {{"", {{"components", {{"Rigidbody", {{"fields", {{"useGravity", false}}}}}}}}}};
    addChild(group, std::move(b));
  }
}

// A school of fish in a block above the reef.
void addFish(Json& group) {
  constexpr int kPerRow = 5;
  for (int i = 0; i < 15; ++i) {
    const int row = i / kPerRow, col = i % kPerRow;
    Json f = prefab("fish", "Fish" + std::to_string(i),
                    {kOrigin.x - 10 + 4.0f * col + (row % 2) * 2, kFloorTop + 12 + 2.5f * row, 10.0f + 3 * col});
    f["rotation"] = vec({0, 90, 0});
    addChild(group, std::move(f));
  }
}

// One boat circling a rectangle well out from the swimmers.
void addBoat(Json& group) {
  const V3 c{kOrigin.x + 85, kWaterLine, -10};
  Json holder = object("BoatRoute");
  const Json refs =
      route(holder, {offset(c, 20, 0, 0), offset(c, 20, 0, 40), offset(c, -20, 0, 40), offset(c, -20, 0, 0)});
  Json b = prefab("attack_boat", "Boat", offset(c, -20, 0, 0));
  b["overrides"] = {{"", {{"components", {{"WaypointController", {{"fields", {{"waypoints", refs}}}}}}}}}};
  addChild(group, std::move(holder));
  addChild(group, std::move(b));
}

}  // namespace

Json buildPrey() {
  Json group = object(std::string(kPreyPath).substr(1));
  addSwimmers(group);
  addBirds(group);
  addFish(group);
  addBoat(group);
  return group;
}

}  // namespace freegen
