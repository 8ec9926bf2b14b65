#pragma once

// The player's settings in the store, beside the control bindings: the settings panel writes them,
// the components that use them read them when they start.
struct PlayerSettings {
  static constexpr const char* kMusicVolume = "MusicVolume";
  static constexpr const char* kEffectsVolume = "EffectsVolume";
  static constexpr const char* kMouseSensitivity = "MouseSensitivity";
  // 1: the climb control dives and the dive control climbs.
  static constexpr const char* kInvertClimb = "InvertClimb";
  // 1: the on-screen touch controls show from the start (a touch screen without a phone's platform,
  // a kiosk); 0: they come up on the first touch, or at once on a phone.
  static constexpr const char* kTouchControls = "TouchControls";

  static constexpr float kDefaultVolume = 1;
  static constexpr float kDefaultSensitivity = 1;
  static constexpr float kMinSensitivity = 0.25f;
  static constexpr float kMaxSensitivity = 3;
};
