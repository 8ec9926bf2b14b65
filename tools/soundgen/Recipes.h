#pragma once
#include "Synth.h"

namespace soundgen {

// User interface.
Samples buttonClick();
Samples buttonClickSoft();
Samples typingTick();
// Cues heard over and over come in takes (0, 1, 2, ...): the same sound, played a little differently.
// Pick-ups and breakables.
Samples ringCollect(int take);
Samples coinCollect(int take);
Samples bottleBreak(int take);
// Water.
Samples splash(int take);
Samples underwaterAmbience();
// Creatures.
Samples birdCaught(int take);
Samples enemyDied(int take);
Samples maleCry(int variant);
Samples femaleCry(int variant);
// Level end.
Samples levelComplete();
Samples levelFail();
// Background music.
Samples musicLoop();

}  // namespace soundgen
