#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/firestore/restfirestore.h"

namespace tessaron {

// The document database over REST for the default app, its cache in the
// application's data folder. Start-up installs it in place of the
// unconfigured default with useRestFirestore(container).
inline const auto restFirestoreProvider = construct<RestFirestore>("restFirestoreProvider", ProviderLifetime::KeepAlive,
    firebaseAppProvider, firebaseIdTokenSourceProvider, clockProvider);

inline void useRestFirestore(ProviderContainer &container)
{
    container.overrideProvider(
        firestoreProvider, [](Ref &ref) -> std::shared_ptr<Firestore> { return ref.watch(restFirestoreProvider); });
}

} // namespace tessaron
