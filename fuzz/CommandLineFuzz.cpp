// The command line: every argument list must parse or exit with a message, never crash or throw.
// The input holds one argument per line.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"

namespace {

std::vector<std::string> argumentsOf(const uint8_t* data, size_t size) {
  std::vector<std::string> args{"sharkgame"};
  std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line) && args.size() < 64;) args.push_back(line);
  return args;
}

// Help and error texts would flood the fuzzer's own output.
class Silence {
 public:
  Silence() : out_(std::cout.rdbuf(sink_.rdbuf())), err_(std::cerr.rdbuf(sink_.rdbuf())) {}
  ~Silence() {
    std::cout.rdbuf(out_);
    std::cerr.rdbuf(err_);
  }

 private:
  std::ostringstream sink_;
  std::streambuf* out_;
  std::streambuf* err_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args = argumentsOf(data, size);
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  Silence silence;
  app::parseOptions(static_cast<int>(argv.size()), argv.data());
  return 0;
}
