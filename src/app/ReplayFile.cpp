/*
 * Writes a session's inputs as text lines and reads them back. A recording is a line with magic
 * and version, one JSON line for the start, then a body where event and call lines gather until an
 * "f" line closes their frame. ReplayWriter is opened first, takes frames in order, folds equal
 * empty ones into one counted line, and writes the run it still holds on close. readReplay passes
 * the start to startError and the body to parseLine, and gives up at the first bad line. The line
 * kinds that eventLine and callLine write must match those parseLine reads.
 */
#include "app/ReplayFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Overloaded.h"
#include "app/StoreJson.h"
#include "engine/core/LocalDate.h"

namespace app {

namespace {

constexpr const char* kMagic = "sharkgame-replay";
// Outside files are bounded: a ten-minute session is a few hundred KiB.
constexpr std::uintmax_t kMostBytes = 256u << 20;
constexpr std::size_t kLongestLine = 1u << 20;  // the start line holds the saved keys
constexpr std::int64_t kLongestFrameMicros = 1'000'000;
// Limits the sum over all runs, not the number of lines: a single line "f 16667 100000000" already
// reaches it.
constexpr std::int64_t kMostFrames = 100'000'000;

// For example 0.1f becomes "0.100000001", which reads back as the same float.
std::string number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", double(v));  // enough digits to read the same float back
  return text;
}

const char* sourceName(eng::AxisSource s) { return eng::axisSourceName(s); }

// Names stand last on their line because they may contain spaces; parseLine takes them with
// Fields::rest. A touch axis set to 0.5 reads "as touch 0.5 Horizontal". std::visit needs a lambda
// for each alternative, so a new event type does not compile until it has a line here.
std::string eventLine(const eng::InputEvent& e) {
  return std::visit(
      Overloaded{
          [](const eng::AxisSet& a) {
            return "as " + std::string(sourceName(a.source)) + " " + number(a.value) + " " + a.name;
          },
          [](const eng::AxisMove& a) {
            return "am " + std::string(sourceName(a.source)) + " " + number(a.delta) + " " + a.name;
          },
          [](const eng::KeyPress& k) { return "kp " + k.key; },
          [](const eng::KeyRelease& k) { return "kr " + k.key; },
          [](const eng::PointerPress& p) {
            return "pp " + number(p.position.x) + " " + number(p.position.y) + " " + std::to_string(p.button);
          },
          [](const eng::PointerMove& p) { return "pm " + number(p.position.x) + " " + number(p.position.y); },
          [](const eng::PointerRelease& p) { return "pr " + std::to_string(p.button); },
          [](const eng::ReleaseEverything&) { return std::string("ra"); },
          [](const eng::TouchSeen&) { return std::string("ts"); },
      },
      e);
}

constexpr std::pair<eng::ConfigOrigin, const char*> kOrigins[] = {{eng::ConfigOrigin::Defaults, "defaults"},
                                                                  {eng::ConfigOrigin::Cached, "cached"},
                                                                  {eng::ConfigOrigin::Remote, "remote"}};

// An origin that is not in the table is written as defaults, so the line still has a word that
// parseLine knows.
const char* originName(eng::ConfigOrigin origin) {
  for (const auto& [o, name] : kOrigins)
    if (o == origin) return name;
  return "defaults";
}

std::string callLine(const ReplayCall& c) {
  using Call = eng::UiSystem::PointerCall;
  return std::visit(Overloaded{
                        [](const Call& u) {
                          std::string at = number(u.point.x) + " " + number(u.point.y);
                          switch (u.kind) {
                            case Call::Move: return "um " + at;
                            case Call::Down: return "ud " + at;
                            case Call::Up: return "uu " + at;
                            case Call::Click: break;
                          }
                          // A click is recorded by its object and not its point, so it leaves the
                          // switch and ends here.
                          return "uc " + u.nameOrPath;
                        },
                        [](const AdClick& a) { return std::string(a.close ? "ac" : "aa"); },
                        [](const PauseNotice& p) { return std::string(p.paused ? "np 1" : "np 0"); },
                        [](const ScreenSize& s) { return "sz " + number(s.pixels.x) + " " + number(s.pixels.y); },
                        [](const ConfigDelivery& d) {
                          // The settings follow the origin as words, for example "rc cached a=1
                          // b=0"; with no settings the line is just the origin.
                          std::string line = std::string("rc ") + originName(d.response.origin);
                          for (const auto& [key, on] : d.response.values) line += " " + key + (on ? "=1" : "=0");
                          return line;
                        },
                    },
                    c);
}

nlohmann::ordered_json startAsJson(const ReplayStart& s) {
  nlohmann::ordered_json j;
  j["seed"] = s.seed;
  j["date"] = s.date;
  j["scene"] = s.scene;
  // An unset mode or level is written as null, which startError reads as unset again.
  j["mode"] = s.mode ? nlohmann::ordered_json(*s.mode) : nlohmann::ordered_json();
  j["level"] = s.level ? nlohmann::ordered_json(*s.level) : nlohmann::ordered_json();
  j["keys"] = entriesAsJson(s.keys);
  j["adsSandbox"] = s.adsSandbox;
  return j;
}

// One line of the body, split into its words; the last field of some kinds is the rest of the line.
class Fields {
 public:
  // Only a reference to the line is kept, so the string must outlive this object.
  explicit Fields(const std::string& line) : line_(line) {}
  // Leaves at_ on the space after the word, and the next read skips it. On "pr 0" the first call
  // gives "pr", the second "0", and the third returns false with out unchanged.
  bool word(std::string& out) {
    skipSpace();
    if (at_ >= line_.size()) return false;
    std::size_t end = line_.find(' ', at_);
    if (end == std::string::npos) end = line_.size();
    out = line_.substr(at_, end - at_);
    at_ = end;
    return true;
  }
  // Uses up the line, inner spaces included, and returns false if nothing but spaces was left.
  bool rest(std::string& out) {
    skipSpace();
    out = line_.substr(std::min(at_, line_.size()));
    at_ = line_.size();
    return !out.empty();
  }
  bool real(float& out) {
    std::string w;
    if (!word(w)) return false;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    // The number must fill the whole word, so "1.5x" fails, and "nan" and "inf", which from_chars
    // accepts, are turned away by isfinite.
    return ec == std::errc{} && end == w.data() + w.size() && std::isfinite(out);
  }
  // Both bounds are inclusive. Callers that narrow the result to int rely on this range to keep
  // its value.
  bool whole(std::int64_t& out, std::int64_t lo, std::int64_t hi) {
    std::string w;
    if (!word(w)) return false;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc{} && end == w.data() + w.size() && out >= lo && out <= hi;
  }
  bool point(eng::Vec2& out) { return real(out.x) && real(out.y); }
  bool done() {
    skipSpace();
    return at_ >= line_.size();
  }

 private:
  void skipSpace() {
    while (at_ < line_.size() && line_[at_] == ' ') ++at_;
  }
  const std::string& line_;
  std::size_t at_ = 0;
};

std::optional<eng::AxisSource> sourceNamed(const std::string& name) {
  for (auto s : {eng::AxisSource::Engine, eng::AxisSource::Touch, eng::AxisSource::Joystick})
    if (name == eng::axisSourceName(s)) return s;
  return std::nullopt;
}

// Adds one body line to `pending` (its events) or, for a frame line, ends frames into `frames`.
// Returns the reason when the line is malformed.
std::string parseLine(const std::string& line, ReplayFrame& pending, Replay& replay) {
  using Call = eng::UiSystem::PointerCall;
  Fields f(line);
  std::string kind, text;
  // The result can be ignored: a line of spaces leaves kind empty and ends at the unknown-kind
  // error below.
  f.word(kind);
  float v = 0;
  std::int64_t n = 0;
  eng::Vec2 p;
  // Shared by "as" and "am", which differ only in the event they add. The name is taken last since
  // it swallows the remaining line.
  auto axis = [&](bool set) -> std::string {
    std::string source;
    if (!f.word(source) || !sourceNamed(source)) return "no axis source (engine, touch or joystick)";
    if (!f.real(v) || !f.rest(text)) return "an axis line needs a finite value and a name";
    if (set)
      pending.input.push_back(eng::AxisSet{*sourceNamed(source), text, v});
    else
      pending.input.push_back(eng::AxisMove{*sourceNamed(source), text, v});
    return {};
  };
  // Refuses words left over after the fields, so "pr 0 7" is malformed although its button was
  // read.
  auto ended = [&](bool ok) { return ok && f.done() ? std::string{} : "malformed \"" + kind + "\" line"; };
  if (kind == "as") return axis(true);
  if (kind == "am") return axis(false);
  if (kind == "kp" || kind == "kr") {
    if (!f.rest(text)) return "a key line needs a key name";
    if (kind == "kp")
      pending.input.push_back(eng::KeyPress{text});
    else
      pending.input.push_back(eng::KeyRelease{text});
    return {};
  }
  if (kind == "pp") {
    bool ok = f.point(p) && f.whole(n, 0, 15);
    // The event is added before ok is looked at; on an error readReplay drops the whole replay, so
    // a half-read event is not returned.
    pending.input.push_back(eng::PointerPress{p, int(n)});
    return ended(ok);
  }
  if (kind == "pm") {
    bool ok = f.point(p);
    pending.input.push_back(eng::PointerMove{p});
    return ended(ok);
  }
  if (kind == "pr") {
    bool ok = f.whole(n, 0, 15);
    pending.input.push_back(eng::PointerRelease{int(n)});
    return ended(ok);
  }
  if (kind == "ra" || kind == "ts") {
    if (kind == "ra")
      pending.input.push_back(eng::ReleaseEverything{});
    else
      pending.input.push_back(eng::TouchSeen{});
    return ended(true);
  }
  if (kind == "um" || kind == "ud" || kind == "uu") {
    bool ok = f.point(p);
    pending.calls.push_back(Call{kind == "um" ? Call::Move : kind == "ud" ? Call::Down : Call::Up, p, {}});
    return ended(ok);
  }
  if (kind == "uc") {
    if (!f.rest(text)) return "a click line needs an object name or path";
    pending.calls.push_back(Call{Call::Click, {}, text});
    return {};
  }
  if (kind == "ac" || kind == "aa") {
    pending.calls.push_back(AdClick{kind == "ac"});
    return ended(true);
  }
  if (kind == "np") {
    bool ok = f.whole(n, 0, 1);
    pending.calls.push_back(PauseNotice{n == 1});
    return ended(ok);
  }
  if (kind == "sz") {
    // A screen must measure at least one pixel each way, so zero and negative sizes count as
    // malformed.
    bool ok = f.point(p) && p.x >= 1 && p.y >= 1;
    pending.calls.push_back(ScreenSize{p});
    return ended(ok);
  }
  if (kind == "rc") {
    std::string origin, setting;
    if (!f.word(origin)) return "a remote settings line needs an origin";
    ConfigDelivery d;
    bool known = false;
    for (const auto& [o, name] : kOrigins)
      if (origin == name) d.response.origin = o, known = true;
    if (!known) return "unknown remote settings origin \"" + origin + "\"";
    while (f.word(setting)) {
      // The first equals sign splits the setting, and exactly "0" or "1" must follow. So "=1",
      // "a", "a=" and "a=b=1" are all refused, while "a=1" switches a on.
      auto eq = setting.find('=');
      if (eq == 0 || eq == std::string::npos || (setting.substr(eq + 1) != "0" && setting.substr(eq + 1) != "1"))
        return "a remote setting must read NAME=0 or NAME=1";
      d.response.values[setting.substr(0, eq)] = setting.substr(eq + 1) == "1";
    }
    pending.calls.push_back(std::move(d));
    return {};
  }
  if (kind == "f") {
    // The count may be left out and is then 1. "f 16667 3" adds one entry that stands for three
    // frames of 16667 microseconds and raises frameCount by 3.
    std::int64_t micros = 0, count = 1;
    if (!f.whole(micros, 0, kLongestFrameMicros)) return "a frame line needs a frame time of 0 to 1000000 microseconds";
    if (!f.done() && !f.whole(count, 1, kMostFrames)) return "a frame count must be a whole number from 1";
    if (!f.done()) return "malformed \"f\" line";
    // Events belong to one frame, and a counted line could not tell which of its frames that is.
    if (count > 1 && !(pending.input.empty() && pending.calls.empty())) return "a run of frames cannot carry events";
    // Tested before adding; as both numbers are at most kMostFrames, the sum cannot overflow.
    if (replay.frameCount + count > kMostFrames) return "too many frames";
    pending.micros = micros;
    pending.count = count;
    replay.frameCount += count;
    replay.frames.push_back(std::move(pending));
    // A moved-from frame has no promised content, so it is reset before the next frame's events
    // gather in it.
    pending = {};
    return {};
  }
  return "unknown line kind \"" + kind + "\"";
}

// Returns an empty text on success. Fields are stored as they are checked, so after an error s may
// be partly filled and should not be used.
std::string startError(const nlohmann::json& j, ReplayStart& s) {
  if (!j.is_object()) return "the start line is not a JSON object";
  // j is const, and operator[] on a const object needs the key to exist, so contains comes first.
  // The unsigned test refuses negative and fractional seeds.
  if (!j.contains("seed") || !j["seed"].is_number_unsigned()) return "\"seed\" is not a whole number";
  s.seed = j["seed"];
  if (!j.contains("date") || !j["date"].is_string() || !eng::Date::parse(j["date"].get<std::string>()))
    return "\"date\" is not a date of the form YYYY-MM-DD";
  s.date = j["date"];
  if (!j.contains("scene") || !j["scene"].is_string()) return "\"scene\" is not a text";
  s.scene = j["scene"];
  // A missing mode and a null one both leave it unset; the level below follows the same rule.
  if (j.contains("mode") && !j["mode"].is_null()) {
    if (!j["mode"].is_string() || (j["mode"] != "hunting" && j["mode"] != "fun" && j["mode"] != "free"))
      return "\"mode\" is not hunting, fun or free";
    s.mode = j["mode"];
  }
  if (j.contains("level") && !j["level"].is_null()) {
    if (!j["level"].is_number_integer() || j["level"] < 1 || j["level"] > 20) return "\"level\" is not 1 to 20";
    s.level = j["level"];
  }
  std::string error;
  // Missing keys are handed on as null, and entriesFromJson decides whether that is acceptable.
  auto keys = entriesFromJson(j.contains("keys") ? j["keys"] : nlohmann::json(), error);
  if (!keys) return error;
  s.keys = std::move(*keys);
  if (j.contains("adsSandbox")) {
    if (!j["adsSandbox"].is_string()) return "\"adsSandbox\" is not a text";
    s.adsSandbox = j["adsSandbox"];
  }
  return {};
}

}  // namespace

std::optional<Replay> readReplay(const std::filesystem::path& file, std::string& error) {
  const std::string name = file.string();
  std::error_code ec;
  // The overload with an error code does not throw, so a missing file becomes a message like the
  // other failures.
  auto bytes = std::filesystem::file_size(file, ec);
  if (ec) {
    error = "cannot read the replay " + name + ": " + ec.message();
    return std::nullopt;
  }
  if (bytes > kMostBytes) {
    error = "the replay " + name + " is larger than " + std::to_string(kMostBytes >> 20) + " MiB";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read the replay " + name;
    return std::nullopt;
  }
  auto fail = [&](std::size_t lineNo, const std::string& why) -> std::optional<Replay> {
    error = "replay " + name + " line " + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  std::string line;
  std::getline(in, line);
  std::istringstream first(line);
  std::string magic;
  int version = 0;
  if (!(first >> magic >> version) || magic != kMagic) {
    error = name + " is not a session recording of this game";
    return std::nullopt;
  }
  // Formats must match exactly; older and newer recordings are both refused, with the two numbers
  // in the message.
  if (version != kReplayFormatVersion) {
    error = name + " was recorded in replay format " + std::to_string(version) + "; this build plays format " +
            std::to_string(kReplayFormatVersion);
    return std::nullopt;
  }
  Replay replay;
  std::getline(in, line);
  // With false as the last argument, bad JSON gives a discarded value in place of an exception.
  nlohmann::json start = nlohmann::json::parse(line, nullptr, false);
  if (start.is_discarded()) return fail(2, "the start line is not JSON");
  if (std::string why = startError(start, replay.start); !why.empty()) return fail(2, why);
  ReplayFrame pending;
  std::size_t lineNo = 2;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.size() > kLongestLine) return fail(lineNo, "line too long");
    if (line.empty()) continue;
    if (std::string why = parseLine(line, pending, replay); !why.empty()) return fail(lineNo, why);
  }
  // Events wait for an "f" line to close their frame; if the file ends first, as when it is cut
  // short, they belong to no frame.
  if (!pending.input.empty() || !pending.calls.empty()) return fail(lineNo, "events after the last frame");
  return replay;
}

bool ReplayWriter::open(const std::filesystem::path& file, const ReplayStart& start, std::string& error) {
  out_.open(file, std::ios::binary | std::ios::trunc);
  if (out_) out_ << kMagic << ' ' << kReplayFormatVersion << '\n' << startAsJson(start).dump() << '\n';
  if (!out_) error = "cannot write the recording " + file.string();
  return bool(out_);
}

void ReplayWriter::frame(const ReplayFrame& f) {
  const bool quiet = f.input.empty() && f.calls.empty();
  // A run grows only while the frame time is the same. Empty frames of 16667, 16667 and 16666 give
  // "f 16667 2", and the last one starts a new run.
  if (quiet && (quietCount_ == 0 || f.micros == quietMicros_)) {
    quietMicros_ = f.micros;
    ++quietCount_;
    return;
  }
  // The held run happened before this frame, so it must reach the file first to keep the order.
  flushQuiet();
  if (quiet) {
    quietMicros_ = f.micros;
    quietCount_ = 1;
    return;
  }
  // Inputs are written before calls, whatever their order across the two lists; within each list
  // the order is kept.
  for (const auto& e : f.input) out_ << eventLine(e) << '\n';
  for (const auto& c : f.calls) out_ << callLine(c) << '\n';
  out_ << "f " << f.micros << '\n';
}

void ReplayWriter::flushQuiet() {
  if (quietCount_ == 0) return;
  out_ << "f " << quietMicros_;
  // A run of one needs no count, since the reader assumes 1.
  if (quietCount_ > 1) out_ << ' ' << quietCount_;
  out_ << '\n';
  quietCount_ = 0;
}

bool ReplayWriter::close() {
  flushQuiet();
  // Flushing before the test brings out errors of text still buffered. A failed stream stays
  // failed, so this one test also covers the earlier writes, which frame does not check.
  out_.flush();
  bool ok = bool(out_);
  out_.close();
  return ok;
}

}  // namespace app
