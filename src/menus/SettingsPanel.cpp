/*
 * Changes the player's settings from button presses. Each change goes to the store first, and
 * `refresh` then rebuilds the labels from the store, so they show what was kept, after rounding
 * and clamping. A remap spans several frames: `startRemap` fills `waiting_` and captures the menu
 * focus, `update` looks for a pressed key, and `finishRemap` ends the wait before it acts on that
 * key. `waiting_` and the captured focus belong together, so code that clears one must release the
 * other.
 */
#include "menus/SettingsPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "menus/MenuFocus.h"
#include "menus/MenuObjects.h"
#include "menus/MenuSounds.h"
#include "state/PlayerSettings.h"

namespace {

// Rounds to the nearest whole percent, and values above 1 are fine: 0.25 gives "25%", 1.25 gives
// "125%".
std::string percent(float v) { return std::to_string(static_cast<int>(std::lround(v * 100))) + "%"; }

void setText(const eng::Ref<eng::Text>& label, const std::string& text) {
  if (eng::Text* t = label.get()) t->setText(text);
}

// An empty string stands for a slot with nothing bound.
std::string keyCaption(const std::string& key) { return key.empty() ? "-" : key; }

}  // namespace

void SettingsPanel::describe(eng::TypeBuilder<SettingsPanel>& b) {
  b.field("musicLabel", &SettingsPanel::musicLabel)
      .field("effectsLabel", &SettingsPanel::effectsLabel)
      .field("sensitivityLabel", &SettingsPanel::sensitivityLabel)
      .field("invertLabel", &SettingsPanel::invertLabel)
      .field("touchLabel", &SettingsPanel::touchLabel)
      .field("message", &SettingsPanel::message)
      .field("bindingLabels", &SettingsPanel::bindingLabels)
      .field("actions", &SettingsPanel::actions)
      .field("returnTo", &SettingsPanel::returnTo)
      .op("MusicDown", &SettingsPanel::MusicDown)
      .op("MusicUp", &SettingsPanel::MusicUp)
      .op("EffectsDown", &SettingsPanel::EffectsDown)
      .op("EffectsUp", &SettingsPanel::EffectsUp)
      .op("SensitivityDown", &SettingsPanel::SensitivityDown)
      .op("SensitivityUp", &SettingsPanel::SensitivityUp)
      .op("ToggleInvert", &SettingsPanel::ToggleInvert)
      .op("ToggleTouchControls", &SettingsPanel::ToggleTouchControls)
      .op("RemapKey", &SettingsPanel::RemapKey)
      .op("RemapPad", &SettingsPanel::RemapPad)
      .op("ResetControls", &SettingsPanel::ResetControls)
      .op("Close", &SettingsPanel::Close);
}

ControlBindings* SettingsPanel::bindings() { return engine().system<ControlBindings>(); }

// `refresh` leaves the message alone, so a line from an earlier visit would stay up if it were not
// cleared here.
void SettingsPanel::enabled() {
  say("");
  refresh();
}

void SettingsPanel::disabled() {
  // A panel hidden in the middle of a remap never reaches `finishRemap`, and the menu focus would
  // stay captured. The test keeps the panel from releasing a capture it did not take.
  if (waiting_) MenuFocus::setCaptured(false);
  waiting_.reset();
}

void SettingsPanel::refresh() {
  const auto* prefs = engine().system<eng::Prefs>();
  if (!prefs) return;
  setText(musicLabel, percent(prefs->getFloat(PlayerSettings::kMusicVolume, PlayerSettings::kDefaultVolume)));
  setText(effectsLabel, percent(prefs->getFloat(PlayerSettings::kEffectsVolume, PlayerSettings::kDefaultVolume)));
  setText(sensitivityLabel,
          percent(prefs->getFloat(PlayerSettings::kMouseSensitivity, PlayerSettings::kDefaultSensitivity)));
  // Reads as `toggle` does: a missing key or a value other than 1 is off.
  setText(invertLabel, prefs->getInt(PlayerSettings::kInvertClimb, 0) == 1 ? "On" : "Off");
  setText(touchLabel, prefs->getInt(PlayerSettings::kTouchControls, 0) == 1 ? "Always" : "On touch");
  const ControlBindings& keys = ControlBindings::of(engine());
  // Stops at the shorter of the two lists. An action name that is not known keeps whatever its
  // label showed before.
  for (std::size_t i = 0; i < actions.size() && i < bindingLabels.size(); ++i) {
    auto action = ControlBindings::actionNamed(actions[i]);
    if (!action) continue;
    const auto& slots = keys.slots(*action);
    // These are the two slots that `RemapKey` and `RemapPad` write. An action with "space" and no
    // pad button reads "space / -".
    setText(bindingLabels[i], keyCaption(slots[0]) + " / " + keyCaption(slots[ControlBindings::kFirstPadSlot]));
  }
}

void SettingsPanel::say(const std::string& text) { setText(message, text); }

void SettingsPanel::changeVolume(bool music, float step) {
  menuSound::button();
  auto* prefs = engine().system<eng::Prefs>();
  if (!prefs) return;
  const char* key = music ? PlayerSettings::kMusicVolume : PlayerSettings::kEffectsVolume;
  // Snapping to tenths keeps float error from building up over many presses and pulls odd stored
  // values onto the grid: 0.33 + 0.1 = 0.43 becomes 0.4. The clamp comes last, so a step up from 1
  // gives 1.1 and ends at 1 again.
  const float v =
      std::clamp(std::round((prefs->getFloat(key, PlayerSettings::kDefaultVolume) + step) * 10) / 10, 0.f, 1.f);
  prefs->setFloat(key, v);
  // The audio system takes both volumes together, so the untouched one is read back too. This has
  // to follow the write above, or the old value would be applied.
  if (auto* audio = engine().system<eng::AudioSystem>())
    audio->setVolumes(prefs->getFloat(PlayerSettings::kMusicVolume, PlayerSettings::kDefaultVolume),
                      prefs->getFloat(PlayerSettings::kEffectsVolume, PlayerSettings::kDefaultVolume));
  refresh();
}

void SettingsPanel::changeSensitivity(float step) {
  menuSound::button();
  auto* prefs = engine().system<eng::Prefs>();
  if (!prefs) return;
  const float now = prefs->getFloat(PlayerSettings::kMouseSensitivity, PlayerSettings::kDefaultSensitivity);
  // No rounding as for the volume, because a step of 0.25 is exact in binary. A press at either
  // limit stores the limit again.
  prefs->setFloat(PlayerSettings::kMouseSensitivity,
                  std::clamp(now + step, PlayerSettings::kMinSensitivity, PlayerSettings::kMaxSensitivity));
  refresh();
}

void SettingsPanel::toggle(const char* key) {
  menuSound::button();
  auto* prefs = engine().system<eng::Prefs>();
  if (!prefs) return;
  // A key that was never stored reads as 0, so the first press turns the setting on.
  prefs->setInt(key, prefs->getInt(key, 0) == 1 ? 0 : 1);
  refresh();
}

void SettingsPanel::startRemap(const std::string& action, int slot) {
  menuSound::button();
  auto named = ControlBindings::actionNamed(action);
  // Nothing is captured on this path. It also lets `finishRemap` use the bindings without a null
  // test of its own.
  if (!named || !bindings()) {
    say("Cannot remap '" + action + "'");
    return;
  }
  // The frame number lets `update` skip the press that is still down in this frame. Choosing
  // another row while waiting replaces the earlier wait.
  waiting_ = Waiting{*named, slot, time().frameCount()};
  MenuFocus::setCaptured(true);
  say(std::string(slot >= ControlBindings::kFirstPadSlot ? "Press a gamepad button for " : "Press a key for ") +
      ControlBindings::name(*named) + " (Esc cancels)");
}

// The key that went down this frame, if any; the press that chose the row does not count.
void SettingsPanel::update() {
  if (!waiting_ || time().frameCount() == waiting_->since) return;
  const auto* input = engine().system<eng::Input>();
  if (!input) return;
  // When two keys go down in the same frame, the one listed first wins. The return is needed since
  // `finishRemap` has emptied `waiting_`.
  for (const std::string& key : eng::allKeyNames()) {
    if (!input->keyDown(key)) continue;
    finishRemap(key);
    return;
  }
}

void SettingsPanel::finishRemap(const std::string& key) {
  // Copied out before the reset, which destroys the stored value.
  const Waiting w = *waiting_;
  waiting_.reset();
  MenuFocus::setCaptured(false);
  // Tested before the rebind, so Esc cannot be bound from this panel, and it cancels a pad remap
  // as well.
  if (key == "escape") {
    say("Unchanged");
    return;
  }
  ControlBindings* keys = bindings();
  // `rebind` hands back a text only when it refuses. The reason is shown then, and nothing is
  // saved.
  if (auto refused = keys->rebind(w.action, w.slot, key)) {
    say(*refused);
    return;
  }
  if (auto* prefs = engine().system<eng::Prefs>()) keys->save(*prefs);
  say(std::string(ControlBindings::name(w.action)) + " is now " + key);
  refresh();
}

void SettingsPanel::ResetControls() {
  menuSound::button();
  ControlBindings* keys = bindings();
  if (!keys) return;
  keys->resetToDefaults();
  // Without a store the defaults still hold in the running game; they are just not written.
  if (auto* prefs = engine().system<eng::Prefs>()) keys->save(*prefs);
  say("Controls back to the defaults");
  refresh();
}

void SettingsPanel::Close() {
  menuSound::button();
  menu::setShown(returnTo, true);
  gameObject().setActive(false);
}
