#pragma once
#include <string>
#include <vector>

namespace eng {

// The JSON Pointer (RFC 6901) of the value being read, kept as a stack of segments.
class JsonPointer {
 public:
  void push(std::string segment) { segments_.push_back(std::move(segment)); }
  void pop() {
    if (!segments_.empty()) segments_.pop_back();
  }
  // "/objects/0/name", with '~' and '/' in keys escaped; the whole document reads "(root)".
  std::string str() const;

 private:
  std::vector<std::string> segments_;
};

}  // namespace eng
