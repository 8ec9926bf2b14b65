/*
 * Keeps a run of daily rewards in the store: a state for each day, the number of the last claimed
 * day and the date of that claim. `created` fills in missing keys, `started` opens the next day
 * once the calendar has moved on, and `refresh` draws the cells and the claim button from the
 * stored states. A claim passes through `credit`, after which `OnAddCoin` repeats until the coins
 * are out and schedules the closing.
 */
#include "menus/myDailyRewardScript.h"

#include <algorithm>
#include <string>

#include "engine/store/Prefs.h"
#include "engine/ui/AttentionAnimation.h"
#include "menus/CalendarDayKeys.h"
#include "menus/MenuObjects.h"
#include "menus/mmManager.h"
#include "state/CashCalculate.h"
#include "state/SavedKeys.h"

namespace {

const CalendarDayKeys kLastClaimDay{saved::kLastClaimDay, saved::kLastClaimEpochDay};

}  // namespace

void myDailyRewardScript::describe(eng::TypeBuilder<myDailyRewardScript>& b) {
  b.field("Obj", &myDailyRewardScript::Obj)
      .field("claimBtn", &myDailyRewardScript::claimBtn)
      .field("backBtn", &myDailyRewardScript::backBtn)
      .field("coinObjects", &myDailyRewardScript::coinObjects)
      .op("OnClickClaimBtn", &myDailyRewardScript::OnClickClaimBtn)
      .op("OnClikBack", &myDailyRewardScript::OnClikBack)
      .op("GetReward1", &myDailyRewardScript::GetReward1)
      .op("GetReward2", &myDailyRewardScript::GetReward2)
      .op("GetReward3", &myDailyRewardScript::GetReward3)
      .op("GetReward4", &myDailyRewardScript::GetReward4)
      .op("GetReward5", &myDailyRewardScript::GetReward5)
      .op("GetReward6", &myDailyRewardScript::GetReward6)
      .op("GetReward7", &myDailyRewardScript::GetReward7)
      .op("OnAddCoin", &myDailyRewardScript::OnAddCoin)
      .op("onHideRewardPanel", &myDailyRewardScript::onHideRewardPanel);
}

void myDailyRewardScript::created() {
  eng::Prefs* prefs = engine().system<eng::Prefs>();
  // Lasts to the end of the method, so the first-run marks and the day states below are one
  // change.
  eng::Prefs::Change firstRun(prefs);
  if (prefs && saved::read(*prefs, saved::kRewardStarted) == 0) {
    saved::write(*prefs, saved::kRewardStarted, 1);
    kLastClaimDay.store(*prefs, engine().date().today());
  }
  // Off until `refresh` finds a claimable day. Without a store it stays off, since `refresh`
  // returns early.
  if (eng::Button* claim = claimBtn.get()) claim->setInteractable(false);
  if (!prefs) return;
  // Writes only missing keys, so progress survives a restart. A new run starts as 1, 0, 0, 0, 0,
  // 0, 0.
  for (int n = 1; n <= kDays; ++n)
    if (!saved::has(*prefs, saved::rewardDay(n)))
      saved::write(*prefs, saved::rewardDay(n), n == 1 ? kClaimable : kNotYet);
}

void myDailyRewardScript::started() {
  eng::Prefs* prefs = engine().system<eng::Prefs>();
  if (!prefs) return;
  const eng::Date today = engine().date().today();
  OldDate = saved::read(*prefs, saved::kLastClaimDay);
  CurrentDate = today.day;
  // The cap keeps the loop below within the days that exist, even if a larger number is stored.
  const int claimed = std::min(saved::read(*prefs, saved::kRewardNumber), kDays);
  // With nothing claimed yet, day 1 simply stays claimable, however many days pass.
  if (claimed > 0 && kLastClaimDay.isLaterDay(*prefs, today)) {
    eng::Prefs::Change change(prefs);
    // With 3 claimed, days 1 to 3 become 2 and day 4 becomes 1. A long absence still opens a
    // single day, and running this again before the claim writes the same values. After day 7
    // nothing more opens.
    for (int n = 1; n <= claimed; ++n) saved::write(*prefs, saved::rewardDay(n), kClaimed);
    if (claimed < kDays) saved::write(*prefs, saved::rewardDay(claimed + 1), kClaimable);
  }
  refresh();
}

// The last day found claimable or claimed decides the claim button.
void myDailyRewardScript::refresh() {
  const eng::Prefs* prefs = engine().system<eng::Prefs>();
  if (!prefs) return;
  for (int n = 1; n <= kDays; ++n) {
    const int state = saved::read(*prefs, saved::rewardDay(n));
    showDay(n, state);
    // With states 2, 2, 1, 0, 0, 0, 0 the last match is day 3, so the button is on. Once day 3 is
    // claimed the last match is a 2, and the button goes off.
    if (state != kClaimable && state != kClaimed) continue;
    const bool claimable = state == kClaimable;
    if (eng::Button* claim = claimBtn.get()) claim->setInteractable(claimable);
    setAttention(claimBtn, claimable);
  }
}

void myDailyRewardScript::showDay(int day, int state) {
  eng::GameObject* cell = menu::entry(Obj, static_cast<size_t>(day - 1));
  if (!cell) return;
  // The state doubles as the child index, so each cell's children must stand in the order not yet,
  // claimable, claimed.
  for (int child = kNotYet; child <= kClaimed; ++child)
    if (eng::GameObject* part = cell->child(static_cast<size_t>(child))) part->setActive(child == state);
}

void myDailyRewardScript::setAttention(const eng::Ref<eng::Button>& button, bool on) {
  eng::Button* b = button.get();
  if (auto* attention = b ? b->gameObject().getComponent<eng::AttentionAnimation>() : nullptr)
    attention->setEnabled(on);
}

void myDailyRewardScript::OnClickClaimBtn() {
  const eng::Prefs* prefs = engine().system<eng::Prefs>();
  if (!prefs) return;
  number = 0;
  // If several days were claimable, the highest would be taken.
  for (int n = 1; n <= kDays; ++n)
    if (saved::read(*prefs, saved::rewardDay(n)) == kClaimable) number = n;
  // Nothing claimable: no empty claim and no second coin run.
  if (number == 0) return;
  credit(number);
  setAttention(backBtn, true);
  callRepeating("OnAddCoin", kCoinInterval, kCoinInterval);
}

void myDailyRewardScript::credit(int day) {
  eng::Prefs* prefs = engine().system<eng::Prefs>();
  if (!prefs) return;
  {
    // The claim marks and the cash are one change, or a crash between them loses the day's reward.
    eng::Prefs::Change change(prefs);
    kLastClaimDay.store(*prefs, engine().date().today());
    saved::write(*prefs, saved::rewardDay(day), kClaimed);
    // `started` reads this number on a later day to find which reward to open.
    saved::write(*prefs, saved::kRewardNumber, day);
    // The table counts from 0: day 3 reads index 2 and pays 2000.
    CashCalculate::AddCash(engine(), kRewards[static_cast<size_t>(day - 1)]);
  }
  refresh();
}

void myDailyRewardScript::OnAddCoin() {
  menu::setShown(coinObjects, static_cast<size_t>(Counter), true);
  // Counts from 0 to 5, one coin a call. With an interval of 0.2 the fifth coin shows 1.0 after
  // the claim, and the panel closes 2.0 later.
  ++Counter;
  if (Counter < kCoins) return;
  // Stops the repeating call. It must come before `callLater`, or it would drop the closing call
  // too.
  cancelCalls();
  callLater("onHideRewardPanel", kCloseDelay);
}

void myDailyRewardScript::onHideRewardPanel() { OnClikBack(); }

// Closing drops what the claim animation still had pending, so a panel closed early does not slide the
// main panel in a second time later.
void myDailyRewardScript::OnClikBack() {
  cancelCalls();
  // Without a menu in the scene the slide is skipped, but the panel still closes.
  if (mmManager* menu = engine().findFirst<mmManager>()) menu->FarwordAnimateObject(menu->mainPanel.get());
  gameObject().setActive(false);
}
