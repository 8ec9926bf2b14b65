#pragma once

// The menus' cues and music, through the scene's sound manager when it has one.
namespace menuSound {

void button();
void button1();
void splash();
// The background music source; the loading screens turn it down while the next scene loads.
void setMusicVolume(float volume);

}  // namespace menuSound
