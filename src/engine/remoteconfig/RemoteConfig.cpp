/*
 * Runs configuration fetches on a worker thread and hands the results to listeners on the thread
 * that calls beginFrame(). fetch() starts a worker that shares a FetchJob with this object;
 * beginFrame() moves the job's events into the pending list, which also takes injected responses
 * and the answers made when there is no usable URL. Neither fetch() nor inject() calls a listener
 * itself. The listeners and the pending list have no lock, so the public methods belong on one
 * thread.
 */
#include "engine/remoteconfig/RemoteConfig.h"

#include <cmath>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/remoteconfig/ConfigUrl.h"
#include "engine/remoteconfig/FetchJob.h"
#include "engine/remoteconfig/FetchWorker.h"

namespace eng {

namespace {

constexpr double kDefaultTimeoutSeconds = 5;
// How long the destructor lets an aborted fetch wind down before leaving it to finish alone.
constexpr auto kShutdownGrace = std::chrono::milliseconds(250);

RemoteConfigSettings sanitised(RemoteConfigSettings s) {
  // The negated comparison also catches NaN, so 0, -1 and NaN all become 5. Infinity is replaced
  // because the deadline arithmetic needs a finite number.
  if (!(s.timeoutSeconds > 0) || !std::isfinite(s.timeoutSeconds)) s.timeoutSeconds = kDefaultTimeoutSeconds;
  return s;
}

}  // namespace

struct RemoteConfig::Impl {
  Impl(Log& l, RemoteConfigSettings s) : log(l), settings(sanitised(std::move(s))) {}

  // Lets go of a finished (or abandoned) worker; only a worker stuck past its deadline is detached.
  void releaseWorker() {
    if (!worker.joinable()) return;
    // A zero wait only polls, so fetch() is not held up by a slow worker. The thread must be
    // joined or detached before another is assigned to it, or the program terminates.
    if (job->waitFinished(FetchJob::Clock::duration::zero()))
      worker.join();
    else
      worker.detach();
  }

  void deliver(const FetchEvent& event) {
    if (!event.logLine.empty()) log.line(event.logLine);
    if (!event.response) return;
    // Listeners may add or remove listeners; those removed before their turn are skipped.
    std::vector<Token> tokens;
    // A listener added during the delivery is not in this snapshot and first hears the next
    // response.
    for (const auto& entry : listeners) tokens.push_back(entry.first);
    for (Token t : tokens) {
      auto it = listeners.find(t);
      if (it == listeners.end()) continue;
      // The copy keeps the callable alive while it runs, even if it removes its own entry from the
      // map.
      Listener copy = it->second;
      copy(*event.response);
    }
  }

  Log& log;
  const RemoteConfigSettings settings;
  std::map<Token, Listener> listeners;
  Token nextToken = 1;
  std::vector<FetchEvent> pending;
  // The worker holds a reference too, so a detached one still has a valid job after this object is
  // gone.
  std::shared_ptr<FetchJob> job;
  std::thread worker;
  bool cacheOffered = false;
};

RemoteConfig::RemoteConfig(Log& log, RemoteConfigSettings settings)
    : impl_(std::make_unique<Impl>(log, std::move(settings))) {}

RemoteConfig::~RemoteConfig() {
  if (!impl_->job) return;
  // Cancelled first, so that the wait below has a chance to succeed. Destroying a thread that is
  // still joinable would terminate the program.
  impl_->job->cancel();
  if (impl_->worker.joinable() && impl_->job->waitFinished(kShutdownGrace))
    impl_->worker.join();
  else if (impl_->worker.joinable())
    impl_->worker.detach();
}

RemoteConfig::Token RemoteConfig::onFetchCompleted(Listener listener) {
  Token t = impl_->nextToken++;
  impl_->listeners.emplace(t, std::move(listener));
  return t;
}

void RemoteConfig::removeListener(Token token) { impl_->listeners.erase(token); }

void RemoteConfig::fetch() {
  Impl& m = *impl_;
  if (m.settings.onlyInjected) return;
  // One fetch at a time: its answer reaches every listener, including those added meanwhile.
  if (m.job && !m.job->settled()) return;
  if (m.job) m.releaseWorker();
  m.job.reset();

  const ConfigResponse defaults{ConfigOrigin::Defaults, {}};
  if (m.settings.url.empty()) {
    m.pending.push_back({defaults, "Remote config: no URL configured, using defaults"});
    return;
  }
  ConfigUrlParse parsed = parseConfigUrl(m.settings.url);
  if (!parsed.ok) {
    m.pending.push_back({defaults, "Remote config: not fetching, the " + parsed.error + "; using defaults"});
    return;
  }
  // True for the first fetch that gets this far. One refused above for its URL does not use up the
  // cached copy's turn.
  const bool offerCache = !std::exchange(m.cacheOffered, true);
  const auto deadline = FetchJob::Clock::now() + std::chrono::duration_cast<FetchJob::Clock::duration>(
                                                     std::chrono::duration<double>(m.settings.timeoutSeconds));
  m.job = std::make_shared<FetchJob>(deadline);
  // The worker gets its own copies of the URL and settings, since it may outlive this object.
  m.worker = std::thread(runFetch, m.job, std::move(parsed.url), m.settings, offerCache);
}

void RemoteConfig::inject(ConfigResponse response) { impl_->pending.push_back({std::move(response), {}}); }

void RemoteConfig::beginFrame() {
  Impl& m = *impl_;
  if (m.job) {
    for (auto& e : m.job->takeEvents()) m.pending.push_back(std::move(e));
  }
  // The list is taken before delivery, so a listener that calls inject() or fetch() adds to a
  // fresh list, not to the one being walked; its entry goes out next frame.
  std::vector<FetchEvent> batch = std::exchange(m.pending, {});
  for (const auto& e : batch) m.deliver(e);
}

}  // namespace eng
