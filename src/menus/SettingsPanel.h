#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "state/ControlBindings.h"
#include "state/PlayerSettings.h"

namespace eng {
class Text;
}

// The settings panel, opened from the main menu and the pause panel: music and effects volume, mouse
// sensitivity, invert climb, and the keys and pad buttons of the play actions. Everything is written to
// the store at once. A remap waits for the next key (or pad button) pressed; Esc cancels it, and a key
// that another action holds is refused with a message saying which.
class SettingsPanel : public eng::Component {
 public:
  static constexpr const char* kTypeName = "SettingsPanel";
  static void describe(eng::TypeBuilder<SettingsPanel>& b);

  static constexpr float kVolumeStep = 0.1f;
  static constexpr float kSensitivityStep = 0.25f;

  eng::Ref<eng::Text> musicLabel;
  eng::Ref<eng::Text> effectsLabel;
  eng::Ref<eng::Text> sensitivityLabel;
  eng::Ref<eng::Text> invertLabel;
  eng::Ref<eng::Text> touchLabel;
  eng::Ref<eng::Text> message;
  // One label per entry of `actions`, showing its key and pad button.
  std::vector<eng::Ref<eng::Text>> bindingLabels;
  std::vector<std::string> actions;
  // Closing shows `returnTo` again and hides this panel.
  eng::Ref<eng::GameObject> returnTo;

  void enabled() override;
  void disabled() override;
  void update() override;

  void MusicDown() { changeVolume(true, -kVolumeStep); }
  void MusicUp() { changeVolume(true, kVolumeStep); }
  void EffectsDown() { changeVolume(false, -kVolumeStep); }
  void EffectsUp() { changeVolume(false, kVolumeStep); }
  void SensitivityDown() { changeSensitivity(-kSensitivityStep); }
  void SensitivityUp() { changeSensitivity(kSensitivityStep); }
  void ToggleInvert() { toggle(PlayerSettings::kInvertClimb); }
  void ToggleTouchControls() { toggle(PlayerSettings::kTouchControls); }
  // Waits for the key (or pad button) to bind to the named action.
  void RemapKey(const std::string& action) { startRemap(action, 0); }
  void RemapPad(const std::string& action) { startRemap(action, ControlBindings::kFirstPadSlot); }
  void ResetControls();
  void Close();

 private:
  struct Waiting {
    ControlAction action;
    int slot;
    long long since;
  };

  void changeVolume(bool music, float step);
  void changeSensitivity(float step);
  // Flips a stored on/off setting between 0 and 1.
  void toggle(const char* key);
  void startRemap(const std::string& action, int slot);
  void finishRemap(const std::string& key);
  void refresh();
  void say(const std::string& text);
  ControlBindings* bindings();

  std::optional<Waiting> waiting_;
};
