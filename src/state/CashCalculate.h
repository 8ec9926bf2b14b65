#pragma once
#include "engine/core/Core.h"

namespace eng {
class Prefs;
}

// The player's wallet. The balance lives only in the store ("cash"); the static operations change it at
// once, and every wallet label (this component on an object with a Text) then counts its shown figure
// toward the new balance a few units per frame. The count is shared by all labels: one animation at a
// time, advanced once per label per frame.
//
// The operations reach the store through the engine they are given (its Prefs system) rather than
// through a global: every caller is a component and has engine() at hand. An engine without a store
// reads the starting balance and keeps no writes.
class CashCalculate : public eng::Component {
 public:
  static constexpr const char* kTypeName = "CashCalculate";
  static constexpr int kStartingCash = 100;  // the default of saved::kCash

  static inline int currentCash = 0;
  static inline int addAmount = 0;
  static inline int tCash = 0;
  static inline bool isAddCash = false;
  static inline bool isMinusCash = false;

  static int GetCash(const eng::Prefs& prefs);
  static int GetCash(const eng::Engine& engine);
  // No animation.
  static void SetCash(eng::Prefs& prefs, int amount);
  static void SetCash(eng::Engine& engine, int amount);
  // Stores the new balance at once, logs "tCash==<balance>" and starts the credit count.
  static void AddCash(eng::Engine& engine, int amount);
  // Stores the new balance at once and starts the debit count. The caller checks the balance first.
  static void minusCash(eng::Engine& engine, int amount);

  void started() override;
  void update() override;

 private:
  static void finishCount();
  void show(int figure);

  // This label showed an in-between figure last frame: when another label ends the count, it must
  // still settle on the balance.
  bool showingCount_ = false;
  // Every write of the balance bumps this, so that labels not counting (a rewarded video sets the
  // balance without a count) show the stored figure again.
  static inline unsigned balanceWrites_ = 0;
  unsigned shownWrites_ = 0;
};
