#pragma once

#include "core/di/providercontainer.h"
#include "market/depository/merosharesyncservice.h"

namespace tessaron {

// The sync over the current portfolio store, the run's depository client and
// the REST API's closes. The store is the signed-in user's: a new one after
// sign-out brings a new service. Defined beside the portfolio graph, whose
// header stays out of this one.
extern const Provider<MeroShareSyncService> meroShareSyncServiceProvider;

} // namespace tessaron
