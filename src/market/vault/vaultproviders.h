#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/storage/storageproviders.h"
#include "market/vault/credentialsrepository.h"

namespace tessaron {

// The one vault of the run, over the operating system's secure store; the
// document database only for the count, made when first needed.
inline const auto credentialsRepositoryProvider
    = construct<CredentialsRepository>("credentialsRepositoryProvider", ProviderLifetime::KeepAlive,
        secretStoreProvider, lazy(firebaseAuthProvider), lazy(firestoreProvider), clockProvider);

} // namespace tessaron
