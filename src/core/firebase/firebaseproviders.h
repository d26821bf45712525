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
#include "core/network/rest/nouseridtokensource.h"

namespace tessaron {

// The cloud clients of the run. Start-up initialises the default app in the
// registry; the clients without an implementation yet fail clearly until
// one is installed by an override.

inline FirebaseException notConfigured(const QString &what)
{
    return FirebaseException(QStringLiteral("core"), QStringLiteral("not-configured"), what);
}

inline const auto firebaseAppRegistryProvider
    = construct<FirebaseAppRegistry>("firebaseAppRegistryProvider", ProviderLifetime::KeepAlive);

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

// What signs the default app's requests: the authentication client when one
// is configured, else nobody (requests go out unsigned).
inline const Provider<IdTokenSource> firebaseIdTokenSourceProvider {"firebaseIdTokenSourceProvider",
    [](Ref &ref) -> std::shared_ptr<IdTokenSource> {
        try {
            return ref.watch(firebaseAuthProvider);
        } catch (const FirebaseException &error) {
            qCWarning(lcFirebase).noquote() << "Requests go out unsigned:" << error.toString();
            return std::make_shared<NoUserIdTokenSource>();
        }
    },
    ProviderLifetime::KeepAlive};

// Callable functions over HTTPS for the default app.
inline const auto httpFirebaseFunctionsProvider = construct<HttpFirebaseFunctions>("httpFirebaseFunctionsProvider",
    ProviderLifetime::KeepAlive, firebaseAppProvider, firebaseIdTokenSourceProvider, clockProvider);

inline const Provider<FirebaseFunctions> firebaseFunctionsProvider {"firebaseFunctionsProvider",
    [](Ref &ref) -> std::shared_ptr<FirebaseFunctions> { return ref.watch(httpFirebaseFunctionsProvider); },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
