#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The named axes of one input source. An axis reads as its held level plus the motion fed for this
// frame; motion is gone again the frame after.
class AxisBank {
 public:
  explicit AxisBank(std::vector<std::string> names);

  bool has(std::string_view name) const { return find(name) != nullptr; }
  float value(std::string_view name) const;

  void setLevel(std::string_view name, float level);
  void addMotion(std::string_view name, float delta);
  void dropMotion();
  void zero();

 private:
  struct Axis {
    std::string name;
    float level = 0;
    float motion = 0;
  };
  const Axis* find(std::string_view name) const;
  Axis* find(std::string_view name);

  std::vector<Axis> axes_;
};

}  // namespace eng
