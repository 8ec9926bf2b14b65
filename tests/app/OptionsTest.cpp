// The command line refuses what the game cannot run with, in one plain sentence.
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"

namespace {

// Calls the command-line parser in-process on made-up arguments and checks both what it returns
// and what it prints. parse captures std::cerr during the call, so a test can tell an accepted
// command line (app::Options) from a refused one (app::ExitNow) and read the message that came
// with it. One test walks a table of refused values, the other takes values at or inside the
// limits.
struct Parsed {
  std::variant<app::Options, app::ExitNow> result;
  std::string err;
};

Parsed parse(std::vector<std::string> args) {
  // The program name takes the argv[0] slot. It goes in before the c_str() pointers are taken,
  // because a later insert could move the strings and leave argv dangling.
  args.insert(args.begin(), "sharkgame");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  std::ostringstream err;
  // The old buffer must be put back before err is destroyed, or std::cerr would go on writing into
  // a dead stream.
  std::streambuf* old = std::cerr.rdbuf(err.rdbuf());
  Parsed p{app::parseOptions(static_cast<int>(argv.size()), argv.data()), ""};
  std::cerr.rdbuf(old);
  p.err = err.str();
  return p;
}

TEST(OptionsTest, OutOfRangeAndNonFiniteNumbersAreRefusedInOnePlainLine) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const std::vector<Case> cases = {
      {{"--fixed-dt", "nan"}, "--fixed-dt: expected a number of seconds from 0.0001 to 1, not \"nan\""},
      {{"--fixed-dt", "inf"}, "not \"inf\""},
      {{"--fixed-dt", "1e-300"}, "not \"1e-300\""},
      {{"--frames", "0"}, "--frames: expected a whole number of frames, 1 or more, not \"0\""},
      {{"--frames", "1e999"}, "not \"1e999\""},
      {{"--frames", "99999999999999999999"}, "1 or more"},
      {{"--seed", "-1"}, "--seed: expected a whole number from 0 to 18446744073709551615"},
      {{"--width", "1e9"}, "--width: expected a whole number of pixels, from 64 to 16384, not \"1e9\""},
      {{"--level", "0", "--mode", "hunting"}, "from 1 to 20"},
      {{"--data-dir", ""}, "--data-dir: expected a folder, not an empty text"},
      {{"--data-dir", "a", "--data-dir", "b"}, "--data-dir takes exactly one value, given once"},
      {{"--scene", ""}, "--scene: expected a scene name or file"},
  };
  for (const Case& c : cases) {
    Parsed p = parse(c.args);
    auto* exit = std::get_if<app::ExitNow>(&p.result);
    ASSERT_TRUE(exit) << c.args[0] << " " << c.args[1] << " was accepted";
    EXPECT_EQ(exit->code, 2) << c.args[1];
    EXPECT_NE(p.err.find(c.says), std::string::npos) << p.err;
    // The first line break must be the last character. Empty output would pass here, since npos
    // equals 0 - 1, but the check above already fails on it.
    EXPECT_EQ(p.err.find('\n'), p.err.size() - 1) << "one line: " << p.err;
    for (const char* jargon : {"179769", "required but received", "Value ", "Could not convert"})
      EXPECT_EQ(p.err.find(jargon), std::string::npos) << p.err;
  }
}

TEST(OptionsTest, NumbersInsideTheRangesAreTakenAsGiven) {
  Parsed p = parse({"--fixed-dt", "0.02", "--frames", "600", "--seed", "18446744073709551615", "--width", "64"});
  auto* o = std::get_if<app::Options>(&p.result);
  ASSERT_TRUE(o) << p.err;
  EXPECT_EQ(*o->fixedDt, 0.02);
  EXPECT_EQ(*o->frames, 600);
  // The largest 64-bit value; a detour through double would round it.
  EXPECT_EQ(o->seed, 18446744073709551615u);
  EXPECT_EQ(o->width, 64);
}

}  // namespace
