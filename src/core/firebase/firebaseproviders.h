#pragma once

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseappregistry.h"
#include "core/firebase/firebaseauth.h"
#include "core/firebase/firebaseexception.h"
#include "core/firebase/firebaselogging.h"
#include "core/firebase/firestore.h"
#include "core/firebase/httpfirebasefunctions.h"
#include "core/firebase/remoteconfigclient.h"

namespace tessaron {

// The cloud clients of the run. Start-up initialises the default app in the
// registry; the clients without an implementation yet fail clearly until
// one is installed by an override.

inline FirebaseException notConfigured(const QString &what)
{
    return FirebaseException(QStringLiteral("core"), QStringLiteral("not-configured"), what);
}

inline const Provider<FirebaseAppRegistry> firebaseAppRegistryProvider {"firebaseAppRegistryProvider",
    [](Ref &) { return std::make_shared<FirebaseAppRegistry>(); }, ProviderLifetime::KeepAlive};

// The default app; throws "no-app" before start-up initialised it.
inline const Provider<FirebaseApp> firebaseAppProvider {"firebaseAppProvider",
    [](Ref &ref) { return ref.watch(firebaseAppRegistryProvider)->app(); }, ProviderLifetime::KeepAlive};

inline const Provider<FirebaseAuth> firebaseAuthProvider {"firebaseAuthProvider",
    [](Ref &) -> std::shared_ptr<FirebaseAuth> {
        throw notConfigured(QStringLiteral("no authentication client configured"));
    },
    ProviderLifetime::KeepAlive};

inline const Provider<Firestore> firestoreProvider {"firestoreProvider",
    [](Ref &) -> std::shared_ptr<Firestore> { throw notConfigured(QStringLiteral("no document database configured")); },
    ProviderLifetime::KeepAlive};

inline const Provider<RemoteConfigClient> remoteConfigClientProvider {"remoteConfigClientProvider",
    [](Ref &) -> std::shared_ptr<RemoteConfigClient> {
        throw notConfigured(QStringLiteral("no remote configuration client configured"));
    },
    ProviderLifetime::KeepAlive};

// Callable functions over HTTPS for the default app, signed by the
// authentication client when there is one.
inline const Provider<FirebaseFunctions> firebaseFunctionsProvider {"firebaseFunctionsProvider",
    [](Ref &ref) -> std::shared_ptr<FirebaseFunctions> {
        const auto app = ref.watch(firebaseAppProvider);
        std::shared_ptr<IdTokenSource> tokens;
        try {
            tokens = ref.watch(firebaseAuthProvider);
        } catch (const FirebaseException &error) {
            qCWarning(lcFirebase).noquote() << "Functions calls go out unsigned:" << error.toString();
        }
        auto clock = ref.watch(clockProvider);
        auto functions = std::make_shared<HttpFirebaseFunctions>(
            app->options().projectId, std::move(tokens), *clock, app->endpoints().functions);
        // The clock lives exactly as long as the client that uses it.
        return std::shared_ptr<FirebaseFunctions>(functions.get(), [functions, clock](FirebaseFunctions *) mutable {
            functions.reset();
            clock.reset();
        });
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
