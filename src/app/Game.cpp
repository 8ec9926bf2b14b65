/*
 * Carries one run from its options to an exit code. Set-up goes from the log through the
 * recording, the store, the window and the systems to the first scene, and a step that returns
 * false has already told stderr why, so run() just answers 2. Frames pass through beforeFrame,
 * frameTime and frameDone whether the window's loop or the headless one drives them, which lets
 * pilots, recorder and replay work the same way in both. At the end the settings are synced and
 * the requested outputs written.
 */
#include "app/Game.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "ads/AdsUnitClass.h"
#include "app/BuildList.h"
#include "app/EngineSystems.h"
#include "app/GameTypes.h"
#include "app/InputDevices.h"
#include "app/QualitySetting.h"
#include "app/SaveProblemNotice.h"
#include "app/SessionLog.h"
#include "app/WindowState.h"
#include "engine/ads/AdsSandbox.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/sdl/SdlMixer.h"
#include "engine/platform/sdl/SdlDeviceBackend.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Prefs.h"
#include "menus/UserPreferences.h"
#include "state/SelectedMode.h"

#ifndef SHARK_VERSION
#define SHARK_VERSION "dev"
#endif

namespace app {

namespace {
constexpr double kHeadlessFrameTime = 1.0 / 60.0;
constexpr const char* kStoreFile = "prefs.db";

// A scene file named on the command line is looked for from the working folder first, as a shell user
// expects, then in the assets folder; a build-list name stays a name.
std::string commandLineScene(const std::string& scene) {
  // A folder or a missing file fails this test, so its text is passed on unchanged. A file that is
  // found becomes absolute and no longer depends on the working folder.
  std::error_code ec;
  if (std::filesystem::is_regular_file(scene, ec)) return std::filesystem::absolute(scene, ec).string();
  return scene;
}
}  // namespace

Game::Game(Options options, AppIdentity identity, std::chrono::steady_clock::time_point startedAt)
    : options_(std::move(options)), identity_(std::move(identity)), startedAt_(startedAt) {}

Game::~Game() = default;

Game::ScratchDir::~ScratchDir() {
  // The path stays empty unless loadReplay made a temporary folder, so a folder named with
  // --data-dir is not removed. The error code keeps a failed removal from throwing out of a
  // destructor.
  std::error_code ec;
  if (!path.empty()) std::filesystem::remove_all(path, ec);
}

int Game::run() {
  if (!setUpLog()) return 2;
  // What a bug report needs first: which build, and where its data came from.
  engine_.log().fileLine(std::string("sharkgame ") + SHARK_VERSION + ", assets in " + assetsDir().string());
  // loadReplay has to come first: it may point the data folder at a fresh one, which openStore
  // then opens, and it replaces the seed, date, scene and mode that later steps read.
  if (!loadReplay() || !openStore()) return 2;
  seedAndDate();
  // Copied before the mode and quality options write to the store, so a recording holds the keys
  // as this run found them. The mode and level travel in the recording on their own.
  const auto keysAtStart = prefs_->store().all();
  restoreRecordedKeys();
  writeModeKeys();
  writeQuality();
  // Needs dataDir_ from openStore to find the saved window placement, and must precede
  // addEngineSystems, which takes over the window's renderer.
  openWindow();
  const bool repeatable = !options_.record.empty() || recorded_;
  addEngineSystems(engine_,
                   {dataDir_, assetsDir(), options_.remoteConfig, repeatable, recorded_.has_value(), identity_},
                   windowBackends());
  if (auto* audio = engine_.system<eng::AudioSystem>()) audio->seedTakes(options_.seed);
  engine_.addSystem(std::make_unique<SaveProblemNotice>(engine_, *prefs_));
  // A replay plays what was recorded, not what the player does now.
  if (window_ && !recorded_) inputDevices_ = std::make_unique<InputDevices>(engine_, window_->window());
  if (!setUpAds()) return 2;
  registerGameTypes(engine_.types());
  if (!startRecording(keysAtStart) || !loadFirstScene()) return 2;
  // The exchange empties recorded_ as the replay takes its contents. Steps up to here test
  // recorded_ to learn whether this is a replay; the frame code after it tests replay_.
  if (recorded_) replay_ = std::make_unique<SessionReplay>(engine_, *std::exchange(recorded_, std::nullopt));
  startPilot();
  playFrames();
  endSession();
  return finish();
}

bool Game::setUpLog() {
  // A log file asked for by name must open or the run ends, while the automatic session log may
  // fail without stopping the game.
  if (options_.logFile.empty()) {
    openSessionLog();
  } else if (!engine_.log().openFile(options_.logFile)) {
    std::cerr << "sharkgame: cannot open the log file " << options_.logFile << "\n";
    return false;
  }
  return true;
}

// A recorded session keeps the date it started on, even past midnight: a replay sees the same one.
void Game::seedAndDate() {
  engine_.random().seed(options_.seed);
  // A given date wins, and in a replay that is the recorded one. With neither a usable date nor a
  // recording to make, no override is set.
  if (auto d = eng::Date::parse(options_.date))
    engine_.date().setOverride(*d);
  else if (!options_.record.empty())
    engine_.date().setOverride(engine_.date().today());
}

// The recording says how the session started; its saved game goes to a folder of its own unless
// --data-dir names an empty one, so that a replay never plays over a player's save.
bool Game::loadReplay() {
  if (options_.replay.empty()) return true;
  std::string error;
  recorded_ = readReplay(options_.replay, error);
  if (!recorded_) {
    std::cerr << "sharkgame: " << error << "\n";
    return false;
  }
  const ReplayStart& start = recorded_->start;
  // What the recording says replaces whatever the command line gave for these five options.
  options_.seed = start.seed;
  options_.date = start.date;
  options_.scene = start.scene;
  options_.mode = start.mode;
  options_.level = start.level;
  if (options_.dataDir.empty()) {
    // mkdtemp replaces the X's in place, so it needs a writable string, which afterwards holds the
    // real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "sharkgame-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::cerr << "sharkgame: cannot make a folder for the replay's saved game in "
                << std::filesystem::temp_directory_path() << "\n";
      return false;
    }
    replayData_.path = pattern;
    // From here on the folder is handled like one given with --data-dir; only replayData_
    // remembers that it is to be removed.
    options_.dataDir = pattern;
  } else if (std::filesystem::exists(std::filesystem::path(options_.dataDir) / kStoreFile)) {
    std::cerr << "sharkgame: --replay needs a --data-dir without a saved game; " << options_.dataDir << " has one\n";
    return false;
  }
  return writeRecordedSandbox();
}

// The sandbox ads network is set up from a file: the recorded settings go to one in the replay's folder.
bool Game::writeRecordedSandbox() {
  if (recorded_->start.adsSandbox.empty()) return true;
  std::filesystem::path file = std::filesystem::path(options_.dataDir) / "replay-ads-sandbox.json";
  std::error_code ec;
  // A folder named with --data-dir may not exist yet, because openStore, which ensures it, runs
  // later.
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream(file, std::ios::trunc) << recorded_->start.adsSandbox;
  if (!std::filesystem::exists(file, ec)) {
    std::cerr << "sharkgame: cannot write the recorded ads settings to " << file.string() << "\n";
    return false;
  }
  // setUpAds reads its settings from this option, so the recorded ones take the place of any given
  // on the command line.
  options_.adsSandbox = file.string();
  return true;
}

// Runs before writeModeKeys, so the recorded mode and level are written over the restored keys, as
// they were over the original ones.
void Game::restoreRecordedKeys() {
  if (!recorded_) return;
  for (const auto& [key, entry] : recorded_->start.keys) {
    // The type tag must match the alternative the value holds, since std::get throws on a
    // mismatch.
    switch (entry.type) {
      case eng::StoreType::Int: prefs_->setInt(key, std::get<int32_t>(entry.value)); break;
      case eng::StoreType::Float: prefs_->setFloat(key, std::get<float>(entry.value)); break;
      case eng::StoreType::String: prefs_->setString(key, std::get<std::string>(entry.value)); break;
    }
  }
}

bool Game::startRecording(const std::map<std::string, eng::StoreEntry>& keysAtStart) {
  if (options_.record.empty()) return true;
  // seedAndDate has already fixed the date, so the one stored here is the one this session plays
  // with, even if midnight passes during set-up.
  ReplayStart start{
      options_.seed, engine_.date().today().iso(), options_.scene, options_.mode, options_.level, keysAtStart, {}};
  // Already read and checked by the ads set-up.
  if (!options_.adsSandbox.empty()) {
    std::ifstream in(options_.adsSandbox, std::ios::binary);
    start.adsSandbox.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string error;
  recorder_ = SessionRecorder::start(engine_, options_.record, start, error);
  if (!recorder_) std::cerr << "sharkgame: " << error << "\n";
  return recorder_ != nullptr;
}

// A log a player can attach to a bug report; a game that cannot keep one still plays.
void Game::openSessionLog() {
  std::filesystem::path dir = sessionLogDir();
  if (dir.empty()) return;
  std::string error;
  std::filesystem::path file = startSessionLog(dir, kKeptSessionLogs, error);
  // Either failure ends as one line in the engine's log. If startSessionLog left no reason, the
  // line blames opening the file.
  if (file.empty() || !engine_.log().openFile(file.string()))
    engine_.log().line("No session log: " + (error.empty() ? "cannot open " + file.string() : error));
}

bool Game::openStore() {
  try {
    dataDir_ = options_.dataDir.empty() ? eng::Store::defaultDataDir(identity_.dataFolder)
                                        : std::filesystem::path(options_.dataDir);
    eng::Store::ensureWritableDir(dataDir_);
    auto store = eng::Store::open(dataDir_ / kStoreFile, [this](const std::string& l) { engine_.log().line(l); });
    // The engine owns the store's Prefs and prefs_ only borrows it. It has to be in place before
    // addEngineSystems looks it up for key bindings and volumes.
    prefs_ = &engine_.addSystem(std::make_unique<eng::Prefs>(std::move(store), engine_.log()));
    return true;
  } catch (const eng::StoreLockedError& e) {
    std::cerr << "sharkgame: " << e.what() << "\n";
    return false;
  } catch (const eng::StoreError& e) {
    std::cerr << "sharkgame: " << e.what() << "\n";
    return false;
  }
}

bool Game::setUpAds() {
  auto& ads = eng::AdsSandbox::install(engine_);
  std::string error;
  // The chain stops at the first failure, so error holds the reason of the step that failed.
  if (!ads.configure(options_.adsSandbox, options_.adsLog, error) ||
      !AdsUnitClass::load(assetsDir() / "config/ads_units.json", error) ||
      !UserPreferences::load(assetsDir() / "config/links.json", error)) {
    std::cerr << "sharkgame: " << error << "\n";
    return false;
  }
  return true;
}

void Game::writeModeKeys() {
  // Without a mode the saved selection stays untouched, and a level given alone is ignored because
  // its key depends on the mode.
  if (!options_.mode) return;
  const std::string& name = *options_.mode;
  // A name other than these three selects None. With "hunting" and level 3, Hunting is selected
  // and 3 goes under the level key for Hunting.
  const SelectedMode mode = name == "hunting" ? SelectedMode::Hunting
                            : name == "fun"   ? SelectedMode::Fun
                            : name == "free"  ? SelectedMode::Free
                                              : SelectedMode::None;
  selectMode(*prefs_, mode);
  if (options_.level) saved::write(*prefs_, levelSelectionKey(mode), *options_.level);
}

void Game::writeQuality() {
  // The saved quality stays as it is when no quality was given or parseQuality yields nothing for
  // it.
  if (auto quality = options_.quality ? eng::parseQuality(*options_.quality) : std::nullopt)
    saveQuality(*prefs_, *quality);
}

bool Game::loadFirstScene() {
  loader_ = std::make_unique<eng::SceneLoader>(engine_, assetsDir());
  engine_.scenes().setBuildList(buildList());
  engine_.scenes().setSceneFolder("scenes");
  // The build list, scene folder and loader all have to be set before loadNow, which relies on
  // them to find and load the scene.
  loader_->install(engine_.scenes());
  try {
    // Without a scene option this loads "Boot", the first entry of the build list.
    engine_.scenes().loadNow(options_.scene.empty() ? buildList().front().name : commandLineScene(options_.scene));
    return true;
  } catch (const eng::SceneLoadError& e) {
    std::cerr << "sharkgame: " << e.what() << "\n";
    return false;
  }
}

Backends Game::windowBackends() {
  Backends b;
  if (!window_) return b;
  b.renderer = window_->takeRenderer();
  b.device = std::make_unique<eng::SdlDeviceBackend>(engine_.log());
  // An offscreen screenshot run has a window but leaves the mixer empty, so it gets the null mixer
  // and plays no sound.
  if (!options_.headless) b.mixer = std::make_unique<eng::SdlMixer>(engine_.log());
  return b;
}

// A real window unless --headless; --headless with --screenshot draws into a hidden offscreen one.
void Game::openWindow() {
  bool offscreen = options_.headless;
  if (offscreen && options_.screenshot.empty()) return;
  eng::WindowSettings s;
  s.width = options_.width;
  s.height = options_.height;
  s.openGlEs = options_.gles;
  if (offscreen) {
    s.hidden = true;
    s.videoDriver = "offscreen";
    s.paceFrames = false;
  } else {
    placeAsLastTime(s);
  }
  std::string error;
  window_ = WindowedLoop::open(engine_, s, assetsDir(), error);
  // Failing to open is not fatal: window_ stays null and playFrames takes the headless loop. If a
  // screenshot was asked for, finish reports it missing and the run exits with 2.
  if (!window_) engine_.log().line("No window (" + error + "); playing headless");
}

void Game::placeAsLastTime(eng::WindowSettings& s) {
  std::string error;
  auto saved = loadWindowPlacement(dataDir_ / kWindowStateFile, error);
  if (!error.empty()) engine_.log().line(error);
  if (!saved) return;
  s.x = saved->x;
  s.y = saved->y;
  s.display = saved->display;
  s.fullscreen = saved->fullscreen;
  // A size from the command line beats the saved one, but position, display and fullscreen still
  // come from the last session.
  if (options_.sizeGiven) return;
  s.width = saved->width;
  s.height = saved->height;
}

void Game::saveWindowPlace() {
  // An offscreen window's placement is not kept, as it would overwrite that of the player's real
  // window.
  if (!window_ || options_.headless) return;
  std::string error;
  if (!saveWindowPlacement(dataDir_ / kWindowStateFile, window_->window().placement(), error))
    engine_.log().line(error);
}

void Game::startPilot() {
  if (!options_.autoplay) return;
  // At most one of the two pilots is made; pilotBeforeFrame depends on that and asks the session
  // first.
  if (autoplaysThroughMenus(options_))
    session_ = std::make_unique<SessionPilot>(engine_, sessionLevels(options_), std::cout);
  else
    pilot_ = std::make_unique<AutoplayPilot>(
        engine_, options_.autoplayKeys ? AutoplayPilot::Style::Keys : AutoplayPilot::Style::Touch);
}

void Game::playFrames() {
  using Clock = std::chrono::steady_clock;
  if (window_) {
    auto start = Clock::now();
    LoopLimits limits{options_.frames,
                      options_.fixedDt,
                      options_.screenshot,
                      startedAt_,
                      [this](double seconds) { return frameTime(seconds); },
                      !replay_};
    LoopResult r = window_->run(
        limits,
        [this](double ms) {
          // Frames that drew nothing stay out of the draw statistics, so framesDrawn can be lower
          // than frames; frameDone below counts both kinds.
          if (window_->renderer().drewLastFrame()) {
            const eng::RenderStats& drawn = window_->renderer().lastFrameStats();
            ++summary_.framesDrawn;
            summary_.drawCalls.add(drawn.drawCalls);
            summary_.triangles.add(double(drawn.triangles));
          }
          frameDone(ms);
        },
        [this] { return beforeFrame(); });
    summary_.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    screenshotWritten_ = r.ok && !options_.screenshot.empty();
    if (!r.ok) std::cerr << "sharkgame: " << r.error << "\n";
    return;
  }
  // Nothing paces this loop, so the step is not measured: unless a fixed step is given, 600 frames
  // hand the engine 10 seconds however fast they run.
  double dt = options_.fixedDt.value_or(kHeadlessFrameTime);
  auto start = Clock::now();
  // beforeFrame stands last so that neither pilot nor replay is stepped for a frame that a quit or
  // the frame bound rules out.
  while (!engine_.quitRequested() && (!options_.frames || summary_.frames < *options_.frames) && beforeFrame()) {
    auto t0 = Clock::now();
    engine_.frame(frameTime(dt));
    frameDone(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  }
  summary_.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
}

// The pilot goes first; once it ends the run, the replay is not asked.
bool Game::beforeFrame() { return pilotBeforeFrame() && (!replay_ || replay_->beforeFrame()); }

double Game::frameTime(double seconds) {
  // A replay ignores the measured time and supplies its own. When recording, the engine gets the
  // value the recorder returns, not the measured one directly.
  if (replay_) return replay_->frameTime();
  return recorder_ ? recorder_->frameTime(seconds) : seconds;
}

void Game::frameDone(double ms) {
  if (recorder_) recorder_->frameDone();
  summary_.frameTimes.add(ms);
  ++summary_.frames;
}

bool Game::pilotBeforeFrame() {
  if (session_) {
    // A session acts and is then asked whether it has finished, so the frame after its last action
    // is not played. The simple pilot below is asked before it acts.
    session_->beforeFrame();
    return !session_->finished();
  }
  if (!pilot_) return true;
  if (pilot_->done()) return false;
  pilot_->beforeFrame();
  return true;
}

// A session that the frame bound ended early did not do what it was asked; a player who closed the
// window or quit ended it on purpose.
void Game::endSession() {
  if (!session_) return;
  // Comes before the test below, so that a session completed by the very last frame can still
  // count as finished.
  session_->lookAfterLastFrame();
  if (!session_->finished() && options_.frames && summary_.frames >= *options_.frames)
    session_->stop("the --frames bound of " + std::to_string(*options_.frames) + " frames was reached");
}

// Exit code 2 means a requested output failed and 1 that the autoplay session stopped early, with
// 2 taking precedence. A failure here does not cut the rest short: the report is still tried after
// a bad recording.
int Game::finish() {
  prefs_->sync();
  saveWindowPlace();
  int code = 0;
  if (recorder_ && !recorder_->finish()) {
    std::cerr << "sharkgame: the recording " << options_.record << " could not be written whole\n";
    code = 2;
  }
  if (!options_.screenshot.empty() && !screenshotWritten_) {
    // With a window, a missing screenshot means its loop failed, and playFrames has already
    // printed that error.
    if (!window_) std::cerr << "sharkgame: no screenshot: there is no window to draw in\n";
    code = 2;
  }
  if (!options_.report.empty()) {
    std::string error;
    if (!writeReport(options_.report, engine_, summary_, error)) {
      std::cerr << "sharkgame: " << error << "\n";
      code = 2;
    }
  }
  if (options_.dumpPrefs) std::cout << prefsAsJson(prefs_->store()) << "\n";
  if (session_ && session_->stopped()) {
    std::cerr << "sharkgame: the autoplay session did not finish: " << session_->whyStopped() << "\n";
    if (code == 0) code = 1;
  }
  return code;
}

}  // namespace app
