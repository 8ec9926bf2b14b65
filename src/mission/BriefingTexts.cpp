/*
 * Picks a mission briefing by mode and a level number that starts at 1. Both public functions go
 * through the same bounds-checked table lookup. Hunting stops there, while fun falls back to
 * sentences built from the ring targets in Constant, so those texts follow the count the level
 * asks for. A level outside the tables gives nullopt, and the returned views point into static
 * storage, so callers may keep them.
 */
#include "mission/BriefingTexts.h"

#include <array>
#include <string>

#include "state/Constant.h"

namespace {

constexpr std::string_view kEatPeopleOnBeach = "Eat Peope on beach.";
constexpr std::string_view kScubaDiver = "Scube diver is under watersea. Best chance to eat them.";
constexpr std::string_view kRings = "Collect the rings.";

// The texts are shown exactly as written, spelling included.
constexpr std::array<std::string_view, 20> kHunting{
    "People are swimming towards the beach. Kill them before they escape!",
    "Eat 4 People.",
    "Eat 4 Birds.",
    "Destroy 5 boats..",
    kScubaDiver,
    kRings,
    "Now time to go deep sea and eating small fishes.",
    kEatPeopleOnBeach,
    kEatPeopleOnBeach,
    kEatPeopleOnBeach,
    kRings,
    "Now blue whale is to much hungry, its time for food.",
    kScubaDiver,
    kEatPeopleOnBeach,
    kEatPeopleOnBeach,
    kEatPeopleOnBeach,
    kEatPeopleOnBeach,
    kEatPeopleOnBeach,
    kEatPeopleOnBeach,
    kEatPeopleOnBeach,
};

constexpr std::array<std::string_view, 10> kFun{
    "Its time to fun, Collect 2 ring",
    "Collect 3 rings.",
    "Collect 4 rings.",
    "Collect 4 rings.",
    "Collect 5 rings.",
    "Collect 6 rings.",
    "Collect 6 rings.",
    "Collect 8 rings.",
    "Collect 9 rings.",
    "Collect 12 rings.",
};

// Fun levels 11 to 20 have no text of their own: each says its own ring count.
const std::array<std::string, Constant::kLevels>& funRingCounts() {
  // Built on the first call and kept: funBriefing returns views into these strings, which would
  // dangle if the array were a local.
  static const std::array<std::string, Constant::kLevels> texts = [] {
    std::array<std::string, Constant::kLevels> t;
    for (int level = 1; level <= Constant::kLevels; ++level)
      t[level - 1] = "Collect " + std::to_string(Constant::ringArr1[level - 1]) + " rings.";
    return t;
  }();
  return texts;
}

template <std::size_t N>
std::optional<std::string_view> lookup(const std::array<std::string_view, N>& table, int level) {
  // Level 1 reads entry 0; for a table of 10, levels 0 and 11 both give nullopt, so the index
  // below stays in range.
  if (level < 1 || level > static_cast<int>(N)) return std::nullopt;
  return table[static_cast<std::size_t>(level - 1)];
}

}  // namespace

std::optional<std::string_view> huntingBriefing(int level) { return lookup(kHunting, level); }
std::optional<std::string_view> funBriefing(int level) {
  // Levels 1 to 10 end here. Level 11 misses this table and takes entry 10 of the computed texts.
  if (auto text = lookup(kFun, level)) return text;
  if (level < 1 || level > Constant::kLevels) return std::nullopt;
  return funRingCounts()[level - 1];
}
