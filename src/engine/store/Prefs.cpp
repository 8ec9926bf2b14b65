#include "engine/store/Prefs.h"

#include "engine/core/Log.h"

namespace eng {

Prefs::~Prefs() {
  try {
    store_->sync();
  } catch (const StoreError& e) {
    log_.error(e.what());
  }
}

template <class Fn>
void Prefs::guarded(const std::string& key, Fn&& fn) {
  try {
    fn();
  } catch (const StoreError& e) {
    log_.error("Saving \"" + key + "\" failed: " + e.what());
  }
}

void Prefs::setInt(const std::string& key, int32_t value) {
  guarded(key, [&] { store_->setInt(key, value); });
}

void Prefs::setFloat(const std::string& key, float value) {
  guarded(key, [&] { store_->setFloat(key, value); });
}

void Prefs::setString(const std::string& key, const std::string& value) {
  guarded(key, [&] { store_->setString(key, value); });
}

void Prefs::appPaused(bool paused) {
  if (!paused) return;
  try {
    store_->sync();
  } catch (const StoreError& e) {
    log_.error(e.what());
  }
}

}  // namespace eng
