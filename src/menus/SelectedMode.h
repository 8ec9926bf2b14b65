#pragma once

namespace eng {
class Engine;
}

// The mode chosen on the mode panel, from its three saved keys.
enum class SelectedMode { Hunting, Fun, Free, None };

// Hunting and fun mode come first, as they share the gameplay scene; without a store, none.
SelectedMode selectedMode(const eng::Engine& engine);
// The scene the selected mode plays in: "Level1", "FreeMode", or "" with no mode selected.
const char* sceneOfSelectedMode(const eng::Engine& engine);
