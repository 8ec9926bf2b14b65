#include "menus/modeSelection.h"

#include "engine/store/Prefs.h"
#include "menus/MenuObjects.h"
#include "menus/MenuSounds.h"

namespace {

struct Mode {
  const char* button;
  const char* key;
  const char* chosenLine;
};
constexpr Mode kModes[] = {
    {"hunting", "huntingMode", "Hunting Mode...."},
    {"fun", "funMode", "Fun Mode...."},
    {"free", "freeMode", "Free Mode...."},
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
  for (const Mode& m : kModes) prefs->setInt(m.key, 0);
}

bool modeSelection::modeIs(const char* key) const {
  const eng::Prefs* prefs = engine().system<eng::Prefs>();
  return prefs && prefs->getInt(key) == 1;
}

void modeSelection::showChoiceParts(bool shown) {
  for (size_t i = 0; i < kChoiceParts; ++i)
    if (eng::GameObject* part = gameObject().child(i)) part->setActive(shown);
}

void modeSelection::enabled() {
  Hide();
  showChoiceParts(true);
  menu::setShown(loadingPanel, false);
  OnStartMode();
}

void modeSelection::OnStartMode() {
  if (eng::Prefs* prefs = engine().system<eng::Prefs>()) prefs->setInt("huntingMode", 1);
  log().line("Hunting Mode....");
}

void modeSelection::_OnModeHandler(eng::GameObject* btn) {
  Hide();
  menuSound::button1();
  eng::Prefs* prefs = engine().system<eng::Prefs>();
  for (const Mode& m : kModes) {
    if (!btn || btn->name() != m.button) continue;
    if (eng::GameObject* mark = btn->child(0)) mark->setActive(true);
    if (prefs) prefs->setInt(m.key, 1);
    log().line(m.chosenLine);
    break;
  }
  _OnNext();
}

void modeSelection::_OnNext() {
  if (modeIs("huntingMode") || modeIs("funMode")) {
    showChoiceParts(false);
    callLater("OnPanelShow", 0);
  } else if (modeIs("freeMode")) {
    gameObject().setActive(false);
    menu::setShown(nextPanel, 2, true);
  }
}

void modeSelection::OnPanelShow() {
  if (modeIs("huntingMode")) {
    menu::setShown(nextPanel, 0, true);
    log().line("Hunting Mode...");
  } else if (modeIs("funMode")) {
    menu::setShown(nextPanel, 1, true);
    log().line("Fun Mode...");
  } else if (modeIs("freeMode")) {
    log().line("Free Mode...");
  }
  gameObject().setActive(false);
}

void modeSelection::_OnBack() {
  menuSound::button();
  engine().scenes().load("SharkSelection");
}
