#pragma once
#include "Synth.h"

namespace soundgen {

// User interface.
Samples buttonClick();
Samples buttonClickSoft();
Samples typingTick();
// Pick-ups and breakables.
Samples ringCollect();
Samples coinCollect();
Samples bottleBreak();
// Water.
Samples splash();
Samples underwaterAmbience();
// Creatures.
Samples birdCaught();
Samples enemyDied();
Samples maleCry(int variant);
Samples femaleCry(int variant);
// Level end.
Samples levelComplete();
Samples levelFail();
// Background music.
Samples musicLoop();

}  // namespace soundgen
