#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/network/rest/nouseridtokensource.h"
#include "core/platform/idtokensource.h"

namespace tessaron {

// Placeholders until start-up wires the real ones (overridable in tests).
inline const Provider<IdTokenSource> idTokenSourceProvider {"idTokenSourceProvider",
    [](Ref &) { return std::make_shared<NoUserIdTokenSource>(); }, ProviderLifetime::KeepAlive};

} // namespace tessaron
