#pragma once
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The first problem found in a config file. Thrown by AdsConfigCursor while a parse runs and caught by
// readAdsConfigFile, so it never reaches the caller.
struct AdsConfigProblem {
  std::string pointer;  // JSON Pointer of the value, "" for the root
  std::string reason;
};

// A value inside an ads config file, with the JSON Pointer that leads to it.
class AdsConfigCursor {
 public:
  AdsConfigCursor(const nlohmann::json& value, std::string pointer) : value_(&value), pointer_(std::move(pointer)) {}

  // An object whose keys are all in `allowed` (a misspelt key is an error, not a silent default).
  void expectObject(std::initializer_list<std::string_view> allowed) const;
  // An object with any keys.
  void expectObject() const;
  std::optional<AdsConfigCursor> find(std::string_view key) const;
  AdsConfigCursor at(std::string_view key) const;

  double number(double min, double max) const;
  int64_t integer(int64_t min, int64_t max) const;
  std::string text() const;
  bool boolean() const;

  template <class Fn>
  void forEachMember(Fn&& fn) const {
    expectObject();
    for (const auto& [key, value] : value_->items()) fn(key, AdsConfigCursor(value, child(key)));
  }

  [[noreturn]] void fail(const std::string& reason) const { throw AdsConfigProblem{pointer_, reason}; }

 private:
  std::string child(std::string_view key) const;

  const nlohmann::json* value_;
  std::string pointer_;
};

}  // namespace eng
