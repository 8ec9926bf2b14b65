// On a full disk the player is told once, over every scene, that progress cannot be saved and why.
#include <gtest/gtest.h>

#include "RunProgram.h"
#include "app/SaveProblemNotice.h"
#include "engine/core/Core.h"
#include "engine/store/ChildProcess.h"
#include "engine/store/FullDisk.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

// The notice as the screen shows it: a text among the elements the user interface draws.
std::string noticeText(eng::Engine& engine) {
  // Elements without a text are passed over before the text is read, and the first match wins.
  for (const eng::UiElement& e : engine.system<eng::UiSystem>()->elements())
    if (e.text && e.object->name() == "Message") return e.text->text();
  // Empty means that no notice is being drawn.
  return "";
}

TEST(SaveProblemNoticeTest, AFailedSaveIsShownOnceForAWhile) {
  auto dir = apptest::freshDir("notice");
  // The disk is filled inside a child process so that the failing writes stay out of the test
  // program. The child only reports what it sees; the parent checks the reports in the order they
  // were sent.
  eng::test::ChildProcess child([&](eng::test::ChildProcess& self) {
    eng::Engine engine;
    engine.log().setStderr(false);
    auto& prefs =
        engine.addSystem(std::make_unique<eng::Prefs>(eng::Store::open(dir / "prefs.db", nullptr), engine.log()));
    engine.addSystem(std::make_unique<eng::UiSystem>(engine));
    engine.addSystem(std::make_unique<app::SaveProblemNotice>(engine, prefs));
    engine.replaceScene(std::make_unique<eng::Scene>("MainMenu", 1));
    engine.frame(0.02);
    // A frame with a working store comes first, to show that the notice is absent until a save
    // fails.
    self.send("before: " + noticeText(engine));
    eng::test::fillDisk();
    prefs.setInt("cash", 5);
    engine.frame(0.02);
    self.send(noticeText(engine));
    engine.replaceScene(std::make_unique<eng::Scene>("Level1", 4));
    engine.frame(0.02);
    self.send("after a scene change: " + std::to_string(!noticeText(engine).empty()));
    // 8 / 0.02 is 400 frames, or eight seconds of game time, long enough for the notice to go.
    for (int i = 0; i < 8 / 0.02; ++i) engine.frame(0.02);
    // A new value forces another write, which fails as well. A notice that came back on every
    // failure would show up in the next report.
    prefs.setInt("cash", 6);
    engine.frame(0.02);
    self.send("later: " + noticeText(engine));
  });
  EXPECT_EQ(child.receive(), "before: ");
  EXPECT_EQ(child.receive(),
            "Your progress cannot be saved: disk I/O error. The game goes on and saves it once it can.")
      << "a file past its size limit reads as an I/O error; a full disk as \"database or disk is full\"";
  EXPECT_EQ(child.receive(), "after a scene change: 1");
  EXPECT_EQ(child.receive(), "later: ") << "gone after a while, and not shown a second time";
  child.finish();
}

}  // namespace
