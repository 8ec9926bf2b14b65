#pragma once
// Small builders for scene-file JSON, so the generator reads as a description of the scene.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace levelgen {

using Json = nlohmann::ordered_json;

struct V3 {
  float x = 0, y = 0, z = 0;
};

Json vec(V3 v);
Json object(const std::string& name, V3 position = {});
Json prefab(const std::string& file, const std::string& name, V3 position = {});
Json component(const std::string& type, Json fields = Json::object());
Json& addChild(Json& parent, Json child);
Json& addComponent(Json& object, Json comp);
Json pathList(const std::vector<std::string>& paths);
// A looping sound source that plays while its object is active.
Json loopingSource(const std::string& name, const std::string& clip, bool active);

// One button or slider event: {"target", "component", "op"[, "arg"]}.
Json call(const std::string& target, const std::string& type, const std::string& op, Json arg = nullptr);

// Euler angles (degrees) that turn +Z at `from` toward `to`.
V3 lookAt(V3 from, V3 to);

// The player's shark "/Player": the shark prefab dressed as the shark chosen in the shop, with the wake
// rings its surface holder leaves and the meat pieces it scatters when it is eaten itself.
Json playerShark(V3 position);

// The camera rig that looks at the scene's "/Player" shark and follows its camera mount; the fog
// switches the shark's two trails.
Json sharkCameraRig(V3 position);

// A solid slab whose underside is the water surface at `surfaceY`: the shark cannot swim up out of the
// sea through it.
Json waterCeiling(const std::string& name, V3 centre, float surfaceY, float width, bool active);

}  // namespace levelgen
