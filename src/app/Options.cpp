#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>

#include "engine/core/LocalDate.h"

#ifndef SHARK_VERSION
#define SHARK_VERSION "dev"
#endif

namespace app {

namespace {

bool isMenuScene(const std::string& scene) {
  for (const char* name : {"Boot", "MainMenu", "SharkSelection", "LevelSelection"})
    if (scene == name) return true;
  return false;
}

// Checks of numbers typed on the command line: plain sentences naming the accepted range, and no
// NaN, infinity or value past the range slips through to the game.
CLI::Validator wholeNumber(const std::string& what, long long low, long long high) {
  return CLI::Validator(
      [=](std::string& s) {
        long long n = 0;
        auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
        if (error == std::errc{} && end == s.data() + s.size() && n >= low && n <= high) return std::string{};
        std::string range = high == std::numeric_limits<long long>::max()
                                ? std::to_string(low) + " or more"
                                : "from " + std::to_string(low) + " to " + std::to_string(high);
        return "expected a whole number of " + what + ", " + range + ", not \"" + s + "\"";
      },
      "");
}

CLI::Validator decimal(const std::string& what, double low, double high) {
  return CLI::Validator(
      [=](std::string& s) {
        double v = 0;
        auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (error == std::errc{} && end == s.data() + s.size() && std::isfinite(v) && v >= low && v <= high)
          return std::string{};
        std::ostringstream range;
        range << "from " << low << " to " << high;
        return "expected a number of " + what + " " + range.str() + ", not \"" + s + "\"";
      },
      "");
}

CLI::Validator seedNumber() {
  return CLI::Validator(
      [](std::string& s) {
        uint64_t n = 0;
        auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
        return error == std::errc{} && end == s.data() + s.size()
                   ? std::string{}
                   : "expected a whole number from 0 to " + std::to_string(std::numeric_limits<uint64_t>::max()) +
                         ", not \"" + s + "\"";
      },
      "");
}

CLI::Validator nonEmpty(const std::string& what) {
  return CLI::Validator([=](std::string& s) { return s.empty() ? "expected " + what + ", not an empty text" : std::string{}; }, "");
}

void addOptions(CLI::App& cli, Options& o) {
  cli.add_flag("--headless", o.headless, "Run without a window, with null renderer and audio");
  cli.add_option("--scene", o.scene, "Scene to start in: a build-list name or a scene .json file")
      ->check(nonEmpty("a scene name or file"));
  cli.add_option("--mode", o.mode, "Write the mode keys before the first scene loads")
      ->check(CLI::IsMember({"hunting", "fun", "free"}));
  cli.add_option("--level", o.level, "Selected level of the mode (1-20)")->check(wholeNumber("the level", 1, 20));
  cli.add_option("--quality", o.quality, "Save the graphics quality: shadows, caustics, shafts, clouds, particles")
      ->check(CLI::IsMember({"low", "medium", "high"}));
  cli.add_option("--frames", o.frames, "Stop after N frames")
      ->check(wholeNumber("frames", 1, std::numeric_limits<long long>::max()));
  cli.add_option("--fixed-dt", o.fixedDt, "Fixed frame time in seconds")->check(decimal("seconds", 0.0001, 1.0));
  cli.add_option("--seed", o.seed, "Seed of the random generator")->check(seedNumber());
  cli.add_option("--data-dir", o.dataDir, "Folder of the save data")->check(nonEmpty("a folder"));
  cli.add_option("--log", o.logFile, "Also write the debug log to this file")->check(nonEmpty("a file name"));
  cli.add_option("--date", o.date, "Local date to use, YYYY-MM-DD")->check(CLI::Validator([](const std::string& s) {
    return eng::Date::parse(s) ? std::string{} : "expected a date of the form YYYY-MM-DD, not \"" + s + "\"";
  }, ""));
  cli.add_option("--report", o.report, "Write a JSON report at exit")->check(nonEmpty("a file name"));
  cli.add_flag("--dump-prefs", o.dumpPrefs, "Print every stored key as JSON at exit");
  cli.add_flag("--autoplay", o.autoplay,
               "Let the pilot play: the level given by --scene, or a session through the menus; the run ends "
               "once it is done");
  cli.add_option("--autoplay-levels", o.autoplayLevels, "Levels the autoplay session wins through the menus (default 3)")
      ->check(wholeNumber("levels", 1, std::numeric_limits<int>::max()));
  cli.add_flag("--validate-levels", o.validateLevels, "Check every level group of the gameplay scene and exit");
  cli.add_option("--remote-config", o.remoteConfig, "Where the remote settings come from: http(s) URL or file:PATH")
      ->check(nonEmpty("an http(s) URL or file:PATH"));
  cli.add_option("--ads-sandbox", o.adsSandbox, "Fill, latency and failures of the sandbox ads network (JSON)")
      ->check(nonEmpty("a file name"));
  cli.add_option("--ads-log", o.adsLog, "Write one line per ads call and event to this file")->check(nonEmpty("a file name"));
  cli.add_option("--screenshot", o.screenshot, "Write the last frame as a PNG (with --headless: drawn offscreen)")
      ->check(nonEmpty("a file name"));
  cli.add_option("--width", o.width, "Window width in pixels")->check(wholeNumber("pixels", 64, 16384));
  cli.add_option("--height", o.height, "Window height in pixels")->check(wholeNumber("pixels", 64, 16384));
  cli.set_version_flag("--version", std::string("sharkgame ") + SHARK_VERSION);
}

// A level count with no session to count for would be silently ignored: refuse it instead.
std::string autoplayMismatch(const Options& o) {
  if (!o.autoplayLevels) return {};
  if (!o.autoplay) return "--autoplay-levels needs --autoplay";
  if (!autoplaysThroughMenus(o)) return "--autoplay-levels counts levels played through the menus; --scene " + o.scene + " plays one level";
  return {};
}

// The parser's own words ("At Most 1 required but received 2") name its internals, not the mistake.
std::string valueCountMessage(const std::string& parserMessage) {
  std::string option = parserMessage.substr(0, parserMessage.find(':'));
  return option + " takes exactly one value, given once";
}

}  // namespace

bool autoplaysThroughMenus(const Options& o) { return o.autoplay && (o.scene.empty() || isMenuScene(o.scene)); }

int sessionLevels(const Options& o) { return o.autoplayLevels.value_or(kSessionLevels); }

std::variant<Options, ExitNow> parseOptions(int argc, const char* const* argv) {
  Options o;
  CLI::App cli{"A shark hunts along a coastal sea.", "sharkgame"};
  addOptions(cli, o);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    return ExitNow{0};
  } catch (const CLI::CallForVersion& e) {
    std::cout << e.what() << "\n";
    return ExitNow{0};
  } catch (const CLI::ArgumentMismatch& e) {
    std::cerr << "sharkgame: " << valueCountMessage(e.what()) << "\n";
    return ExitNow{2};
  } catch (const CLI::ParseError& e) {
    std::cerr << "sharkgame: " << e.what() << "\n";
    return ExitNow{2};
  }
  if (o.level && (!o.mode || *o.mode == "free")) {
    std::cerr << "sharkgame: --level needs --mode hunting or --mode fun\n";
    return ExitNow{2};
  }
  if (std::string mismatch = autoplayMismatch(o); !mismatch.empty()) {
    std::cerr << "sharkgame: " << mismatch << "\n";
    return ExitNow{2};
  }
  return o;
}

}  // namespace app
