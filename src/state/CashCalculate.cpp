/*
 * Changes the stored balance at once and lets the wallet labels catch up afterwards. A credit or
 * debit puts the old balance, the new one and the amount in class-wide fields and raises a flag.
 * Label updates then move that shared figure step by step until it reaches or passes the target,
 * when the stored balance is shown and the flag drops. Writes made without a count are noticed
 * through a write counter.
 */
#include "state/CashCalculate.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "state/SavedKeys.h"

namespace {

// Balances and shown figures stay within the stored 32-bit range instead of overflowing.
int clampToInt(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The thresholds are exact: 50 and 500 take the steps of the large amounts.
int creditStep(int amount) {
  // Steps need not divide the amount, so the count may overshoot: a credit of 50 on 100 shows 130,
  // then 160, and the next update settles on 150.
  if (amount < 50) return 3;
  if (amount == 50) return 30;
  if (amount < 500) return 10;
  return 30;
}

int debitStep(int amount) {
  if (amount < 50) return 3;
  if (amount == 50 || amount == 500 || amount >= 2000) return 500;
  if (amount < 500) return 10;
  return 30;
}

}  // namespace

int CashCalculate::GetCash(const eng::Prefs& prefs) { return saved::read(prefs, saved::kCash); }

int CashCalculate::GetCash(const eng::Engine& engine) {
  const eng::Prefs* prefs = engine.system<eng::Prefs>();
  return prefs ? GetCash(*prefs) : kStartingCash;
}

void CashCalculate::SetCash(eng::Prefs& prefs, int amount) {
  saved::write(prefs, saved::kCash, amount);
  ++balanceWrites_;
}

void CashCalculate::SetCash(eng::Engine& engine, int amount) {
  if (eng::Prefs* prefs = engine.system<eng::Prefs>()) SetCash(*prefs, amount);
}

void CashCalculate::AddCash(eng::Engine& engine, int amount) {
  // The start is read from the store, not from a running count, so a second credit continues from
  // the full balance already saved.
  currentCash = GetCash(engine);
  addAmount = amount;
  tCash = clampToInt(int64_t{currentCash} + amount);
  SetCash(engine, tCash);
  engine.log().line("tCash==" + std::to_string(tCash));
  isAddCash = true;
}

void CashCalculate::minusCash(eng::Engine& engine, int amount) {
  currentCash = GetCash(engine);
  addAmount = amount;
  tCash = clampToInt(int64_t{currentCash} - amount);
  SetCash(engine, tCash);
  isMinusCash = true;
}

void CashCalculate::finishCount() {
  currentCash = 0;
  tCash = 0;
  addAmount = 0;
}

void CashCalculate::show(int figure) {
  if (auto* text = gameObject().getComponent<eng::Text>()) text->setText("$" + std::to_string(figure));
}

void CashCalculate::started() {
  // The flags are class-wide, so a label that starts ends any count still running.
  isAddCash = false;
  isMinusCash = false;
  shownWrites_ = balanceWrites_;
  show(GetCash(engine()));
}

void CashCalculate::update() {
  const bool counting = isAddCash || isMinusCash;
  if (isAddCash) {
    if (currentCash < tCash) {
      currentCash = clampToInt(int64_t{currentCash} + creditStep(addAmount));
      show(currentCash);
    } else {
      show(GetCash(engine()));
      isAddCash = false;
      finishCount();
    }
  }
  if (isMinusCash) {
    if (tCash < currentCash) {
      currentCash = clampToInt(int64_t{currentCash} - debitStep(addAmount));
      show(currentCash);
    } else {
      show(GetCash(engine()));
      isMinusCash = false;
      finishCount();
    }
  }
  const bool written = shownWrites_ != balanceWrites_;
  if ((showingCount_ || written) && !(isAddCash || isMinusCash)) show(GetCash(engine()));
  // A write that came with a count stays pending until the first update that begins with no count
  // running.
  if (!counting) shownWrites_ = balanceWrites_;
  showingCount_ = isAddCash || isMinusCash;
}
