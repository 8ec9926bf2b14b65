// Settings store: cost of one committed write, and of a read served from memory.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/store/Store.h"

namespace {

// Owns a fresh temporary folder for the life of one benchmark. Copying is disabled because two
// owners would both delete the same folder.
class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "store-bench-XXXXXX").string();
    // `mkdtemp` replaces the trailing X characters in the buffer itself, so it needs writable
    // storage, and `path_` may be set only after the call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temp folder");
    path_ = pattern;
  }
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;
  ~BenchDir() {
    std::error_code ec;
    // The overload with an error code is used so that a failed removal does not throw out of the
    // destructor.
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::vector<std::string> levelKeys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("hLevelScore" + std::to_string(i));
  return keys;
}

// Reorders the samples in place, which is harmless between calls because each call selects anew.
// An empty list gives 0.
double percentile(std::vector<double>& samples, double fraction) {
  if (samples.empty()) return 0.0;
  // The rank is rounded down: for 1000 samples and 0.99, 0.99 * 999 = 989.01 picks index 989.
  auto nth = samples.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(samples.size() - 1));
  std::nth_element(samples.begin(), nth, samples.end());
  return *nth;
}

// One setInt per iteration over 64 keys; the value always changes, so every call is a real commit.
void BM_StoreWrite(benchmark::State& state) {
  // Declared before the store, so the store is destroyed first and its folder removed afterwards.
  BenchDir dir;
  auto store = eng::Store::open(dir.path() / "prefs.db", nullptr);
  const auto keys = levelKeys(64);
  std::vector<double> micros;
  int32_t value = 0;
  size_t next = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    store->setInt(keys[next], ++value);
    auto stop = std::chrono::steady_clock::now();
    // Each call is timed separately because percentiles need single samples; storing them falls
    // outside the measured span.
    micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    next = (next + 1) % keys.size();
  }
  state.counters["median_us"] = percentile(micros, 0.5);
  state.counters["p99_us"] = percentile(micros, 0.99);
}
BENCHMARK(BM_StoreWrite);

void BM_StoreRead(benchmark::State& state) {
  BenchDir dir;
  auto store = eng::Store::open(dir.path() / "prefs.db", nullptr);
  const auto keys = levelKeys(64);
  // Every key is written first, so the timed reads find stored values and not the fallback of -1.
  for (size_t i = 0; i < keys.size(); ++i) store->setInt(keys[i], static_cast<int32_t>(i));
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->getInt(keys[next], -1));
    next = (next + 1) % keys.size();
  }
}
BENCHMARK(BM_StoreRead);

}  // namespace
