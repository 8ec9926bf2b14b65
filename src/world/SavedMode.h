#pragma once

namespace eng {
class Engine;
}

namespace world {

// Hunting levels 5 and 13, where every eaten prey reveals the next ring of the chain.
bool preyRevealsRings(const eng::Engine& engine);

}  // namespace world
