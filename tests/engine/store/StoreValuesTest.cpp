// Typed values, defaults, keys and their round trip through the file.
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

#include "StoreFixture.h"

namespace eng::test {
namespace {

using Value = std::variant<int32_t, float, std::string>;

// Picks the getter by type and wraps its result in a Value. The default must hold the alternative
// that matches the type, since std::get throws std::bad_variant_access otherwise.
Value readAs(const Store& store, const std::string& key, StoreType type, const Value& def) {
  switch (type) {
    case StoreType::Int: return store.getInt(key, std::get<int32_t>(def));
    case StoreType::Float: return store.getFloat(key, std::get<float>(def));
    case StoreType::String: return store.getString(key, std::get<std::string>(def));
  }
  // Reached only by a type outside the three cases, and gives int32_t 0, the variant's first
  // alternative.
  return {};
}

// Writes an entry through the setter for its type. As in readAs, the type and the alternative held
// must agree or std::get throws before anything is written.
void put(Store& store, const std::string& key, const StoreEntry& entry) {
  switch (entry.type) {
    case StoreType::Int: return store.setInt(key, std::get<int32_t>(entry.value));
    case StoreType::Float: return store.setFloat(key, std::get<float>(entry.value));
    case StoreType::String: return store.setString(key, std::get<std::string>(entry.value));
  }
}

// Floats compare by bits so that -0 and NaN count.
bool sameValue(const Value& a, const Value& b) {
  // Also guards the std::get<float>(b) below, which would throw if b held another alternative.
  if (a.index() != b.index()) return false;
  // With == the floats 0 and -0 would be equal and a NaN would differ from itself. Their bits tell
  // the zeros apart and let identical NaNs match.
  if (auto* fa = std::get_if<float>(&a))
    return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

// One typed read of key "k". An empty stored means the key is absent. The expected value is the
// stored one where the types agree and def where they differ or nothing is stored, so def is
// chosen to differ from the stored value.
struct ReadCase {
  const char* label;
  std::optional<StoreEntry> stored;
  StoreType readAs;
  Value def;
  Value expected;
};

class StoreValues : public StoreFixture {};

TEST_F(StoreValues, TypedReadReturnsValueOnlyForItsOwnType) {
  const StoreEntry intFive{StoreType::Int, int32_t{5}};
  const StoreEntry floatHalf{StoreType::Float, 2.5f};
  const StoreEntry stringHi{StoreType::String, std::string("hi")};
  const std::vector<ReadCase> cases = {
      {"K1 int read as float", intFive, StoreType::Float, 7.f, 7.f},
      {"int read as int", intFive, StoreType::Int, int32_t{9}, int32_t{5}},
      {"int read as string", intFive, StoreType::String, std::string("d"), std::string("d")},
      {"float read as int", floatHalf, StoreType::Int, int32_t{3}, int32_t{3}},
      {"float read as string", floatHalf, StoreType::String, std::string("x"), std::string("x")},
      {"float read as float", floatHalf, StoreType::Float, 1.f, 2.5f},
      {"string read as int", stringHi, StoreType::Int, int32_t{-4}, int32_t{-4}},
      {"string read as float", stringHi, StoreType::Float, 0.5f, 0.5f},
      {"string read as string", stringHi, StoreType::String, std::string("d"), std::string("hi")},
      {"missing int", std::nullopt, StoreType::Int, int32_t{11}, int32_t{11}},
      {"missing float", std::nullopt, StoreType::Float, 1.25f, 1.25f},
      {"missing string", std::nullopt, StoreType::String, std::string("z"), std::string("z")},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Run twice for each case, on the store that made the write and on one reopened from the file,
    // so memory and file must give the same answers.
    auto check = [&c](const Store& store) {
      EXPECT_TRUE(sameValue(readAs(store, "k", c.readAs, c.def), c.expected));
      // Presence does not depend on the type asked for: int 5 read as a float gives the default 7,
      // yet the key is there.
      EXPECT_EQ(store.has("k"), c.stored.has_value());
      // A missing key has no entry to compare, and at() would throw for it.
      if (!c.stored) return;
      // A read as the wrong type must leave the entry as it was, neither converted nor dropped.
      StoreEntry kept = store.all().at("k");
      EXPECT_EQ(kept.type, c.stored->type);
      EXPECT_TRUE(sameValue(kept.value, c.stored->value));
    };
    {
      auto store = openStore();
      // The cases share one file, so an entry left by an earlier case would make the "missing"
      // ones find a value.
      store->removeAll();
      if (c.stored) put(*store, "k", *c.stored);
      check(*store);
    }
    // The block above has closed its store, so this one has to load the entry from the file.
    check(*openStore());
  }
  // Reads of a missing key or of the wrong type are ordinary results and leave no message.
  EXPECT_TRUE(log.empty());
}

TEST_F(StoreValues, ReadsWithoutDefaultGiveZeroOrEmpty) {
  auto store = openStore();
  store->setString("s", "text");
  EXPECT_EQ(store->getInt("missing"), 0);
  EXPECT_EQ(store->getFloat("missing"), 0.f);
  EXPECT_EQ(store->getString("missing"), "");
  EXPECT_FALSE(store->has("missing"));
  // A string read as an int falls back to 0 just as a missing key does, and the next line shows
  // that the text is still intact.
  EXPECT_EQ(store->getInt("s"), 0);
  EXPECT_EQ(store->getString("s"), "text");
}

// Two keys that differ only in case hold separate entries, even of different types, and must stay
// apart after a reopen as well. The default of -1 differs from every stored value, so a lookup
// that fell through would show.
TEST_F(StoreValues, KeysAreCaseSensitive) {
  {
    auto store = openStore();
    store->setInt("cash", 100);
    store->setFloat("Cash", 500.f);
    store->setInt("key", 1);
  }
  auto store = openStore();
  EXPECT_EQ(store->getInt("cash", -1), 100);
  EXPECT_EQ(store->getFloat("Cash", -1.f), 500.f);
  EXPECT_FALSE(store->has("CASH"));
  EXPECT_FALSE(store->has("Key"));
  EXPECT_EQ(store->getInt("Key", -1), -1);
  // Had "Cash" overwritten "cash", two entries would be left instead of three.
  EXPECT_EQ(store->all().size(), 3u);
}

TEST_F(StoreValues, WriteOfAnotherTypeReplacesValueAndType) {
  {
    auto store = openStore();
    store->setInt("k", 1);
    store->setString("k", "x");
    EXPECT_EQ(store->getString("k"), "x");
    // The int 1 is gone and not hidden behind the string, so the caller's default 9 comes back.
    EXPECT_EQ(store->getInt("k", 9), 9);
  }
  {
    auto store = openStore();
    EXPECT_EQ(store->all().at("k").type, StoreType::String);
    EXPECT_EQ(store->getString("k"), "x");
    EXPECT_EQ(store->getInt("k", 9), 9);
    // This time the type changes on an entry loaded from the file, not on one written by the same
    // store.
    store->setFloat("k", 0.5f);
  }
  auto store = openStore();
  EXPECT_EQ(store->getFloat("k"), 0.5f);
  EXPECT_EQ(store->getString("k", "none"), "none");
  // Three writes under one key in three types leave one entry, so a change of type replaces the
  // old row and adds none.
  EXPECT_EQ(store->all().size(), 1u);
}

// Covers values that a text form, a C string or a pasted-together statement could damage: the int
// limits, floats without a short exact decimal, subnormals and infinities, an empty string,
// quotes, 200000 characters and an empty key. The string with a nul is built with its length of 3,
// because the plain constructor would stop after "a".
TEST_F(StoreValues, ValuesAndKeysRoundTripExactlyThroughTheFile) {
  const std::vector<std::pair<std::string, StoreEntry>> written = {
      {"int min", {StoreType::Int, std::numeric_limits<int32_t>::min()}},
      {"int max", {StoreType::Int, std::numeric_limits<int32_t>::max()}},
      {"int minus one", {StoreType::Int, int32_t{-1}}},
      {"tenth", {StoreType::Float, 0.1f}},
      {"third", {StoreType::Float, 1.f / 3.f}},
      {"negative zero", {StoreType::Float, -0.f}},
      {"smallest normal", {StoreType::Float, std::numeric_limits<float>::min()}},
      {"smallest subnormal", {StoreType::Float, std::numeric_limits<float>::denorm_min()}},
      {"largest", {StoreType::Float, std::numeric_limits<float>::max()}},
      {"infinity", {StoreType::Float, std::numeric_limits<float>::infinity()}},
      {"minus infinity", {StoreType::Float, -std::numeric_limits<float>::infinity()}},
      {"empty string", {StoreType::String, std::string()}},
      {"embedded nul", {StoreType::String, std::string("a\0b", 3)}},
      {"utf8", {StoreType::String, std::string("Haifisch \xC3\xBC \xE6\x97\xA5")}},
      {"quotes", {StoreType::String, std::string("it's \"quoted\"; DROP TABLE prefs;")}},
      {"long", {StoreType::String, std::string(200000, 'x')}},
      {"", {StoreType::Int, int32_t{42}}},
      {"\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87 with spaces", {StoreType::Int, int32_t{7}}},
  };
  {
    auto store = openStore();
    for (const auto& [key, entry] : written) put(*store, key, entry);
  }
  auto store = openStore();
  // An equal count rules out keys that were merged, lost or added on the way, which the lookups
  // below could not all show.
  ASSERT_EQ(store->all().size(), written.size());
  for (const auto& [key, entry] : written) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(store->has(key));
    StoreEntry read = store->all().at(key);
    EXPECT_EQ(read.type, entry.type);
    // Compared by bits, so negative zero coming back as 0 would fail.
    EXPECT_TRUE(sameValue(read.value, entry.value));
  }
}

TEST_F(StoreValues, NanSurvivesTheFile) {
  {
    auto store = openStore();
    store->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
  }
  auto store = openStore();
  // Asks just for some NaN, not for the same bits. The default is 1, so an entry that was lost or
  // changed type would fail too.
  EXPECT_TRUE(std::isnan(store->getFloat("nan", 1.f)));
}

TEST_F(StoreValues, WriteThatChangesOnlyTheSignOfZeroIsStored) {
  {
    auto store = openStore();
    store->setFloat("z", 0.f);
    // 0.f == -0.f is true, so a store that skipped writes of an equal value by == would drop this
    // one and keep the positive zero.
    store->setFloat("z", -0.f);
  }
  auto store = openStore();
  // The default 1 has its sign bit clear, so a missing entry cannot pass for the negative zero.
  EXPECT_TRUE(std::signbit(store->getFloat("z", 1.f)));
}

TEST_F(StoreValues, RemoveAndRemoveAllLastAcrossReopen) {
  {
    auto store = openStore();
    store->setInt("a", 1);
    store->setFloat("b", 2.f);
    store->setString("c", "3");
    store->remove("b");
    // Removing an absent key does nothing and must not throw.
    store->remove("never written");
    EXPECT_FALSE(store->has("b"));
  }
  {
    auto store = openStore();
    EXPECT_TRUE(store->has("a"));
    EXPECT_FALSE(store->has("b"));
    EXPECT_EQ(store->getString("c"), "3");
    store->removeAll();
    EXPECT_TRUE(store->all().empty());
  }
  auto store = openStore();
  // The emptied state has to come from the file here, and the write after it shows that a cleared
  // store still takes values.
  EXPECT_TRUE(store->all().empty());
  store->setInt("a", 5);
  EXPECT_EQ(store->getInt("a"), 5);
}

// The entries come back sorted by key, not in the order written: name, cash, volume go in and
// cash, name, volume come out.
TEST_F(StoreValues, AllListsEveryEntryWithItsType) {
  auto store = openStore();
  store->setString("name", "Bruce");
  store->setInt("cash", 100);
  store->setFloat("volume", 0.75f);
  // Held in a local so that the iterator below stays valid while it is stepped.
  auto entries = store->all();
  // Stops the test on a wrong count, since the iterator would otherwise run past the end.
  ASSERT_EQ(entries.size(), 3u);
  auto it = entries.begin();
  EXPECT_EQ(it->first, "cash");
  EXPECT_EQ(it->second.type, StoreType::Int);
  EXPECT_EQ(std::get<int32_t>(it->second.value), 100);
  ++it;
  EXPECT_EQ(it->first, "name");
  EXPECT_EQ(it->second.type, StoreType::String);
  EXPECT_EQ(std::get<std::string>(it->second.value), "Bruce");
  ++it;
  EXPECT_EQ(it->first, "volume");
  EXPECT_EQ(it->second.type, StoreType::Float);
  EXPECT_EQ(std::get<float>(it->second.value), 0.75f);
}

}  // namespace
}  // namespace eng::test
