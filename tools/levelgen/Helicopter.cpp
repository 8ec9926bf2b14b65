/*
 * Builds the helicopter from primitive parts and, as a separate object, the waypoints it flies
 * between. Both functions read the same route table, but the helicopter refers to its waypoints by
 * absolute path, so the route holder must stand at the scene root under its own name. The parts
 * hang from one parent that carries the movement, while the rotor has an animation of its own.
 */
#include "Helicopter.h"

#include <string>
#include <vector>

namespace levelgen {
namespace {

constexpr float kAltitude = 118;
// The first point is also where the helicopter starts, so reordering the list moves its start too.
const std::vector<V3> kRoute = {{60, kAltitude, 120}, {200, kAltitude, 140}, {230, kAltitude, 40}, {80, kAltitude, 20}};

Json part(const std::string& name, const char* primitive, const char* color, V3 position, V3 scale, V3 rotation = {}) {
  Json o = object(name, position);
  if (rotation.x != 0 || rotation.y != 0 || rotation.z != 0) o["rotation"] = vec(rotation);
  o["scale"] = vec(scale);
  addComponent(o, component("MeshRenderer", {{"primitive", primitive}, {"color", color}}));
  return o;
}

// The rotor turns a full circle every quarter second.
Json rotor() {
  // The last key, 360 degrees, is the same pose as the first, so the loop joins without a jump.
  Json spin = component(
      "LegacyAnimation",
      {{"clip", "Spin"},
       {"playAutomatically", true},
       {"clips",
        Json::array({{{"name", "Spin"},
                      {"length", 0.25},
                      {"wrap", "loop"},
                      {"tracks", Json::array({{{"property", "rotation"},
                                               {"keys", Json::array({{{"t", 0}, {"v", {0, 0, 0}}},
                                                                     {{"t", 0.125}, {"v", {0, 180, 0}}},
                                                                     {{"t", 0.25}, {"v", {0, 360, 0}}}})}}})}}})}});
  Json hub = object("Rotor", {0, 1.3f, 0});
  addComponent(hub, std::move(spin));
  addChild(hub, part("Blade", "box", "#2a2a2a", {}, {9, 0.06f, 0.35f}));
  addChild(hub, part("Blade", "box", "#2a2a2a", {}, {0.35f, 0.06f, 9}));
  return hub;
}

}  // namespace

Json helicopterRoute() {
  Json holder = object("HelicopterRoute");
  for (size_t i = 0; i < kRoute.size(); ++i) addChild(holder, object("Waypoint" + std::to_string(i), kRoute[i]));
  return holder;
}

Json helicopter() {
  Json refs = Json::array();
  // These names must match the ones helicopterRoute() gives its children; for i = 2 the path is
  // /HelicopterRoute/Waypoint2.
  for (size_t i = 0; i < kRoute.size(); ++i) refs.push_back("/HelicopterRoute/Waypoint" + std::to_string(i));
  Json o = object("Helicopter", kRoute[0]);
  addComponent(o, component("WaypointController", {{"waypoints", refs}, {"movementSpeed", 9}}));
  // The nose points along +z: the window sits forward at z 1.05 and the tail fin back at z -4.6.
  addChild(o, part("Cabin", "sphere", "#d23b2f", {}, {2, 1.8f, 3.2f}));
  addChild(o, part("Window", "sphere", "#9fd8f0", {0, 0.25f, 1.05f}, {1.5f, 1, 1.4f}));
  addChild(o, part("TailBoom", "box", "#d23b2f", {0, 0.3f, -3}, {0.4f, 0.4f, 3.5f}));
  addChild(o, part("TailFin", "box", "#f0f0f0", {0, 0.9f, -4.6f}, {0.1f, 1.1f, 0.6f}));
  addChild(o, part("SkidLeft", "box", "#3a3a3a", {-0.8f, -1.1f, 0}, {0.12f, 0.12f, 3}));
  addChild(o, part("SkidRight", "box", "#3a3a3a", {0.8f, -1.1f, 0}, {0.12f, 0.12f, 3}));
  addChild(o, rotor());
  return o;
}

}  // namespace levelgen
