/*
 * Turns argv into an Options value or an exit code. parseOptions declares the options on a CLI11
 * parser bound to the fields of one local Options, so parsing writes straight into it, and a
 * validator attached to an option tests its value on the way. Rules that span several options need
 * the finished result and run afterwards: level against mode, recording against replay, then
 * autoplay levels. Bad input prints a line to stderr and yields code 2; help and version print to
 * stdout and yield 0.
 */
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

// The match is exact, so a path to a .json file never counts as a menu and autoplay treats it as a
// single level.
bool isMenuScene(const std::string& scene) {
  for (const char* name : {"Boot", "MainMenu", "SharkSelection", "LevelSelection"})
    if (scene == name) return true;
  return false;
}

// Checks of numbers typed on the command line: plain sentences naming the accepted range, and no
// NaN, infinity or value past the range slips through to the game.
CLI::Validator wholeNumber(const std::string& what, long long low, long long high) {
  // CLI11 takes an empty return as acceptance and other text as the error message. The lambda
  // copies its captures because it runs during parsing, after this function has returned.
  return CLI::Validator(
      [=](std::string& s) {
        long long n = 0;
        // Comparing end with the end of the text makes the whole word count: "12x" stops at the x
        // and is refused. A number too large for long long comes back as an error and does not
        // wrap.
        auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
        if (error == std::errc{} && end == s.data() + s.size() && n >= low && n <= high) return std::string{};
        // The largest long long stands for no upper limit, so --frames reports "1 or more" and not
        // a nineteen-digit bound.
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
        // from_chars reads "nan" and "inf" as numbers, so success alone is not enough and the
        // value itself is tested too.
        auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (error == std::errc{} && end == s.data() + s.size() && std::isfinite(v) && v >= low && v <= high)
          return std::string{};
        // A stream prints the bounds of --fixed-dt as 0.0001 and 1, where std::to_string would
        // give 0.000100 and 1.000000.
        std::ostringstream range;
        range << "from " << low << " to " << high;
        return "expected a number of " + what + " " + range.str() + ", not \"" + s + "\"";
      },
      "");
}

CLI::Validator seedNumber() {
  return CLI::Validator(
      [](std::string& s) {
        // Seeds use the full unsigned 64-bit range, which the signed bounds of wholeNumber cannot
        // express. For an unsigned type from_chars takes no minus sign, so "-1" is an error and
        // not a huge seed.
        uint64_t n = 0;
        auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
        return error == std::errc{} && end == s.data() + s.size()
                   ? std::string{}
                   : "expected a whole number from 0 to " + std::to_string(std::numeric_limits<uint64_t>::max()) +
                         ", not \"" + s + "\"";
      },
      "");
}

// For options such as --scene and --replay an empty field means "not given", so an empty text
// typed by the user is refused here before it can pass for that.
CLI::Validator nonEmpty(const std::string& what) {
  return CLI::Validator(
      [=](std::string& s) { return s.empty() ? "expected " + what + ", not an empty text" : std::string{}; }, "");
}

// Names and values of an option take the first column, what it does the rest of an 80-column line.
constexpr std::size_t kOptionColumn = 28;

// CLI11 adds a validator's description to the option's help; clearing it keeps the accepted words
// from appearing a second time beside the type name.
CLI::Validator quiet(CLI::Validator v) { return v.description(""); }

// The parser keeps references into o, so o must stay alive and in place until parsing is over.
void addOptions(CLI::App& cli, Options& o) {
  cli.get_formatter()->column_width(kOptionColumn);
  cli.set_help_flag("-h,--help", "Print this help and exit");
  cli.add_flag("--headless", o.headless, "Run without a window or sound");
  cli.add_option("--scene", o.scene, "Start in a build-list scene or a .json file")
      ->type_name("NAME|FILE")
      ->check(nonEmpty("a scene name or file"));
  cli.add_option("--mode", o.mode, "Mode keys written before the first scene")
      ->type_name("hunting|fun|free")
      ->check(quiet(CLI::IsMember({"hunting", "fun", "free"})));
  cli.add_option("--level", o.level, "Selected level of the mode (1-20)")
      ->type_name("N")
      ->check(wholeNumber("the level", 1, 20));
  cli.add_option("--quality", o.quality, "Save the graphics quality and use it")
      ->type_name("low|medium|high")
      ->check(quiet(CLI::IsMember({"low", "medium", "high"})));
  cli.add_option("--frames", o.frames, "Stop after N frames")
      ->type_name("N")
      ->check(wholeNumber("frames", 1, std::numeric_limits<long long>::max()));
  cli.add_option("--fixed-dt", o.fixedDt, "Fixed frame time in seconds")
      ->type_name("SECONDS")
      ->check(decimal("seconds", 0.0001, 1.0));
  cli.add_option("--seed", o.seed, "Seed of the random generator")->type_name("N")->check(seedNumber());
  cli.add_option("--data-dir", o.dataDir, "Folder of the saved game")->type_name("DIR")->check(nonEmpty("a folder"));
  cli.add_option("--log", o.logFile, "Debug log file instead of the session log")
      ->type_name("FILE")
      ->check(nonEmpty("a file name"));
  cli.add_option("--date", o.date, "Local date to use")
      ->type_name("YYYY-MM-DD")
      ->check(CLI::Validator(
          [](const std::string& s) {
            return eng::Date::parse(s) ? std::string{} : "expected a date of the form YYYY-MM-DD, not \"" + s + "\"";
          },
          ""));
  cli.add_option("--report", o.report, "Write a JSON report at exit")
      ->type_name("FILE")
      ->check(nonEmpty("a file name"));
  cli.add_flag("--dump-prefs", o.dumpPrefs, "Print every stored key as JSON at exit");
  // One option sets two fields, hence a function: plain --autoplay sets only autoplay, while
  // --autoplay keys sets both.
  cli.add_option_function<std::string>(
         "--autoplay",
         [&o](const std::string& style) {
           o.autoplay = true;
           o.autoplayKeys = style == "keys";
         },
         "Pilot plays (keys: by keyboard only)")
      ->expected(0, 1)
      ->type_name("[keys]")
      ->check(quiet(CLI::IsMember({"keys"})));
  cli.add_option("--autoplay-levels", o.autoplayLevels, "Levels a session wins (default 3)")
      ->type_name("K")
      ->check(wholeNumber("levels", 1, std::numeric_limits<int>::max()));
  cli.add_flag("--validate-levels", o.validateLevels, "Check every level group of Level1 and exit");
  cli.add_flag("--validate-scenes", o.validateScenes, "Check the wiring of every shipped scene and exit");
  cli.add_option("--remote-config", o.remoteConfig, "Remote settings: http(s) URL or file:PATH")
      ->type_name("URL")
      ->check(nonEmpty("an http(s) URL or file:PATH"));
  cli.add_option("--ads-sandbox", o.adsSandbox, "Fill, latency, failures of the sandbox ads")
      ->type_name("FILE")
      ->check(nonEmpty("a file name"));
  cli.add_option("--ads-log", o.adsLog, "One line per ads call and event")
      ->type_name("FILE")
      ->check(nonEmpty("a file name"));
  cli.add_option("--screenshot", o.screenshot, "PNG of the last frame (offscreen if headless)")
      ->type_name("FILE")
      ->check(nonEmpty("a file name"));
  cli.add_option("--width", o.width, "Window width in pixels")->type_name("W")->check(wholeNumber("pixels", 64, 16384));
  cli.add_option("--height", o.height, "Window height in pixels")
      ->type_name("H")
      ->check(wholeNumber("pixels", 64, 16384));
  cli.add_flag("--gles", o.gles, "Draw through OpenGL ES 3.0, as on a phone");
  cli.add_option("--record", o.record, "Record the session's inputs to FILE")
      ->type_name("FILE")
      ->check(nonEmpty("a file name"));
  cli.add_option("--replay", o.replay, "Play back a recorded session")
      ->type_name("FILE")
      ->check(nonEmpty("a file name"));
  cli.set_version_flag("--version", std::string("sharkgame ") + SHARK_VERSION, "Print the version and exit");
}

// A level count with no session to count for would be silently ignored: refuse it instead.
std::string autoplayMismatch(const Options& o) {
  if (!o.autoplayLevels) return {};
  if (!o.autoplay) return "--autoplay-levels needs --autoplay";
  // Getting past this test with autoplay on means the scene is neither empty nor a menu, so the
  // message has a name to show.
  if (!autoplaysThroughMenus(o))
    return "--autoplay-levels counts levels played through the menus; --scene " + o.scene + " plays one level";
  return {};
}

// The parser's own words ("At Most 1 required but received 2") name its internals, not the mistake.
std::string valueCountMessage(const std::string& parserMessage) {
  // CLI11 puts the option before the first colon: "--width: At Most 1 required but received 2"
  // gives "--width". Without a colon the whole message is kept.
  std::string option = parserMessage.substr(0, parserMessage.find(':'));
  return option + " takes exactly one value, given once";
}

// A replay takes the start of the session, its remote settings and its ads network from its file.
std::string recordReplayMismatch(const CLI::App& cli, const Options& o) {
  if (!o.record.empty() && !o.replay.empty()) return "--record and --replay cannot be used together";
  // count tells whether the option was typed, which the fields cannot: --seed 1 equals the default
  // and is still refused.
  if (!o.replay.empty())
    for (const char* name : {"--scene", "--mode", "--level", "--seed", "--date", "--fixed-dt", "--autoplay",
                             "--autoplay-levels", "--remote-config", "--ads-sandbox"})
      if (cli.count(name)) return std::string("--replay takes the session's start from the recording; drop ") + name;
  return {};
}

}  // namespace

bool autoplaysThroughMenus(const Options& o) { return o.autoplay && (o.scene.empty() || isMenuScene(o.scene)); }

// --autoplay-levels 5 gives 5; without it the result is 3.
int sessionLevels(const Options& o) { return o.autoplayLevels.value_or(kSessionLevels); }

std::variant<Options, ExitNow> parseOptions(int argc, const char* const* argv) {
  Options o;
  CLI::App cli{"A shark hunts along a coastal sea.", "sharkgame"};
  addOptions(cli, o);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // The help exception does not carry the help text, so it is asked of the parser; the version
    // exception below does carry its text.
    std::cout << cli.help();
    return ExitNow{0};
  } catch (const CLI::CallForVersion& e) {
    std::cout << e.what() << "\n";
    return ExitNow{0};
  } catch (const CLI::ArgumentMismatch& e) {
    // ArgumentMismatch derives from ParseError, so its handler must stand before the general one
    // to be reached.
    std::cerr << "sharkgame: " << valueCountMessage(e.what()) << "\n";
    return ExitNow{2};
  } catch (const CLI::ParseError& e) {
    std::cerr << "sharkgame: " << e.what() << "\n";
    return ExitNow{2};
  }
  // Typing the default size, --width 1280, still counts as given, which comparing the fields with
  // their defaults would miss.
  o.sizeGiven = cli.count("--width") || cli.count("--height");
  // The number is a level of the chosen mode, so --level 3 alone is refused, and so is --level 3
  // --mode free.
  if (o.level && (!o.mode || *o.mode == "free")) {
    std::cerr << "sharkgame: --level needs --mode hunting or --mode fun\n";
    return ExitNow{2};
  }
  // This goes before the autoplay check, so --replay with --autoplay-levels is told to drop the
  // option and not to add --autoplay.
  if (std::string mismatch = recordReplayMismatch(cli, o); !mismatch.empty()) {
    std::cerr << "sharkgame: " << mismatch << "\n";
    return ExitNow{2};
  }
  if (std::string mismatch = autoplayMismatch(o); !mismatch.empty()) {
    std::cerr << "sharkgame: " << mismatch << "\n";
    return ExitNow{2};
  }
  return o;
}

}  // namespace app
