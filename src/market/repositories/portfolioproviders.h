#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "market/repositories/portfoliorepository.h"

namespace tessaron {

// The one classic portfolio store, kept for the life of the application.
// Every portfolio provider built on it is rebuilt when it is invalidated,
// which is what sign-out does, so the next account starts empty.
inline const auto portfolioRepositoryProvider = construct<PortfolioRepository>(
    "portfolioRepositoryProvider", ProviderLifetime::KeepAlive, firestoreProvider, firebaseAuthProvider, clockProvider);

} // namespace tessaron
