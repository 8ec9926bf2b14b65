/*
 * Pairs each clip name with a function that makes its samples: first the single clips, then the
 * cues with takes, then the numbered cries. Building the list synthesises nothing; that work waits
 * until a caller invokes make.
 */
#include "ClipCatalog.h"

#include <utility>

#include "Recipes.h"

namespace soundgen {

std::vector<ClipRecipe> clipCatalog() {
  std::vector<ClipRecipe> clips = {
      {"ButtonClick", buttonClick},
      {"ButtonClick1", buttonClickSoft},
      {"textSound", typingTick},
      {"LevelCompleteSound", levelComplete},
      {"LevelFailSound", levelFail},
      {"bgMusic", musicLoop},
      {"underwaterAmbience", underwaterAmbience},
  };
  // The engine finds "<name>_2" and on beside "<name>" and picks one each time the cue plays.
  const std::pair<const char*, Samples (*)(int)> takes[] = {
      {"ringCollectSound", ringCollect}, {"coinCollect", coinCollect}, {"bottleBreak", bottleBreak},
      {"splashSound", splash},           {"birdDiedClip", birdCaught}, {"enemyDiedSound", enemyDied},
  };
  // Take 0 keeps the bare name, giving splashSound, splashSound_2 and splashSound_3. The recipe
  // outlives this loop, so make and take are captured by value.
  for (const auto& [name, make] : takes)
    for (int take = 0; take < kTakes; ++take)
      clips.push_back({take == 0 ? std::string(name) : std::string(name) + "_" + std::to_string(take + 1),
                       [make, take] { return make(take); }});
  // Names count from 1 and variants from 0: maleDie1 plays maleCry(0).
  for (int v = 0; v < 3; ++v) {
    clips.push_back({"maleDie" + std::to_string(v + 1), [v] { return maleCry(v); }});
    clips.push_back({"femaleDie" + std::to_string(v + 1), [v] { return femaleCry(v); }});
  }
  return clips;
}

}  // namespace soundgen
