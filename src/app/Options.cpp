#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>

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

void addOptions(CLI::App& cli, Options& o) {
  cli.add_flag("--headless", o.headless, "Run without a window, with null renderer and audio");
  cli.add_option("--scene", o.scene, "Scene to start in: a build-list name or a scene .json file");
  cli.add_option("--mode", o.mode, "Write the mode keys before the first scene loads")
      ->check(CLI::IsMember({"hunting", "fun", "free"}));
  cli.add_option("--level", o.level, "Selected level of the mode (1-20)")->check(CLI::Range(1, 20));
  cli.add_option("--quality", o.quality, "Save the graphics quality: shadows, caustics, shafts, clouds, particles")
      ->check(CLI::IsMember({"low", "medium", "high"}));
  cli.add_option("--frames", o.frames, "Stop after N frames")->check(CLI::PositiveNumber);
  cli.add_option("--fixed-dt", o.fixedDt, "Fixed frame time in seconds")->check(CLI::Range(0.0001, 1.0));
  cli.add_option("--seed", o.seed, "Seed of the random generator");
  cli.add_option("--data-dir", o.dataDir, "Folder of the save data");
  cli.add_option("--log", o.logFile, "Also write the debug log to this file");
  cli.add_option("--date", o.date, "Local date to use, YYYY-MM-DD")->check([](const std::string& s) {
    return eng::Date::parse(s) ? std::string{} : "not a date of the form YYYY-MM-DD: " + s;
  });
  cli.add_option("--report", o.report, "Write a JSON report at exit");
  cli.add_flag("--dump-prefs", o.dumpPrefs, "Print every stored key as JSON at exit");
  cli.add_flag("--autoplay", o.autoplay,
               "Let the pilot play: the level given by --scene, or a session through the menus; the run ends "
               "once it is done");
  cli.add_option("--autoplay-levels", o.autoplayLevels, "Levels the autoplay session wins through the menus (default 3)")
      ->check([](const std::string& s) {
        int n = 0;
        auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
        return error == std::errc{} && end == s.data() + s.size() && n >= 1 ? std::string{}
                                                                            : "not a whole number of levels, 1 or more: " + s;
      });
  cli.add_flag("--validate-levels", o.validateLevels, "Check every level group of the gameplay scene and exit");
  cli.add_flag("--validate-scenes", o.validateScenes,
               "Check every shipped scene against the components and references the game needs, and exit");
  cli.add_option("--remote-config", o.remoteConfig, "Where the remote settings come from: http(s) URL or file:PATH");
  cli.add_option("--ads-sandbox", o.adsSandbox, "Fill, latency and failures of the sandbox ads network (JSON)");
  cli.add_option("--ads-log", o.adsLog, "Write one line per ads call and event to this file");
  cli.add_option("--screenshot", o.screenshot, "Write the last frame as a PNG (with --headless: drawn offscreen)");
  cli.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(64, 16384));
  cli.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(64, 16384));
  cli.set_version_flag("--version", std::string("sharkgame ") + SHARK_VERSION);
}

// A level count with no session to count for would be silently ignored: refuse it instead.
std::string autoplayMismatch(const Options& o) {
  if (!o.autoplayLevels) return {};
  if (!o.autoplay) return "--autoplay-levels needs --autoplay";
  if (!autoplaysThroughMenus(o)) return "--autoplay-levels counts levels played through the menus; --scene " + o.scene + " plays one level";
  return {};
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
