#include "core/firebase/auth/authproviders.h"
#include "core/storage/inmemorysecurestore.h"

#include "asynctesting.h"
#include "authtestsupport.h"
#include "fakeclock.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::authtest;

TEST(AuthProviders, UseRestFirebaseAuth_InstallsTheHttpsClientOfTheDefaultApp_WithItsSavedSession)
{
    auto clock = std::make_shared<test::FakeClock>();
    auto store = std::make_shared<InMemorySecureStore>();
    AuthSession saved;
    saved.user.uid = QStringLiteral("uid-saved");
    saved.refreshToken = QStringLiteral("refresh-saved");
    saved.origin = QStringLiteral("http://127.0.0.1:9");
    test::waitFor(store->write(QStringLiteral("auth_session"), QString::fromUtf8(saved.toJson())));

    QProcessEnvironment env;
    env.insert(QStringLiteral("TESSARON_AUTH_EMULATOR_HOST"), QStringLiteral("127.0.0.1:9"));
    const FirebaseOptions options = FirebaseOptions::fromEnvironment(env);
    auto app = std::make_shared<FirebaseApp>(
        QString::fromLatin1(FirebaseApp::DefaultName), options, FirebaseEndpoints::fromEnvironment(options, env));

    ProviderContainer container;
    container.overrideWithValue<Clock>(clockProvider, clock);
    container.overrideWithValue<SecureStore>(secureStoreProvider, store);
    container.overrideWithValue(firebaseAppProvider, app);
    useRestFirebaseAuth(container);

    const std::shared_ptr<FirebaseAuth> auth = container.read(firebaseAuthProvider);
    ASSERT_EQ(auth, std::static_pointer_cast<FirebaseAuth>(container.read(restFirebaseAuthProvider)));
    test::waitFor(container.read(restFirebaseAuthProvider)->restoreSession());
    ASSERT_TRUE(auth->currentUser());
    EXPECT_EQ(auth->currentUser()->uid, QStringLiteral("uid-saved"));
}
