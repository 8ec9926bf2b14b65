#pragma once
// Reads animation scene data through FieldTraits the way the scene loader does, without files.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/FieldTraits.h"

namespace animtest {

struct ReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Fails with "<JSON pointer>: <reason>", like the loader's messages without the file name.
class JsonReader final : public eng::FieldReader {
 public:
  [[noreturn]] void fail(const std::string& reason) override {
    std::string where;
    for (const auto& s : path_) where += "/" + s;
    throw ReadError(where + ": " + reason);
  }
  void pushPath(const std::string& segment) override { path_.push_back(segment); }
  void popPath() override { path_.pop_back(); }
  void object(const nlohmann::json&, std::function<void(eng::GameObject*)>) override { fail("no references here"); }
  void component(const nlohmann::json&, const std::string&, std::function<eng::Component*(eng::GameObject&)>,
                 std::function<void(eng::Component*)>) override {
    fail("no references here");
  }
  const eng::TypeInfo* type(const std::string&) const override { return nullptr; }

 private:
  std::vector<std::string> path_;
};

template <class T>
T readAs(const nlohmann::json& j) {
  T value{};
  JsonReader r;
  eng::FieldTraits<T>::read(j, value, r);
  return value;
}

// The message of the read failure, or "" when the data was accepted.
template <class T>
std::string readErrorOf(const nlohmann::json& j) {
  try {
    readAs<T>(j);
  } catch (const ReadError& e) {
    return e.what();
  }
  return "";
}

}  // namespace animtest
