#include "state/VariableIntilize.h"

#include "engine/store/Prefs.h"
#include "state/Constant.h"

void VariableIntilize::started() {
  time().setTimeScale(1);
  eng::Prefs* prefs = engine().system<eng::Prefs>();
  if (!prefs) return;
  // The first run's keys are saved as one: a crash half way would leave a store that looks set up.
  eng::Prefs::Change firstRun(prefs);
  auto ensureInt = [&](const std::string& key, int value) {
    if (!prefs->has(key)) prefs->setInt(key, value);
  };
  if (!prefs->has(Constant::_Cash)) prefs->setFloat(Constant::_Cash, 500.0f);
  ensureInt(Constant::_CurrentLevel, 1);
  ensureInt(Constant::_LevelCompleted, 1);
  ensureInt(Constant::_Weapon4, 0);
  ensureInt(Constant::_Weapon5, 0);
  if (!prefs->has("RateUs")) prefs->setString("RateUs", "no");
  ensureInt("tutorial", 0);
  ensureInt("huntingMode", 0);
  ensureInt("funMode", 0);
  ensureInt("freeMode", 0);
  ensureInt("hLevelSelection", 1);
  ensureInt("hLevelComplete", 1);
  ensureInt("fLevelSelection", 0);
  ensureInt("fLevelComplete", 1);
}
