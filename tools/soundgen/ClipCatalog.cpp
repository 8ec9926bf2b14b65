#include "ClipCatalog.h"

#include "Recipes.h"

namespace soundgen {

std::vector<ClipRecipe> clipCatalog() {
  std::vector<ClipRecipe> clips = {
      {"ButtonClick", buttonClick},
      {"ButtonClick1", buttonClickSoft},
      {"textSound", typingTick},
      {"ringCollectSound", ringCollect},
      {"coinCollect", coinCollect},
      {"bottleBreak", bottleBreak},
      {"splashSound", splash},
      {"birdDiedClip", birdCaught},
      {"enemyDiedSound", enemyDied},
      {"LevelCompleteSound", levelComplete},
      {"LevelFailSound", levelFail},
      {"bgMusic", musicLoop},
      {"underwaterAmbience", underwaterAmbience},
  };
  for (int v = 0; v < 3; ++v) {
    clips.push_back({"maleDie" + std::to_string(v + 1), [v] { return maleCry(v); }});
    clips.push_back({"femaleDie" + std::to_string(v + 1), [v] { return femaleCry(v); }});
  }
  return clips;
}

}  // namespace soundgen
