/*
 * Layers unsaved writes over a Store, so values stay readable when saving them fails. A write
 * lands in change_, and save() merges it over waiting_ and hands the result to the store in one
 * transaction. If that fails, the whole set goes back to waiting_, where reads still find it and a
 * later save tries again. While depth_ is above 0 a Change is open, and saving is held back until
 * it closes.
 */
#include "engine/store/Prefs.h"

#include "engine/core/Log.h"

namespace eng {

Prefs::~Prefs() { sync(); }

// change_ is searched first because it is newer: with 3 in waiting_ and 4 in change_ for one key,
// reads must give 4.
const StoreEntry* Prefs::unsaved(const std::string& key) const {
  if (auto it = change_.find(key); it != change_.end()) return &it->second;
  if (auto it = waiting_.find(key); it != waiting_.end()) return &it->second;
  return nullptr;
}

bool Prefs::has(const std::string& key) const { return unsaved(key) || store_->has(key); }

int32_t Prefs::getInt(const std::string& key, int32_t def) const {
  const StoreEntry* e = unsaved(key);
  if (!e) return store_->getInt(key, def);
  // An unsaved write of another type hides the stored value, just as it will once saved, so the
  // default is returned.
  return e->type == StoreType::Int ? std::get<int32_t>(e->value) : def;
}

float Prefs::getFloat(const std::string& key, float def) const {
  const StoreEntry* e = unsaved(key);
  if (!e) return store_->getFloat(key, def);
  return e->type == StoreType::Float ? std::get<float>(e->value) : def;
}

std::string Prefs::getString(const std::string& key, const std::string& def) const {
  const StoreEntry* e = unsaved(key);
  if (!e) return store_->getString(key, def);
  return e->type == StoreType::String ? std::get<std::string>(e->value) : def;
}

void Prefs::setInt(const std::string& key, int32_t value) { write(key, {StoreType::Int, value}); }

void Prefs::setFloat(const std::string& key, float value) { write(key, {StoreType::Float, value}); }

void Prefs::setString(const std::string& key, const std::string& value) { write(key, {StoreType::String, value}); }

void Prefs::write(const std::string& key, StoreEntry entry) {
  change_.insert_or_assign(key, std::move(entry));
  if (depth_ == 0) save();
}

void Prefs::writeAll(const std::map<std::string, StoreEntry>& entries) {
  store_->begin();
  try {
    for (const auto& [key, entry] : entries) {
      switch (entry.type) {
        case StoreType::Int: store_->setInt(key, std::get<int32_t>(entry.value)); break;
        case StoreType::Float: store_->setFloat(key, std::get<float>(entry.value)); break;
        case StoreType::String: store_->setString(key, std::get<std::string>(entry.value)); break;
      }
    }
  } catch (const StoreError&) {
    store_->rollback();
    throw;
  }
  // Outside the try block because a failed outermost commit has already rolled itself back.
  store_->commit();
}

// What waits from earlier failures is saved with the new change, in one transaction: the file never
// holds a later change without the earlier ones.
void Prefs::save() {
  std::map<std::string, StoreEntry> all = std::move(waiting_);
  for (auto& [key, entry] : change_) all.insert_or_assign(key, std::move(entry));
  change_.clear();
  // A moved-from map has no guaranteed content, so it is emptied explicitly.
  waiting_.clear();
  if (all.empty()) return;
  lastTry_ = std::chrono::steady_clock::now();
  try {
    writeAll(all);
  } catch (const StoreError& e) {
    waiting_ = std::move(all);
    // One line when saving starts to fail, not one per attempt.
    if (problem_.empty()) log_.error(std::string("Saving failed; progress is kept until it can be saved: ") + e.what());
    problem_ = e.what();
    return;
  }
  if (!problem_.empty()) log_.line("Saving works again; everything kept in memory is saved");
  problem_.clear();
}

bool Prefs::retrySaving() {
  if (depth_ == 0) save();
  return waiting_.empty();
}

void Prefs::sync() {
  retrySaving();
  try {
    store_->sync();
  } catch (const StoreError& e) {
    log_.error(e.what());
  }
}

void Prefs::endFrame() {
  constexpr auto kRetryEvery = std::chrono::seconds(5);
  if (waiting_.empty()) return;
  auto now = std::chrono::steady_clock::now();
  if (now - lastTry_ < kRetryEvery) return;
  // Set here as well as in save(), which is not reached while a Change is open. A try at second 10
  // is followed by the next one at second 15 or later.
  lastTry_ = now;
  retrySaving();
}

void Prefs::appPaused(bool paused) {
  if (paused) sync();
}

}  // namespace eng
