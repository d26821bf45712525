#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/firestore/restfirestore.h"

namespace tessaron {

// The document database over REST for the default app, signed by the
// authentication client when there is one, its cache in the application's
// data folder. Start-up installs it in place of the unconfigured default
// with useRestFirestore(container).
inline std::shared_ptr<Firestore> restFirestoreFactory(Ref &ref)
{
    const auto app = ref.watch(firebaseAppProvider);
    std::shared_ptr<IdTokenSource> tokens;
    try {
        tokens = ref.watch(firebaseAuthProvider);
    } catch (const FirebaseException &error) {
        qCWarning(lcFirebase).noquote() << "Document database requests go out unsigned:" << error.toString();
    }
    auto clock = ref.watch(clockProvider);
    auto firestore = std::make_shared<RestFirestore>(RestFirestore::Settings {app->options().projectId,
                                                         app->endpoints().firestore, RestFirestore::defaultCachePath()},
        std::move(tokens), *clock);
    // The clock lives exactly as long as the client that uses it.
    return std::shared_ptr<Firestore>(firestore.get(), [firestore, clock](Firestore *) mutable {
        firestore.reset();
        clock.reset();
    });
}

inline void useRestFirestore(ProviderContainer &container)
{
    container.overrideProvider(firestoreProvider, restFirestoreFactory);
}

} // namespace tessaron
