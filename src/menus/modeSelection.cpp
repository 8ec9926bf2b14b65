/*
 * Lets the player pick a mode and opens the panel that follows. The choice is held in the saved
 * mode keys, not in a member: `_OnModeHandler` stores it with `selectMode`, then `_OnNext` and the
 * delayed `OnPanelShow` read it back with `selectedMode`. Calling `_OnNext` without a pick
 * therefore goes on with the hunting mode stored by `enabled`.
 */
#include "menus/modeSelection.h"

#include "engine/store/Prefs.h"
#include "menus/MenuObjects.h"
#include "menus/MenuSounds.h"
#include "state/SelectedMode.h"

namespace {

struct Mode {
  const char* button;
  SelectedMode mode;
  const char* chosenLine;
};
// `button` is compared with the name of the pressed object, so it must match the scene.
constexpr Mode kModes[] = {
    {"hunting", SelectedMode::Hunting, "Hunting Mode...."},
    {"fun", SelectedMode::Fun, "Fun Mode...."},
    {"free", SelectedMode::Free, "Free Mode...."},
};

// Children 0 to 2 of the panel are what shows while a mode is being chosen.
constexpr size_t kChoiceParts = 3;

}  // namespace

void modeSelection::describe(eng::TypeBuilder<modeSelection>& b) {
  b.field("modeButton", &modeSelection::modeButton)
      .field("nextPanel", &modeSelection::nextPanel)
      .field("loadingPanel", &modeSelection::loadingPanel)
      .op("_OnModeHandler", &modeSelection::_OnModeHandler)
      .op("_OnNext", &modeSelection::_OnNext)
      .op("_OnBack", &modeSelection::_OnBack)
      .op("OnPanelShow", &modeSelection::OnPanelShow);
}

// The keys are cleared whatever the button list holds, so that exactly one mode is ever in force.
void modeSelection::Hide() {
  eng::Prefs* prefs = engine().system<eng::Prefs>();
  if (!prefs) return;
  selectMode(*prefs, SelectedMode::None);
}

void modeSelection::showChoiceParts(bool shown) {
  for (size_t i = 0; i < kChoiceParts; ++i)
    if (eng::GameObject* part = gameObject().child(i)) part->setActive(shown);
}

void modeSelection::enabled() {
  Hide();
  // Undoes the hiding done by `_OnNext`; without it a reopened panel would come up without its
  // choices.
  showChoiceParts(true);
  menu::setShown(loadingPanel, false);
  OnStartMode();
}

void modeSelection::OnStartMode() {
  if (eng::Prefs* prefs = engine().system<eng::Prefs>()) selectMode(*prefs, SelectedMode::Hunting);
  log().line("Hunting Mode....");
}

void modeSelection::_OnModeHandler(eng::GameObject* btn) {
  // Clearing first means a null or unknown button leaves no mode selected, and `_OnNext` then
  // changes nothing.
  Hide();
  menuSound::button1();
  eng::Prefs* prefs = engine().system<eng::Prefs>();
  for (const Mode& m : kModes) {
    if (!btn || btn->name() != m.button) continue;
    if (eng::GameObject* mark = btn->child(0)) mark->setActive(true);
    if (prefs) selectMode(*prefs, m.mode);
    log().line(m.chosenLine);
    break;
  }
  _OnNext();
}

void modeSelection::_OnNext() {
  const SelectedMode mode = selectedMode(engine());
  if (mode == SelectedMode::Hunting || mode == SelectedMode::Fun) {
    showChoiceParts(false);
    // The choices vanish now and the level panel follows in a delayed call, so this object stays
    // active until `OnPanelShow` switches it off. Free mode needs no such step and switches over
    // at once.
    callLater("OnPanelShow", 0);
  } else if (mode == SelectedMode::Free) {
    gameObject().setActive(false);
    menu::setShown(nextPanel, 2, true);
  }
}

void modeSelection::OnPanelShow() {
  const SelectedMode mode = selectedMode(engine());
  if (mode == SelectedMode::Hunting) {
    menu::setShown(nextPanel, 0, true);
    log().line("Hunting Mode...");
  } else if (mode == SelectedMode::Fun) {
    menu::setShown(nextPanel, 1, true);
    log().line("Fun Mode...");
  } else if (mode == SelectedMode::Free) {
    log().line("Free Mode...");
  }
  gameObject().setActive(false);
}

// The stored mode is not cleared on this way out.
void modeSelection::_OnBack() {
  menuSound::button();
  engine().scenes().load("SharkSelection");
}
