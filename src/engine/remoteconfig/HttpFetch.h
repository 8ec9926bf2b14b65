#pragma once
#include "engine/remoteconfig/BodyResult.h"
#include "engine/remoteconfig/ConfigUrl.h"
#include "engine/remoteconfig/RemoteConfig.h"

namespace eng {

class FetchJob;

// One GET of an http(s) URL on the calling (worker) thread, bounded by the job's deadline, the
// settings' per-operation timeouts and the cap on the decompressed body. Certificates are always
// checked. The job's watchdog may abort it from another thread.
BodyResult fetchHttp(const ConfigUrl& url, const RemoteConfigSettings& settings, FetchJob& job);

// "0.3 s", "5 s": how long a timeout was, for the log.
std::string secondsText(double seconds);

}  // namespace eng
