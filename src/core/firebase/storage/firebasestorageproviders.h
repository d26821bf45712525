#pragma once

#include "core/firebase/firebaseproviders.h"
#include "core/firebase/storage/restfirebasestorage.h"

namespace tessaron {

// The default app's storage bucket over the REST protocol, signed by the
// authentication client when there is one.
inline const Provider<FirebaseStorage> firebaseStorageProvider {"firebaseStorageProvider",
    [](Ref &ref) -> std::shared_ptr<FirebaseStorage> {
        const auto app = ref.watch(firebaseAppProvider);
        std::shared_ptr<IdTokenSource> tokens;
        try {
            tokens = ref.watch(firebaseAuthProvider);
        } catch (const FirebaseException &error) {
            qCWarning(lcFirebase).noquote() << "Storage requests go out unsigned:" << error.toString();
        }
        auto clock = ref.watch(clockProvider);
        auto storage = std::make_shared<RestFirebaseStorage>(
            app->endpoints().storage, app->options().storageBucket, std::move(tokens), *clock);
        // The clock lives exactly as long as the client that uses it.
        return std::shared_ptr<FirebaseStorage>(storage.get(), [storage, clock](FirebaseStorage *) mutable {
            storage.reset();
            clock.reset();
        });
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
