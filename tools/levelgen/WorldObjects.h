#pragma once
// The objects a level holds besides its targets: pick-ups, breakables with a diver inside, boats with
// an audience, divers and the swimming girl killed on contact. Each goes into one holder object (a
// level group, or a root of the free-mode scene) whose scene path the builder is given.
#include <string>
#include <vector>

#include "SceneJson.h"

namespace levelgen {

class WorldObjects {
 public:
  WorldObjects(std::string holderPath, Json& holder) : path_(std::move(holderPath)), holder_(holder) {}

  // Bobbing on the water; the open mouth launches them.
  void balloons(V3 first, int count, V3 step);
  // Coin bags in a row; the prefab's bags play the sparkle on the shark, `plain` ones leave a copy.
  void coinBags(V3 first, int count, V3 step, bool plain = false);
  void chest(V3 at, float turn = 0);
  // A boat of spectators sailing a loop; struck, it sinks and its audience changes. Gives its entry.
  Json& audienceBoat(const std::string& name, V3 centre, float halfWidth, float halfDepth);
  // The same boat held back until the third person is eaten.
  void boatAfterThirdKill(V3 centre);
  // Breakables with a health bar that release the diver inside on the second strike.
  void diverCrate(V3 at);
  void diverHull(V3 at, float turn = 0);
  // Divers killed on contact, swimming short loops; `human` ones bleed through the shark's head effect.
  void scubaDiver(V3 at, bool human = false);
  void swimmingGirl(V3 at, float lapLength);
  // Rings shown one at a time, each revealed by the one collected (or the prey eaten) before it.
  void ringChain(V3 first, int count, V3 step);

 private:
  Json& add(Json object);
  // A closed loop of waypoints under a new holder object; gives their paths in travel order.
  Json route(const std::string& name, const std::vector<V3>& points);

  std::string path_;
  Json& holder_;
  int count_ = 0;
};

}  // namespace levelgen
