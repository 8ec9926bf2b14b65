#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/store/Store.h"

namespace eng::test {

// A store file in a fresh folder, with the log lines it writes captured.
class StoreFixture : public ::testing::Test {
 protected:
  std::unique_ptr<Store> openStore() {
    return Store::open(file, [this](const std::string& line) { log.push_back(line); });
  }

  TempDir dir;
  std::filesystem::path file = dir.path() / "prefs.db";
  std::vector<std::string> log;
};

}  // namespace eng::test
