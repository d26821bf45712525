/*
 * Reads the client provider from a container with a fake clock, temporary preferences and a local
 * endpoint, and checks that the client it builds takes its address and key from the default app.
 */
#include "core/firebase/remoteconfig/remoteconfigproviders.h"

#include "fakeclock.h"
#include "qtprinters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;

TEST(RestRemoteConfigClientProvider, BuildsTheClientOnTheDefaultAppWithItsInstanceIdInPreferences)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto preferences = std::make_shared<Preferences>(folder.filePath(QStringLiteral("prefs.ini")));
    ProviderContainer container;
    // The overrides and the app must be in place before the client is read, because its fetch
    // address is built from them.
    container.overrideWithValue<Clock>(clockProvider, std::make_shared<test::FakeClock>());
    container.overrideWithValue(preferencesProvider, preferences);
    FirebaseOptions options;
    options.apiKey = QStringLiteral("k");
    options.appId = QStringLiteral("1:2:web:3");
    options.projectId = QStringLiteral("tessaron-app");
    FirebaseEndpoints endpoints = FirebaseEndpoints::production();
    endpoints.remoteConfig = QUrl(QStringLiteral("http://127.0.0.1:9200/v1"));
    container.read(firebaseAppRegistryProvider)->initializeApp(options, endpoints);

    const std::shared_ptr<RemoteConfigClient> client = container.read(restRemoteConfigClientProvider);

    // The provider hands out the interface, so the cast shows which class stands behind it. The
    // assertion has to stop the test on null, as the pointer is used next.
    const auto *rest = dynamic_cast<const RestRemoteConfigClient *>(client.get());
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->fetchUrl().toString(),
        QStringLiteral("http://127.0.0.1:9200/v1/projects/tessaron-app/namespaces/firebase:fetch?key=k"));
    EXPECT_EQ(
        preferences->value(QLatin1String(RestRemoteConfigClient::AppInstanceIdKey)).toString(), rest->appInstanceId());
}
