/*
 * Runs one fetch from start to finish on the worker thread. It may first offer the cached
 * settings, then reads the file or makes the request while a watchdog thread enforces the
 * deadline. The body is then parsed and settled as success or failure, and finish comes last to
 * release whoever waits for the worker.
 */
#include "engine/remoteconfig/FetchWorker.h"

#include <signal.h>
#include <thread>

#include "engine/remoteconfig/FetchJob.h"
#include "engine/remoteconfig/HttpFetch.h"
#include "engine/remoteconfig/LocalFile.h"
#include "engine/remoteconfig/SettingsJson.h"

namespace eng {

namespace {

// A write to a socket the server closed must fail with EPIPE on this thread, not kill the game.
void blockSigpipe() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void offerCachedCopy(FetchJob& job, const RemoteConfigSettings& settings) {
  // With an error code, exists reports trouble as false instead of throwing; a missing cache is
  // passed over without a log line.
  std::error_code ec;
  if (settings.cacheFile.empty() || !std::filesystem::exists(settings.cacheFile, ec)) return;
  const std::string prefix = "Remote config: ignoring cache file " + settings.cacheFile.string() + ": ";
  BodyResult file = readLocalFile(settings.cacheFile, settings.maxBytes);
  if (!file.ok) return job.postLog(prefix + file.error);
  SettingsParse parsed = parseSettingsJson(file.body);
  if (!parsed.values) return job.postLog(prefix + "it " + parsed.error);
  job.postCached({ConfigOrigin::Cached, std::move(*parsed.values)});
}

std::string failureLine(const ConfigUrl& url, const std::string& reason) {
  return "Remote config: fetch from " + url.display() + " failed: " + reason;
}

void settle(FetchJob& job, const ConfigUrl& url, const RemoteConfigSettings& settings, const BodyResult& body) {
  if (!body.ok) {
    if (job.claimFinal()) job.postFinalFailure(failureLine(url, body.error));
    return;
  }
  SettingsParse parsed = parseSettingsJson(body.body);
  if (!parsed.values) {
    if (job.claimFinal()) job.postFinalFailure(failureLine(url, "the response " + parsed.error));
    return;
  }
  // Claimed before the cache is touched, so a fetch that already timed out or was cancelled does
  // not replace the cached copy.
  if (!job.claimFinal()) return;
  std::string cacheLine;
  if (!settings.cacheFile.empty()) {
    // Saves the parsed values written out again, not the received bytes. A failed write only adds
    // a log line; the fetch still succeeds.
    std::string why = writeFileAtomically(settings.cacheFile, settingsToJson(*parsed.values));
    if (!why.empty()) cacheLine = "Remote config: cannot write cache file " + settings.cacheFile.string() + ": " + why;
  }
  job.postFinalSuccess({ConfigOrigin::Remote, std::move(*parsed.values)}, std::move(cacheLine));
}

}  // namespace

void runFetch(std::shared_ptr<FetchJob> job, ConfigUrl url, RemoteConfigSettings settings, bool offerCache) {
  // Comes first because new threads inherit the signal mask, so the watchdog has SIGPIPE blocked
  // too.
  blockSigpipe();
  if (offerCache) offerCachedCopy(*job, settings);
  BodyResult body;
  {
    const std::string timeoutLine = failureLine(url, "timed out after " + secondsText(settings.timeoutSeconds));
    // Leaving this block requests stop and joins the thread, so the watchdog is gone before the
    // result is settled and before timeoutLine is destroyed.
    std::jthread watchdog([&](std::stop_token st) { job->watch(st, timeoutLine); });
    body = url.isFile() ? readLocalFile(url.filePath, settings.maxBytes) : fetchHttp(url, settings, *job);
  }
  if (!job->cancelled()) settle(*job, url, settings, body);
  job->finish();
}

}  // namespace eng
