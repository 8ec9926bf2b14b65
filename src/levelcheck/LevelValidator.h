#pragma once
// Checks the level content of a gameplay scene file against the level tables: for every level of both
// modes the group and spawn point named by LevelController exist, the group holds at least the target
// count of each kind, ring chains sit only where the mode reveals them (hunting), and deep-sea content
// sits below the sea surface of the deep.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace levelcheck {

struct LevelVerdict {
  std::string mode;  // "hunting" or "fun"
  int level = 0;
  std::string fault;  // empty when the level is fine

  bool ok() const { return fault.empty(); }
  // "<mode> <level> ok" or "<mode> <level> FAIL <reason>".
  std::string line() const;
};

// One verdict per level, hunting 1..20 then fun 1..20. A scene without a LevelController fails every level.
std::vector<LevelVerdict> validateLevels(const nlohmann::ordered_json& scene);

}  // namespace levelcheck
