#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/firebase/auth/desktopgooglesignin.h"
#include "core/firebase/auth/restfirebaseauth.h"
#include "core/firebase/firebaseproviders.h"
#include "core/storage/storageproviders.h"

namespace tessaron {

// The authentication client over HTTPS for the default app, its session in
// the secure store; restoring the saved session starts when it is created
// (start-up may wait for it with restoreSession()).
inline const auto restFirebaseAuthProvider = construct<RestFirebaseAuth>(
    "restFirebaseAuthProvider", ProviderLifetime::KeepAlive, firebaseAppProvider, clockProvider, secretStoreProvider);

// Start-up: makes firebaseAuthProvider the client above.
inline void useRestFirebaseAuth(ProviderContainer &container)
{
    container.overrideProvider(firebaseAuthProvider,
        [](Ref &ref) -> std::shared_ptr<FirebaseAuth> { return ref.watch(restFirebaseAuthProvider); });
}

// Desktop Google sign-in with the build's (or the environment's) client.
inline const auto desktopGoogleSignInProvider
    = construct<DesktopGoogleSignIn>("desktopGoogleSignInProvider", ProviderLifetime::KeepAlive, clockProvider);

inline const Provider<GoogleSignInFlow> googleSignInFlowProvider {"googleSignInFlowProvider",
    [](Ref &ref) -> std::shared_ptr<GoogleSignInFlow> { return ref.watch(desktopGoogleSignInProvider); },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
