#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {

// Named keys that several controls share (Shift and the gamepad's right shoulder both hold
// "left shift"): the key is down while any of its holders is, so letting go of one keeps it held.
class KeyHolds {
 public:
  using Holder = std::int64_t;

  // True when the key goes down with this holder (it had none before).
  bool press(const std::string& key, Holder holder);
  // True when the key goes up (this was its last holder).
  bool release(const std::string& key, Holder holder);
  // Every key that goes up because `holder` let go of all it held.
  std::vector<std::string> releaseHolder(Holder holder);
  bool held(const std::string& key) const;
  void clear() { holders_.clear(); }

 private:
  std::map<std::string, std::set<Holder>> holders_;
};

}  // namespace eng
