/*
 * Gathers the engine's state and the run's measurements into one JSON object and writes it to a
 * path, and separately turns a store's entries into JSON text. The object is an ordered one, so
 * its keys appear in the file in the order they are assigned here.
 */
#include "app/Report.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/StoreJson.h"
#include "engine/core/Engine.h"
#include "engine/store/Store.h"
#include "mission/MissionOutcome.h"
#include "state/CashCalculate.h"
#include "state/ConstantReport.h"

namespace app {

bool writeReport(const std::string& path, eng::Engine& engine, const RunSummary& run, std::string& error) {
  nlohmann::ordered_json j;
  eng::Scene* scene = engine.activeScene();
  j["scene"] = scene ? scene->name() : "";
  j["frames"] = run.frames;
  j["simulatedSeconds"] = engine.time().time();
  j["wallSeconds"] = run.wallSeconds;
  if (auto* outcome = engine.system<MissionOutcome>()) j["levelWon"] = outcome->levelWon();
  j["cash"] = CashCalculate::GetCash(engine);
  j["constant"] = constantAsJson();
  j["frameTimeMs"] = {
      {"median", run.frameTimes.median()}, {"p95", run.frameTimes.p95()}, {"max", run.frameTimes.max()}};
  j["peakRssMb"] = peakRssMb();
  j["cpuSeconds"] = cpuSeconds();
  // Without draw-call samples the whole block is left out, so a reader of the report must allow
  // for a missing "render" key.
  if (run.drawCalls.count() > 0)
    j["render"] = {
        {"framesDrawn", run.framesDrawn},
        {"drawCalls", {{"median", run.drawCalls.median()}, {"p95", run.drawCalls.p95()}, {"max", run.drawCalls.max()}}},
        {"triangles", {{"median", run.triangles.median()}, {"max", run.triangles.max()}}}};
  std::ofstream out(path);
  if (!out) {
    error = "cannot write the report file " + path;
    return false;
  }
  out << j.dump(2) << "\n";
  return bool(out);
}

std::string prefsAsJson(const eng::Store& store) {
  // The replace handler turns bytes that are not valid UTF-8 into the replacement character; the
  // default handler would throw on them.
  return entriesAsJson(store.all()).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace app
