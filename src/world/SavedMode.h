#pragma once

namespace eng {
class Engine;
}

// The mode and level the player chose, as the saved keys hold them (read with their defaults when the
// engine has no settings store).
namespace world {

bool isHuntingMode(const eng::Engine& engine);
// "hLevelSelection", 1 when it was never written.
int huntingLevel(const eng::Engine& engine);
// Hunting levels 5 and 13, where every eaten prey reveals the next ring of the chain.
bool preyRevealsRings(const eng::Engine& engine);

}  // namespace world
