#pragma once
#include "state/SavedKeys.h"

namespace eng {
class Engine;
class Prefs;
}  // namespace eng

// The mode chosen on the mode panel, from its three saved keys.
enum class SelectedMode { Hunting, Fun, Free, None };

// The one reader of the mode keys: hunting, then fun, then free; the first at 1 is the mode. None when
// no key is 1, or when the engine has no settings store.
SelectedMode selectedMode(const eng::Prefs& prefs);
SelectedMode selectedMode(const eng::Engine& engine);

// Makes `mode` the selected one: its key 1 and the other two 0 (all three 0 for None).
void selectMode(eng::Prefs& prefs, SelectedMode mode);

// The level keys of a level mode: hunting's for Hunting, fun's for any other mode (free mode has none
// of its own).
const IntKey& levelSelectionKey(SelectedMode mode);
const IntKey& levelsUnlockedKey(SelectedMode mode);

// The level selected for `mode`, read with the key's default of 1.
int selectedLevel(const eng::Engine& engine, SelectedMode mode);
