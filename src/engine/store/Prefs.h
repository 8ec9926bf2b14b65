#pragma once
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/store/Store.h"

namespace eng {

class Log;

// The settings store as the running game sees it: reads with defaults, writes that never throw into
// game code (a write that cannot be committed is logged), and a sync whenever the app pauses or quits.
class Prefs : public EngineSystem {
 public:
  Prefs(std::unique_ptr<Store> store, Log& log) : store_(std::move(store)), log_(log) {}
  ~Prefs() override;

  bool has(const std::string& key) const { return store_->has(key); }
  int32_t getInt(const std::string& key, int32_t def = 0) const { return store_->getInt(key, def); }
  float getFloat(const std::string& key, float def = 0.f) const { return store_->getFloat(key, def); }
  std::string getString(const std::string& key, const std::string& def = "") const {
    return store_->getString(key, def);
  }
  void setInt(const std::string& key, int32_t value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);

  void appPaused(bool paused) override;
  Store& store() { return *store_; }

 private:
  template <class Fn>
  void guarded(const std::string& key, Fn&& fn);

  std::unique_ptr<Store> store_;
  Log& log_;
};

}  // namespace eng
