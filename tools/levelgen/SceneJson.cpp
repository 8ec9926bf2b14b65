/*
 * Builds the nested JSON objects that make up a scene. The basic builders return a value which the
 * caller extends and then hands to addChild or addComponent, and these append it to the parent's
 * "children" or "components" list. The larger builders further down combine them into sound
 * sources, the shark, its camera and the water slab. References between objects are path strings,
 * so a renamed object breaks whatever points at it.
 */
#include "SceneJson.h"

#include <cmath>
#include <numbers>

#include "SharkLooks.h"

namespace levelgen {

Json vec(V3 v) { return Json::array({v.x, v.y, v.z}); }

Json object(const std::string& name, V3 position) {
  Json o{{"name", name}};
  // The origin is left implicit here, whereas prefab() writes its position even when it is zero.
  if (position.x != 0 || position.y != 0 || position.z != 0) o["position"] = vec(position);
  return o;
}

Json prefab(const std::string& file, const std::string& name, V3 position) {
  Json o{{"prefab", "prefabs/" + file + ".json"}, {"name", name}};
  o["position"] = vec(position);
  return o;
}

Json component(const std::string& type, Json fields) {
  Json c{{"type", type}};
  if (!fields.empty()) c["fields"] = std::move(fields);
  return c;
}

Json& addChild(Json& parent, Json child) {
  // The first call creates the list, since indexing adds a null that push_back turns into an
  // array. The returned reference holds only until the next child is added, which may move the
  // elements.
  Json& list = parent["children"];
  list.push_back(std::move(child));
  return list.back();
}

Json& addComponent(Json& object, Json comp) {
  Json& list = object["components"];
  list.push_back(std::move(comp));
  return list.back();
}

Json pathList(const std::vector<std::string>& paths) {
  Json list = Json::array();
  for (const auto& p : paths) list.push_back(p);
  return list;
}

Json call(const std::string& target, const std::string& type, const std::string& op, Json arg) {
  Json e{{"target", target}, {"component", type}, {"op", op}};
  // Only null means "no argument"; 0, false and an empty string are still written.
  if (!arg.is_null()) e["arg"] = std::move(arg);
  return Json::array({e});
}

V3 lookAt(V3 from, V3 to) {
  const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
  const float toDeg = 180.0f / std::numbers::pi_v<float>;
  const float yaw = std::atan2(dx, dz) * toDeg;
  // Positive pitch looks down: from (0, 10, 0) to (0, 0, 10), dy is -10 over a horizontal 10,
  // giving pitch 45 and yaw 0.
  const float pitch = -std::atan2(dy, std::sqrt(dx * dx + dz * dz)) * toDeg;
  return {std::round(pitch * 10) / 10, std::round(yaw * 10) / 10, 0};
}

Json loopingSource(const std::string& name, const std::string& clip, bool active) {
  Json o = object(name);
  if (!active) o["active"] = false;
  // Music and ambience take turns as the shark dives and surfaces: they fade rather than cut.
  addComponent(
      o, component("AudioSource", {{"clip", clip}, {"loop", true}, {"playOnEnable", true}, {"fadeSeconds", 1.5}}));
  return o;
}

Json playerShark(V3 position) {
  constexpr int kMeatPieces = 6;
  Json meat = Json::array();
  for (int i = 0; i < kMeatPieces; ++i) meat.push_back({{"prefab", "prefabs/meat_piece.json"}});
  // The name must stay "Player", because sharkCameraRig refers to "/Player" and its children.
  Json shark = prefab("shark", "Player", position);
  Json wake = {{"waterRingEffect", {{"prefab", "prefabs/wake_ring_effect.json"}}}};
  shark["overrides"] = {
      {"",
       {{"components",
         {{"PlayerStats", {{"fields", {{"meatObjArray", meat}}}}}, {"SetYPostionScript", {{"fields", wake}}}}}}},
      {"Model", {{"components", {{"SetSharkTexture", {{"fields", {{"myMat", sharkMaterials<Json>()}}}}}}}}}};
  return shark;
}

Json sharkCameraRig(V3 position) {
  Json rig = prefab("camera_rig", "Main Camera", position);
  rig["overrides"] = {
      {"",
       {{"components",
         {{"SimpleFixedCamera",
           {{"fields", {{"lookTarget", "/Player"}, {"cameraTargetPosition", "/Player/CameraMount"}}}}},
          {"SimpleFreeCamera", {{"fields", {{"lookTarget", "/Player"}}}}},
          {"FogControl", {{"fields", {{"trailArr", pathList({"/Player/TrailLeft", "/Player/TrailRight"})}}}}}}}}}};
  return rig;
}

Json waterCeiling(const std::string& name, V3 centre, float surfaceY, float width, bool active) {
  constexpr float kThickness = 2;
  // The box is centred on its object, so it is raised by half its thickness: a surface at 90 puts
  // the centre at 91 and the slab from 90 to 92. The centre's own y is ignored.
  Json o = object(name, {centre.x, surfaceY + kThickness / 2, centre.z});
  if (!active) o["active"] = false;
  addComponent(o, component("BoxCollider", {{"size", Json::array({width, kThickness, width})}}));
  return o;
}

}  // namespace levelgen
