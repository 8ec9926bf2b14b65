/*
 * Checks that Level4Script leaves its boat inactive at 0 and 2 kills and shows it at 3 and 7, with
 * a newly mounted scene for each count.
 */
#include "HeadlessWorld.h"

namespace {

struct Level4ScriptTest : worldtest::HeadlessWorld {};

TEST_F(Level4ScriptTest, TheBoatAppearsFromTheThirdKill) {
  for (auto [kills, shown] : {std::pair{0, false}, std::pair{2, false}, std::pair{3, true}, std::pair{7, true}}) {
    SCOPED_TRACE(kills);
    mount(R"([ { "name": "Rules", "components": [ { "type": "Level4Script", "fields": { "boatObj": "/Boat" } } ] },
               { "name": "Boat", "active": false } ])");
    Constant::currentHumanKill = kills;
    frames(2);
    EXPECT_EQ(active("Boat"), shown);
  }
}

}  // namespace
