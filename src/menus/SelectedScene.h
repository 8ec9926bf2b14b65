#pragma once

namespace eng {
class Engine;
}

// The scene the selected mode plays in: "Level1", "FreeMode", or "" with no mode selected.
const char* sceneOfSelectedMode(const eng::Engine& engine);
