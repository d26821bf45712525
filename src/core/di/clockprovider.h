#pragma once

#include "core/base/clock.h"
#include "core/di/providercontainer.h"

namespace tessaron {

// The one clock of the application; tests override it with a fake one.
inline const Provider<Clock> clockProvider {
    "clockProvider", [](Ref &) { return SystemClock::shared(); }, ProviderLifetime::KeepAlive};

} // namespace tessaron
