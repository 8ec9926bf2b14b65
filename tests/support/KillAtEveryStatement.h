#pragma once
// Fault injection for changes of several saved keys: the change runs in a forked copy of the test
// that is killed before its first store statement, then before its second, and so on until one copy
// gets through; each killed copy's store is read back as the next start of the game would read it.
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/store/ChildProcess.h"
#include "engine/store/Store.h"

namespace killtest {

using Entries = std::map<std::string, eng::StoreEntry>;

struct KillRuns {
  std::vector<Entries> killed;  // what each killed copy left, by the statement it was killed before
  Entries after;                // what the copy that got through left
  // The store as the change found it: what the copy killed before its first statement left.
  const Entries& before() const { return killed.front(); }
};

inline Entries readStore(const std::filesystem::path& file) { return eng::Store::open(file, nullptr)->all(); }

inline void copyStore(const std::filesystem::path& from, const std::filesystem::path& to) {
  for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(to.string() + suffix);
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

// `start` starts the game on the store file (closed when this is called) and returns its store;
// `change` then makes the change. Both run in the child.
inline KillRuns killAtEveryStatement(const std::filesystem::path& storeFile, const std::function<eng::Store&()>& start,
                                     const std::function<void()>& change) {
  const std::filesystem::path baseline = storeFile.string() + ".before";
  copyStore(storeFile, baseline);
  KillRuns runs;
  for (int killAt = 1;; ++killAt) {
    copyStore(baseline, storeFile);
    eng::test::ChildProcess child([&](eng::test::ChildProcess& self) {
      int statements = 0;
      start().setBeforeStatement([&](std::string_view) {
        if (++statements == killAt) kill(getpid(), SIGKILL);
      });
      change();
      self.send("through");
    });
    std::string said = child.receive();
    eng::test::ChildOutcome outcome = child.finish();
    if (said == "through") {
      EXPECT_TRUE(outcome.exited && outcome.exitCode == 0);
      runs.after = readStore(storeFile);
      return runs;
    }
    EXPECT_EQ(outcome.signal, SIGKILL) << "killed before statement " << killAt << "; the child said: " << said;
    if (outcome.signal != SIGKILL || killAt > 200) return runs;
    runs.killed.push_back(readStore(storeFile));
  }
}

inline std::string describe(const Entries& entries, const std::vector<std::string>& keys) {
  std::string out;
  for (const auto& key : keys) {
    auto it = entries.find(key);
    out += key + "=";
    if (it == entries.end()) {
      out += "(none) ";
      continue;
    }
    std::visit(
        [&](const auto& v) {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
            out += v;
          } else {
            out += std::to_string(v);
          }
        },
        it->second.value);
    out += " ";
  }
  return out;
}

inline bool sameOn(const Entries& a, const Entries& b, const std::vector<std::string>& keys) {
  for (const auto& key : keys) {
    auto ia = a.find(key), ib = b.find(key);
    if ((ia == a.end()) != (ib == b.end())) return false;
    if (ia != a.end() && !(ia->second.type == ib->second.type && ia->second.value == ib->second.value)) return false;
  }
  return true;
}

// Every key of the change changed, and every killed copy left all of them as they were before or all
// as they are after.
inline void expectAllOrNothing(const KillRuns& runs, const std::vector<std::string>& keys) {
  ASSERT_FALSE(runs.killed.empty()) << "the change made no store statement";
  for (const auto& key : keys)
    EXPECT_FALSE(sameOn(runs.before(), runs.after, {key})) << key << " should change: " << describe(runs.after, keys);
  for (size_t i = 0; i < runs.killed.size(); ++i) {
    const Entries& left = runs.killed[i];
    EXPECT_TRUE(sameOn(left, runs.before(), keys) || sameOn(left, runs.after, keys))
        << "killed before statement " << i + 1 << " left half a change: " << describe(left, keys)
        << "\n before: " << describe(runs.before(), keys) << "\n after: " << describe(runs.after, keys);
  }
}

}  // namespace killtest
