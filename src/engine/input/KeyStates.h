#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

// Which keys are held, and which went down or up in this frame. A press and release between two frames
// shows both edges in the next frame, so a quick tap is never lost.
class KeyStates {
 public:
  void clearEdges();
  void press(const std::string& key);
  void release(const std::string& key);
  void releaseAll();

  bool held(std::string_view key) const { return get(key).held; }
  bool wentDown(std::string_view key) const { return get(key).down; }
  bool wentUp(std::string_view key) const { return get(key).up; }

 private:
  struct State {
    bool held = false;
    bool down = false;
    bool up = false;
  };
  State get(std::string_view key) const;

  std::unordered_map<std::string, State> keys_;
};

}  // namespace eng
