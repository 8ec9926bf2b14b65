#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"

namespace eng {

class Log;

enum class ConfigOrigin { Defaults, Cached, Remote };

// One fetch result: where it came from and the boolean settings it holds.
struct ConfigResponse {
  ConfigOrigin origin = ConfigOrigin::Defaults;
  std::map<std::string, bool> values;

  bool has(const std::string& key) const { return values.count(key) != 0; }
  bool getBool(const std::string& key, bool def = false) const {
    auto it = values.find(key);
    return it == values.end() ? def : it->second;
  }
};

struct RemoteConfigSettings {
  std::string url;                  // http://, https:// or file:; empty: no remote configuration
  std::filesystem::path cacheFile;  // last good remote response; empty: no cache
  double timeoutSeconds = 5;
  size_t maxBytes = 64 * 1024;
  std::filesystem::path caCertFile;  // https: trust only these certificates; empty: the system's
  std::string userAgent;             // the User-Agent of http(s) requests; empty: the HTTP client's own
  // A replayed session: fetch() asks nothing and delivers nothing; the recorded responses come
  // through inject() in the frames they came in.
  bool onlyInjected = false;
};

// Fetches the app's boolean settings on a worker thread; results reach subscribers on the main thread
// (in beginFrame). A cached copy of the last good remote response is delivered first, marked Cached
// (once per instance). Failures (no URL, network error, timeout, non-200, malformed or oversized body,
// a non-boolean value) deliver no Remote response; one log line says why, and the fetch ends with a
// Defaults response unless the cached copy already answered it. One fetch runs at a time; fetch()
// during one joins it. The destructor abandons a running fetch without waiting for the network.
class RemoteConfig : public EngineSystem {
 public:
  using Listener = std::function<void(const ConfigResponse&)>;
  using Token = int;

  RemoteConfig(Log& log, RemoteConfigSettings settings);
  ~RemoteConfig() override;

  Token onFetchCompleted(Listener listener);
  void removeListener(Token token);
  // Starts a fetch and returns at once.
  void fetch();
  // Delivers a response to the subscribers on the next frame, as if it had been fetched (tests, tools).
  void inject(ConfigResponse response);

  void beginFrame() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
