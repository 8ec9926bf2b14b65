/*
 * Checks how key bindings are changed, saved and read back. An action has four slots, keyboard
 * keys first and pad buttons after them, and rebind() returns either a refusal message or an empty
 * optional. The first test needs no engine; the store tests use the fixture for settings that
 * outlive an engine and for a log that captures what load() reports.
 */
#include <optional>
#include <string>
#include <vector>

#include "StateFixture.h"
#include "state/ControlBindings.h"

namespace {

using Action = ControlAction;

TEST(ControlBindingsTest, RemapsAreRefusedWithAMessageWhenTheyClashOrNameTheWrongDevice) {
  struct Case {
    const char* what;
    Action action;
    int slot;
    std::string key;
    std::optional<std::string> refusal;
  };
  // The clashes come from the default bindings, where Climb holds e and Bite holds pad x. An empty
  // key clears a slot and is never a clash, so several slots may be empty at once.
  const std::vector<Case> cases = {
      {"a free key", Action::Dive, 0, "z", std::nullopt},
      {"a key another play action holds", Action::Dive, 0, "e", "'e' is taken by Climb"},
      {"the action's own other slot", Action::Sprint, 1, "left shift", "'left shift' is already bound to Sprint"},
      {"a menu key may also drive (different screens)", Action::Bite, 1, "return", std::nullopt},
      {"a pad button in a keyboard slot", Action::Bite, 0, "pad y", "Press a key on the keyboard"},
      {"a key in a pad slot", Action::Bite, 2, "x", "Press a gamepad button"},
      {"a free pad button", Action::Bite, 2, "pad y", std::nullopt},
      {"a pad button another action holds", Action::Camera, 2, "pad x", "'pad x' is taken by Bite"},
      {"a name that is no key", Action::Camera, 0, "banana", "'banana' is not a key"},
      {"clearing a slot", Action::Camera, 0, "", std::nullopt},
  };
  for (const Case& c : cases) {
    // A fresh object for each case keeps an accepted remap, such as z for Dive, from causing or
    // hiding a clash in a later one.
    ControlBindings bindings;
    const auto before = bindings.slots(c.action);
    EXPECT_EQ(bindings.rebind(c.action, c.slot, c.key), c.refusal) << c.what;
    if (c.refusal)
      EXPECT_EQ(bindings.slots(c.action), before) << c.what << ": nothing changes";
    else
      EXPECT_EQ(bindings.slots(c.action)[c.slot], c.key) << c.what;
  }
}

class ControlBindingsStoreTest : public StateFixture {};

TEST_F(ControlBindingsStoreTest, RemappedKeysAreSavedAndReadBackAfterARestart) {
  ControlBindings changed;
  // Dive and climb swap keys: each is a clash on its own, so the free key goes in between.
  ASSERT_FALSE(changed.rebind(Action::Dive, 0, "z"));
  ASSERT_FALSE(changed.rebind(Action::Climb, 0, "q"));
  ASSERT_FALSE(changed.rebind(Action::Dive, 0, "e"));
  ASSERT_FALSE(changed.rebind(Action::Bite, 2, "pad y"));
  changed.save(*prefs_);

  // Reopening replaces prefs_ with a new store on the same folder, so the bindings are read from
  // what was saved, not from memory.
  closeEngine();
  openEngine();
  ControlBindings loaded;
  loaded.load(*prefs_, engine_->log());
  EXPECT_EQ(loaded.slots(Action::Dive)[0], "e");
  EXPECT_EQ(loaded.slots(Action::Climb)[0], "q");
  EXPECT_EQ(loaded.slots(Action::Bite)[2], "pad y");
  EXPECT_EQ(loaded.slots(Action::Forward), ControlBindings().slots(Action::Forward));
  // An empty log also shows that the swap is not taken for a clash while loading, although Dive's
  // saved e is Climb's default.
  EXPECT_TRUE(engine_->log().captured().empty());
}

TEST_F(ControlBindingsStoreTest, ABadSavedEntryIsReportedAndTheDefaultsStay) {
  const ControlBindings defaults;
  struct Case {
    const char* what;
    std::string saved;
    std::string logged;
  };
  // An entry is the four slots joined by commas, with nothing between them for an empty slot:
  // "q,,pad lb," holds q, no second key, pad lb and no second button. The last case is valid by
  // itself and fails only against Forward's w.
  const std::vector<Case> cases = {
      {"too few slots", "q,e", "Controls: saved Controls.Dive ignored, it does not hold 4 slots"},
      {"an unknown key", "q,,pad lb,nope", "Controls: saved Controls.Dive ignored, 'nope' is not a key"},
      {"a pad button in a key slot", "pad a,,pad lb,",
       "Controls: saved Controls.Dive ignored, 'pad a' is in a slot of the other device"},
      {"a clash with another action", "w,,pad lb,",
       "Controls: saved bindings give 'w' to both Forward and Dive; back to the defaults"},
  };
  for (const Case& c : cases) {
    // Without this, lines from earlier cases would stay in the capture that logged() searches.
    engine_->log().clearCapture();
    prefs_->setString(ControlBindings::storeKey(Action::Dive), c.saved);
    ControlBindings loaded;
    loaded.load(*prefs_, engine_->log());
    EXPECT_EQ(loaded.slots(Action::Dive), defaults.slots(Action::Dive)) << c.what;
    EXPECT_TRUE(logged(c.logged)) << c.what;
  }
}

}  // namespace
