/*
 * Checks that prey is listed once per entry into the collector, repeats included, and that the
 * list starts empty and can be cleared.
 */
#include "SharkTestWorld.h"
#include "shark/BiteAttacker.h"

using namespace eng;
using namespace sharktest;

namespace {

using BiteAttackerTest = SharkTestWorld;

// A multiset ignores the order of entries but keeps repeats, and a null entry shows up as
// "(none)".
std::multiset<std::string> names(const std::vector<Ref<GameObject>>& list) {
  std::multiset<std::string> out;
  for (const auto& o : list) out.insert(o ? o->name() : "(none)");
  return out;
}

TEST_F(BiteAttackerTest, CollectsPreyOnEveryEntryUntilCleared) {
  load("prey_collector.json");
  auto& collector = component<BiteAttacker>("/Collector");
  frames(1);
  EXPECT_EQ(names(collector.preyList), (std::multiset<std::string>{"PreyA", "PreyB"}))
      << "the scene's list is dropped at start";
  // Switching PreyA off and on makes it enter again without moving.
  object("/PreyA").setActive(false);
  object("/PreyA").setActive(true);
  frames(1);
  EXPECT_EQ(names(collector.preyList), (std::multiset<std::string>{"PreyA", "PreyA", "PreyB"})) << "no duplicate check";
  collector.ClearPreyList();
  EXPECT_TRUE(collector.preyList.empty());
}

}  // namespace
