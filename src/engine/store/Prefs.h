#pragma once
#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/store/Store.h"

namespace eng {

class Log;

// The settings store as the running game sees it: reads with defaults, writes that never throw into
// game code, changes of several keys saved as one, and a sync whenever the app pauses or quits.
// A change that cannot be saved (a full disk) stays in memory, so the session goes on as the player
// played it; every later save, and retrySaving(), tries it again.
class Prefs : public EngineSystem {
 public:
  Prefs(std::unique_ptr<Store> store, Log& log) : store_(std::move(store)), log_(log) {}
  ~Prefs() override;

  bool has(const std::string& key) const;
  int32_t getInt(const std::string& key, int32_t def = 0) const;
  float getFloat(const std::string& key, float def = 0.f) const;
  std::string getString(const std::string& key, const std::string& def = "") const;
  void setInt(const std::string& key, int32_t value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);

  // The writes made while a Change lives are saved together when the outermost one ends: all of
  // them or none. A Change made inside another joins it.
  class Change {
   public:
    explicit Change(Prefs* prefs) : prefs_(prefs) {
      if (prefs_) ++prefs_->depth_;
    }
    ~Change() {
      if (prefs_ && --prefs_->depth_ == 0) prefs_->save();
    }
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

   private:
    Prefs* prefs_;
  };

  // Why saving failed, while anything waits in memory to be saved; empty once all is saved.
  const std::string& saveProblem() const { return problem_; }
  // Saves what waits in memory; true once nothing waits.
  bool retrySaving();
  // Saves what waits and syncs the file; never throws (a failure is logged).
  void sync();

  // Retries a failed save every few seconds, so that progress is saved soon after space is back.
  void endFrame() override;
  void appPaused(bool paused) override;
  Store& store() { return *store_; }

 private:
  const StoreEntry* unsaved(const std::string& key) const;
  void write(const std::string& key, StoreEntry entry);
  void save();
  void writeAll(const std::map<std::string, StoreEntry>& entries);

  std::unique_ptr<Store> store_;
  Log& log_;
  int depth_ = 0;
  std::map<std::string, StoreEntry> change_;   // writes of the Change still open
  std::map<std::string, StoreEntry> waiting_;  // writes whose save failed
  std::string problem_;
  std::chrono::steady_clock::time_point lastTry_{};
};

}  // namespace eng
