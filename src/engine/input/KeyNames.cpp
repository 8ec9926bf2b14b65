/*
 * Defines which key names are valid. Letters, digits and function keys are recognised by rule, the
 * others by a search through two tables. allKeyNames builds its list from the same tables but
 * repeats the rules as loops, so a change to a rule must be made in both functions.
 */
#include "engine/input/KeyNames.h"

#include <array>
#include <string>

namespace eng {

namespace {
// The array size must match the number of names: a spare slot would become a blank name that
// isKnownKey accepts.
constexpr std::array<std::string_view, 17> kNamedKeys{
    "space",    "return",    "escape", "tab",  "backspace", "left shift", "right shift", "left ctrl", "right ctrl",
    "left alt", "right alt", "up",     "down", "left",      "right",      "delete",      "insert"};
// Gamepad buttons read as keys of their own, so that bindings can name them like any other key.
constexpr std::array<std::string_view, 15> kPadKeys{"pad a",     "pad b",    "pad x",    "pad y",     "pad back",
                                                    "pad start", "pad lb",   "pad rb",   "pad lt",    "pad rt",
                                                    "pad up",    "pad down", "pad left", "pad right", "pad guide"};
}  // namespace

bool isKnownKey(std::string_view name) {
  if (name.size() == 1) {
    char c = name[0];
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  }
  // A lone "f" was already accepted as a letter above. "f12" gives n = 1 * 10 + 2 = 12.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return false;
      n = n * 10 + (c - '0');
    }
    // The test for a leading zero refuses "f01", which would otherwise pass as 1.
    return name[1] != '0' && n >= 1 && n <= 12;
  }
  for (auto k : kNamedKeys)
    if (k == name) return true;
  for (auto k : kPadKeys)
    if (k == name) return true;
  return false;
}

const std::vector<std::string>& allKeyNames() {
  // Built on the first call and then shared, so the returned reference stays valid until program
  // exit.
  static const std::vector<std::string> kAll = [] {
    std::vector<std::string> all;
    for (char c = 'a'; c <= 'z'; ++c) all.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c) all.emplace_back(1, c);
    for (int f = 1; f <= 12; ++f) all.push_back("f" + std::to_string(f));
    for (auto k : kNamedKeys) all.emplace_back(k);
    for (auto k : kPadKeys) all.emplace_back(k);
    return all;
  }();
  return kAll;
}

}  // namespace eng
