/*
 * Checks the two halves of the wallet: the balance stored under "cash", which changes at once, and
 * the label, which counts towards it over the following frames. The count lives in static fields
 * of CashCalculate that all labels share, with isAddCash and isMinusCash telling whether one is
 * running. Tests usually store a balance, open the wallet scene, add or spend cash, and then
 * compare the label's text frame by frame.
 */
#include <climits>
#include <string>
#include <vector>

#include "StateFixture.h"
#include "state/CashCalculate.h"

namespace {

class CashCalculateTest : public StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    // Statics outlive the engine, so a count left unfinished by one test would otherwise carry on
    // in the next test's labels.
    CashCalculate::currentCash = CashCalculate::addAmount = CashCalculate::tCash = 0;
    CashCalculate::isAddCash = CashCalculate::isMinusCash = false;
  }
  // Loads the wallet scene with this balance stored and lets the label start.
  void openWallet(int balance) {
    CashCalculate::SetCash(*engine_, balance);
    load("wallet.json");
    frames(1);
  }
  // The label's figure each frame until the count is over (and one frame more, to see it stay).
  std::vector<std::string> countFrames(int limit = 200) {
    std::vector<std::string> shown;
    while (CashCalculate::isAddCash || CashCalculate::isMinusCash) {
      frames(1);
      shown.push_back(text("/Canvas/Wallet"));
      // Stops a count that never ends; the list is then too long to equal the expected figures.
      if (static_cast<int>(shown.size()) > limit) break;
    }
    frames(1);
    shown.push_back(text("/Canvas/Wallet"));
    return shown;
  }
  static std::vector<std::string> figures(std::vector<int> values) {
    std::vector<std::string> out;
    for (int v : values) out.push_back("$" + std::to_string(v));
    return out;
  }
};

TEST_F(CashCalculateTest, AFreshInstallHoldsOneHundredWhateverTheFirstRunCashKeySays) {
  // Two keys differ only in case: "Cash" is the first-run float and "cash" the wallet's integer.
  // The wallet must ignore the 500, fall back to 100 and not store that default merely by showing
  // it.
  prefs_->setFloat("Cash", 500.f);
  load("wallet.json");
  frames(1);
  EXPECT_FALSE(prefs_->has("cash"));
  EXPECT_EQ(CashCalculate::GetCash(*prefs_), 100);
  EXPECT_EQ(CashCalculate::GetCash(*engine_), 100);
  EXPECT_EQ(text("/Canvas/Wallet"), "$100");
}

TEST_F(CashCalculateTest, TheStoreChangesAtOnceAndTheLabelCountsTowardIt) {
  enum Kind { Add, Minus };
  struct Call {
    Kind kind;
    int amount;
  };
  // Lists the figure after each step, then the balance twice: once for the frame that ends the
  // count and once for the extra frame countFrames() adds. For 15000, 500 and 24 that is 14500
  // down to 3000, then 3000 twice more.
  auto countdown = [](int from, int step, int frames, int last) {
    std::vector<int> v;
    for (int k = 1; k <= frames; ++k) v.push_back(from - step * k);
    v.push_back(last);
    v.push_back(last);
    return v;
  };
  // Steps first and compares afterwards, so like the label it always shows at least one step and
  // may pass the target.
  auto countup = [](int from, int step, int to) {
    std::vector<int> v;
    int x = from;
    do {
      x += step;
      v.push_back(x);
    } while (x < to);
    v.push_back(to);
    v.push_back(to);
    return v;
  };
  struct Case {
    const char* what;
    int balance;
    std::vector<Call> calls;
    int stored;
    std::vector<int> shown;
  };
  // The label overshoots rather than clamps: 50 spent from 100 goes down by 500, so -400 shows for
  // one frame before 50. In the last case the second credit restarts the count from the first
  // one's result, 200, and its own amount of 200 sets the step of 10.
  const Case cases[] = {
      {"23 on 100 passes the target by one and settles",
       100,
       {{Add, 23}},
       123,
       {103, 106, 109, 112, 115, 118, 121, 124, 123, 123}},
      {"exactly 50 counts by 30", 100, {{Add, 50}}, 150, {130, 160, 150, 150}},
      {"51 counts by 10", 100, {{Add, 51}}, 151, {110, 120, 130, 140, 150, 160, 151, 151}},
      {"spending exactly 50 counts down by 500", 100, {{Minus, 50}}, 50, {-400, 50, 50}},
      {"12000 off 15000: 24 steps of 500", 15000, {{Minus, 12000}}, 3000, countdown(15000, 500, 24, 3000)},
      {"two credits in one frame run from the first result", 100, {{Add, 100}, {Add, 200}}, 400, countup(200, 10, 400)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    openWallet(c.balance);
    ASSERT_EQ(text("/Canvas/Wallet"), "$" + std::to_string(c.balance));
    for (const auto& call : c.calls) {
      if (call.kind == Add)
        CashCalculate::AddCash(*engine_, call.amount);
      else
        CashCalculate::minusCash(*engine_, call.amount);
    }
    EXPECT_EQ(prefs_->getInt("cash"), c.stored) << "written before any frame";
    EXPECT_EQ(countFrames(), figures(c.shown));
    // The cases share one engine without a new SetUp, so a finished count must leave these at zero
    // for the next case.
    EXPECT_EQ(CashCalculate::currentCash, 0);
    EXPECT_EQ(CashCalculate::tCash, 0);
    EXPECT_EQ(CashCalculate::addAmount, 0);
  }
}

TEST_F(CashCalculateTest, StepSizesFollowTheAmountWithExactThresholds) {
  struct Row {
    int amount;
    int credit;
    int debit;
  };
  // The rows sit on both sides of each threshold. The exact amounts 50 and 500 belong to neither
  // neighbouring band: both take 30 for a credit and 500 for a debit, while 49 takes 3 and 51 and
  // 499 take 10.
  const Row rows[] = {{1, 3, 3},      {49, 3, 3},    {50, 30, 500},  {51, 10, 10},    {499, 10, 10},
                      {500, 30, 500}, {501, 30, 30}, {1999, 30, 30}, {2000, 30, 500}, {50000, 30, 500}};
  const int balance = 1'000'000;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.amount);
    openWallet(balance);
    CashCalculate::AddCash(*engine_, r.amount);
    // One frame shows the bare step even when it overshoots: a credit of 1 shows the balance plus
    // 3 before it settles.
    frames(1);
    EXPECT_EQ(text("/Canvas/Wallet"), "$" + std::to_string(balance + r.credit));

    // The credit may still be counting here. Reopening the scene starts a new label, which ends
    // that count, so the debit begins from the full balance again.
    openWallet(balance);
    CashCalculate::minusCash(*engine_, r.amount);
    frames(1);
    EXPECT_EQ(text("/Canvas/Wallet"), "$" + std::to_string(balance - r.debit));
  }
}

TEST_F(CashCalculateTest, OnlyCreditsWriteTheLogLine) {
  openWallet(100);
  CashCalculate::AddCash(*engine_, 23);
  CashCalculate::minusCash(*engine_, 20);
  std::vector<std::string> wallet;
  // rfind with position 0 tests for a prefix, which keeps unrelated log lines out of the
  // comparison.
  for (const auto& l : engine_->log().captured())
    if (l.text.rfind("tCash==", 0) == 0) wallet.push_back(l.text);
  EXPECT_EQ(wallet, std::vector<std::string>{"tCash==123"});
  EXPECT_EQ(CashCalculate::GetCash(*engine_), 103);
}

TEST_F(CashCalculateTest, TwoLabelsShareOneCountAndEachAdvancesIt) {
  openWallet(100);
  object("/Canvas/ShopWallet").setActive(true);
  frames(1);
  CashCalculate::AddCash(*engine_, 23);
  // Each label advances the shared figure by 3 and shows it, one after the other, so a frame moves
  // it by 6. After four frames the eighth step gives 100 + 24 = 124, past the target, and the
  // fifth frame settles on 123.
  frames(1);
  EXPECT_EQ(text("/Canvas/Wallet"), "$103");
  EXPECT_EQ(text("/Canvas/ShopWallet"), "$106");
  frames(3);
  EXPECT_EQ(text("/Canvas/Wallet"), "$121");
  EXPECT_EQ(text("/Canvas/ShopWallet"), "$124");
  frames(1);
  EXPECT_FALSE(CashCalculate::isAddCash) << "twice as fast: over in 5 frames instead of 9";
  EXPECT_EQ(text("/Canvas/Wallet"), "$123");
  EXPECT_EQ(text("/Canvas/ShopWallet"), "$123") << "the label that did not end the count settles too";
}

TEST_F(CashCalculateTest, ALabelThatStartsMidCountEndsItAndShowsTheBalance) {
  openWallet(100);
  CashCalculate::AddCash(*engine_, 1000);
  // Two steps of 30 bring the label only to 160, so the count to 1100 is still running when the
  // second label starts.
  frames(2);
  ASSERT_TRUE(CashCalculate::isAddCash);
  object("/Canvas/ShopWallet").setActive(true);
  frames(1);
  EXPECT_FALSE(CashCalculate::isAddCash);
  EXPECT_FALSE(CashCalculate::isMinusCash);
  EXPECT_EQ(text("/Canvas/ShopWallet"), "$1100");
  EXPECT_EQ(text("/Canvas/Wallet"), "$1100") << "no label is left on an in-between figure";
  EXPECT_EQ(prefs_->getInt("cash"), 1100);
}

TEST_F(CashCalculateTest, ABalanceAtTheTopOfTheRangeStaysThereInsteadOfWrappingAround) {
  // The sum would not fit in an int, so the store must stop at INT_MAX, and the label's count must
  // also end there although its steps come close to the limit. The second half mirrors this at
  // INT_MIN.
  openWallet(INT_MAX - 10);
  CashCalculate::AddCash(*engine_, 100);
  EXPECT_EQ(prefs_->getInt("cash"), INT_MAX);
  EXPECT_EQ(countFrames().back(), "$" + std::to_string(INT_MAX));

  openWallet(INT_MIN + 10);
  CashCalculate::minusCash(*engine_, 100);
  EXPECT_EQ(prefs_->getInt("cash"), INT_MIN);
  EXPECT_EQ(countFrames().back(), "$" + std::to_string(INT_MIN));
}

}  // namespace

namespace {

// A rewarded video stores its reward without a count: the label shown next to it must still follow.
TEST_F(CashCalculateTest, ALabelShowsTheStoredBalanceAfterAWriteWithoutACount) {
  openWallet(1664);
  ASSERT_EQ(text("/Canvas/Wallet"), "$1664");
  // No count is started here, so a single frame must be enough for an idle label to pick up the
  // new balance. The credit that follows builds on it: 1764 + 323 = 2087.
  CashCalculate::SetCash(*engine_, 1764);
  frames(1);
  EXPECT_EQ(text("/Canvas/Wallet"), "$1764");
  CashCalculate::AddCash(*engine_, 323);
  countFrames();
  EXPECT_EQ(text("/Canvas/Wallet"), "$2087") << "a credit still ends on the stored balance";
}

}  // namespace
