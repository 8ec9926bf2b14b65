#pragma once
#include <memory>

#include "engine/remoteconfig/ConfigUrl.h"
#include "engine/remoteconfig/RemoteConfig.h"

namespace eng {

class FetchJob;

// The body of one fetch's worker thread: the cached copy first (when `offerCache`), then the
// document at `url`, checked and, when good, cached. Everything it reports goes through `job`.
void runFetch(std::shared_ptr<FetchJob> job, ConfigUrl url, RemoteConfigSettings settings, bool offerCache);

}  // namespace eng
