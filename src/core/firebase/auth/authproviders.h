#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/firebase/auth/desktopgooglesignin.h"
#include "core/firebase/auth/restfirebaseauthfactory.h"
#include "core/firebase/firebaseproviders.h"
#include "core/storage/storageproviders.h"

namespace tessaron {

// The authentication client over HTTPS for the default app, its session in
// the secure store; restoring the saved session starts when it is created
// (start-up may wait for it with restoreSession()).
inline const Provider<RestFirebaseAuth> restFirebaseAuthProvider {"restFirebaseAuthProvider",
    [](Ref &ref) {
        return makeRestFirebaseAuth(
            *ref.watch(firebaseAppProvider), ref.watch(clockProvider), ref.watch(secureStoreProvider));
    },
    ProviderLifetime::KeepAlive};

// Start-up: makes firebaseAuthProvider the client above.
inline void useRestFirebaseAuth(ProviderContainer &container)
{
    container.overrideProvider(firebaseAuthProvider,
        [](Ref &ref) -> std::shared_ptr<FirebaseAuth> { return ref.watch(restFirebaseAuthProvider); });
}

// Desktop Google sign-in with the build's (or the environment's) client.
inline const Provider<GoogleSignInFlow> googleSignInFlowProvider {"googleSignInFlowProvider",
    [](Ref &ref) -> std::shared_ptr<GoogleSignInFlow> {
        auto clock = ref.watch(clockProvider);
        auto flow = std::make_shared<DesktopGoogleSignIn>(GoogleOAuthSettings::fromEnvironment(), *clock);
        // The clock lives as long as the flow that uses it.
        return std::shared_ptr<GoogleSignInFlow>(flow.get(), [flow, clock](GoogleSignInFlow *) mutable {
            flow.reset();
            clock.reset();
        });
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
