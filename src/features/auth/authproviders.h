/*
 * Wires the account services into the provider container. The user repository feeds the auth
 * repository, both reach the user notifier lazily, and UserWatch hands that notifier to QML.
 */
#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/firebase/auth/authproviders.h"
#include "core/firebase/firebaseproviders.h"
#include "core/services/serviceproviders.h"
#include "core/storage/storageproviders.h"
#include "features/auth/authrepository.h"
#include "features/auth/usernotifier.h"
#include "features/auth/userrepository.h"

namespace tessaron {

inline const auto userRepositoryProvider = construct<UserRepository>(
    "userRepositoryProvider", ProviderLifetime::AutoDispose, firestoreProvider, boxStoreProvider, clockProvider);

// The dependencies stand in the order of AuthRepository's constructor parameters; no Apple flow is
// among them.
inline const auto authRepositoryProvider
    = construct<AuthRepository>("authRepositoryProvider", ProviderLifetime::AutoDispose, firebaseAuthProvider,
        userRepositoryProvider, firestoreProvider, clockProvider, googleSignInFlowProvider);

// Kept alive, unlike the two AutoDispose repositories, which it takes through lazy rather than
// directly.
inline const auto userProvider = construct<UserNotifier>("userProvider", ProviderLifetime::KeepAlive,
    lazy(authRepositoryProvider), lazy(userRepositoryProvider), lazy(analyticsServiceProvider));

// QML: UserWatch { id: user } gives user.value, the user notifier.
class UserWatch : public ProviderWatchOf<UserNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::UserNotifier *value READ value NOTIFY valueChanged)
public:
    explicit UserWatch(QObject *parent = nullptr) : ProviderWatchOf(userProvider, parent) { }
};

} // namespace tessaron
