#pragma once

#include "core/firebase/firebaseproviders.h"
#include "core/firebase/storage/restfirebasestorage.h"

namespace tessaron {

// The default app's storage bucket over the REST protocol.
inline const auto restFirebaseStorageProvider = construct<RestFirebaseStorage>("restFirebaseStorageProvider",
    ProviderLifetime::KeepAlive, firebaseAppProvider, firebaseIdTokenSourceProvider, clockProvider);

inline const Provider<FirebaseStorage> firebaseStorageProvider {"firebaseStorageProvider",
    [](Ref &ref) -> std::shared_ptr<FirebaseStorage> { return ref.watch(restFirebaseStorageProvider); },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
