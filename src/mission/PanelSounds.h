#pragma once

// The click cue of the panels, through the scene's sound manager when it has one.
void playButtonSound();
