#pragma once

namespace eng {
class Engine;
}

// Starts the ads manager's rewarded video for a button that offers one; with none ready, says so on
// screen instead of leaving the press unanswered. True when a video started.
bool playRewardedVideo(eng::Engine& engine);
