/*
 * Shared ground for the remote config tests: a temporary folder, a captured log, and helpers that
 * run a RemoteConfig from fetch() to its answer. Listeners record into a Received, and pumpUntil()
 * plays the part of the main loop by calling beginFrame(), as nothing is delivered without it.
 * fetchOnce() joins these steps for the common case of one instance and one fetch.
 */
#pragma once
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/remoteconfig/RemoteConfig.h"
#include "engine/store/TempDir.h"

namespace eng::test {

// Everything the listeners were told, and on which thread.
struct Received {
  // Grows in step with `threads`: index i of both describes the same delivery.
  std::vector<ConfigResponse> responses;
  std::vector<std::thread::id> threads;

  // Defaults counts as final too, so a failed fetch without a cache also ends the wait.
  bool hasFinal() const {
    for (const auto& r : responses)
      if (r.origin != ConfigOrigin::Cached) return true;
    return false;
  }
  std::vector<ConfigOrigin> origins() const {
    std::vector<ConfigOrigin> out;
    for (const auto& r : responses) out.push_back(r.origin);
    return out;
  }
};

class RemoteConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log.setStderr(false);
    log.startCapture();
  }

  RemoteConfigSettings settingsFor(const std::string& url) const {
    RemoteConfigSettings s;
    s.url = url;
    s.cacheFile = dir.path() / "remote-config.json";
    return s;
  }

  std::filesystem::path writeFile(const std::string& name, const std::string& content) const {
    auto path = dir.path() / name;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  // Keeps a reference to `into`, which must therefore stay alive for as long as rc may still run a
  // frame.
  void listen(RemoteConfig& rc, Received& into) {
    rc.onFetchCompleted([&into](const ConfigResponse& r) {
      into.responses.push_back(r);
      into.threads.push_back(std::this_thread::get_id());
    });
  }

  // Runs frames until `done`; the limit only keeps a broken build from hanging the test run.
  template <class Done>
  bool pumpUntil(RemoteConfig& rc, Done done, std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    // Tested before the first frame, so a condition that already holds returns true without
    // calling beginFrame().
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      rc.beginFrame();
    }
    return true;
  }

  // One fetch with fresh listeners, run until its final answer (Remote or Defaults) arrived.
  Received fetchOnce(const RemoteConfigSettings& settings) {
    RemoteConfig rc(log, settings);
    Received got;
    listen(rc, got);
    rc.fetch();
    // EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(pumpUntil(rc, [&] { return got.hasFinal(); }));
    return got;
  }

  std::vector<std::string> remoteConfigLines() const {
    std::vector<std::string> out;
    for (const auto& l : log.captured())
      if (l.text.rfind("Remote config:", 0) == 0) out.push_back(l.text);
    return out;
  }

  TempDir dir;
  Log log;
};

}  // namespace eng::test
